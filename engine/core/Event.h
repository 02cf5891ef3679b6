#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Multicast event. Handlers bound to an engine Object drop out when it is destroyed. Raising works on a
// snapshot, so a handler may add or remove handlers (itself included) while it runs: a handler added during
// a raise is first called by the next raise, and one removed during a raise is not called for the rest of
// it. Adding twice calls twice; removing takes out the last matching handler.
template <class... Args>
class Event {
  public:
    using Token = uint64_t;

    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Entry e;
        e.token = ++nextToken_;
        e.owner = owner;
        e.key = KeyOf(method);
        if constexpr (std::is_base_of_v<Object, T>) {
            e.life = Ref<Object>(static_cast<Object*>(owner));
            e.bound = true;
        }
        e.fn = [owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); };
        entries_.push_back(std::make_shared<Entry>(std::move(e)));
    }

    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        auto key = KeyOf(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->owner == owner && (*it)->key == key) {
                (*it)->removed = true;
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    // Free handler; remove it with the token.
    Token Add(std::function<void(Args...)> fn) {
        Entry e;
        e.token = ++nextToken_;
        e.fn = std::move(fn);
        entries_.push_back(std::make_shared<Entry>(std::move(e)));
        return e.token;
    }
    // Free handler whose life ends with an engine object.
    Token Add(const Object& owner, std::function<void(Args...)> fn) {
        Token t = Add(std::move(fn));
        entries_.back()->life = Ref<Object>(const_cast<Object*>(&owner));
        entries_.back()->bound = true;
        return t;
    }
    void Remove(Token token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    void Raise(Args... args) {
        Prune();
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->removed || (e->bound && Dead(*e))) continue;
            e->fn(args...);
        }
    }

    bool HasHandlers() {
        Prune();
        return !entries_.empty();
    }
    size_t HandlerCount() {
        Prune();
        return entries_.size();
    }
    void Clear() {
        for (auto& e : entries_)
            e->removed = true;
        entries_.clear();
    }

  private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        Token token = 0;
        const void* owner = nullptr;
        Key key{};
        bool bound = false;
        bool removed = false;
        Ref<Object> life;
        std::function<void(Args...)> fn;
    };
    template <class M>
    static Key KeyOf(M m) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &m, sizeof(M));
        return k;
    }
    static bool Dead(const Entry& e) { return !e.life; }
    void Prune() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->bound && Dead(*e); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Token nextToken_ = 0;
};

}  // namespace engine
