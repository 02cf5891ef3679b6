#pragma once
#include <algorithm>
#include <string>
#include <string_view>

namespace game::data {

// A cursor over a text, one byte at a time, for the parsers of this folder.
class TextCharReader {
  public:
    explicit TextCharReader(std::string text) : text_(std::move(text)), length_(text_.size()) {}

    // The byte at the position (0 to 255), or -1 at the end; Read then moves on, except at the end.
    int Peek() const { return pos_ < length_ ? static_cast<unsigned char>(text_[pos_]) : -1; }
    int Read() { return pos_ < length_ ? static_cast<unsigned char>(text_[pos_++]) : -1; }
    bool AtEnd() const { return pos_ >= length_; }
    // Moves on by n bytes, at most to the end.
    void Advance(size_t n) { pos_ = std::min(pos_ + n, length_); }
    // Moves over white space: the ASCII blanks and the UTF-8 forms of the other Unicode spaces.
    void SkipWhitespace();
    bool AtWhitespace() const { return SpaceAt(Rest()) > 0; }
    // The rest of the text from the position.
    std::string_view Rest() const { return std::string_view(text_).substr(pos_); }

    // The byte length of a white-space character at the start of s, or 0.
    static size_t SpaceAt(std::string_view s);
    // s without white space at either end.
    static std::string_view Trim(std::string_view s);
    // The position of the first white-space character, or npos.
    static size_t FindWhitespace(std::string_view s);

  private:
    std::string text_;
    size_t pos_ = 0;
    size_t length_;
};

}  // namespace game::data
