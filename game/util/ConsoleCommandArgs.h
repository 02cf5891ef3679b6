#pragma once
#include <memory>
#include <string>

namespace game {

enum class ConsoleParamKind { Float = 0, Int = 1, String = 2, None = 3 };

// One word of a console line's argument text and, through next, the words after it.
class ConsoleParam {
  public:
    explicit ConsoleParam(const std::string& text);
    ~ConsoleParam();
    ConsoleParam(const ConsoleParam&) = delete;
    ConsoleParam& operator=(const ConsoleParam&) = delete;

    bool IsFloat() const { return kind == ConsoleParamKind::Float; }
    bool IsInt() const { return kind == ConsoleParamKind::Int; }
    bool IsString() const { return kind == ConsoleParamKind::String; }
    bool IsNone() const { return kind == ConsoleParamKind::None; }
    float FloatValue() const { return floatValue; }
    int IntValue() const { return intValue; }
    const std::string& StringValue() const { return text; }
    const ConsoleParam* Next() const { return next.get(); }

    ConsoleParamKind kind = ConsoleParamKind::None;
    std::unique_ptr<ConsoleParam> next;
    float floatValue = -1.f;
    int intValue = -1;
    std::string text;
};

// The parsed arguments of one console command line.
class ConsoleCommandArgs {
  public:
    explicit ConsoleCommandArgs(const std::string& argumentText);

    int ArgCount() const { return count; }
    // Throws std::out_of_range("Index out of range.") outside 0 .. ArgCount() - 1.
    const ConsoleParam& GetArg(int index) const;

    // Walks every param of the chain: the counted ones, then an empty word and whatever follows it.
    class Iterator {
      public:
        explicit Iterator(const ConsoleParam* p) : p_(p) {}
        const ConsoleParam& operator*() const { return *p_; }
        const ConsoleParam* operator->() const { return p_; }
        Iterator& operator++() {
            p_ = p_->Next();
            return *this;
        }
        bool operator==(const Iterator& o) const { return p_ == o.p_; }

      private:
        const ConsoleParam* p_;
    };
    Iterator begin() const { return Iterator(&first); }
    Iterator end() const { return Iterator(nullptr); }

    ConsoleParam first;
    int count = 0;
};

}  // namespace game
