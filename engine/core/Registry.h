#pragma once
// The component registry: type names, factories, serialized fields and message handlers.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::unique_ptr<Component>()> factory;
    uint32_t hooks = 0;
    FieldList<Component> fields;
    // Handler of a message: the argument may be empty.
    std::map<std::string, std::function<void(Component&, const std::any&)>> messages;
};

namespace detail {
// Converts a message argument to the handler's parameter type; numbers convert among themselves.
template <class A>
bool ArgAs(const std::any& a, A& out) {
    if (!a.has_value()) {
        out = A{};
        return true;
    }
    if (auto* p = std::any_cast<A>(&a)) {
        out = *p;
        return true;
    }
    if constexpr (std::is_arithmetic_v<A>) {
        if (auto* p = std::any_cast<int>(&a)) return out = static_cast<A>(*p), true;
        if (auto* p = std::any_cast<float>(&a)) return out = static_cast<A>(*p), true;
        if (auto* p = std::any_cast<double>(&a)) return out = static_cast<A>(*p), true;
        if (auto* p = std::any_cast<bool>(&a)) return out = static_cast<A>(*p), true;
        if (auto* p = std::any_cast<long>(&a)) return out = static_cast<A>(*p), true;
    }
    if constexpr (std::is_same_v<A, std::string>) {
        if (auto* p = std::any_cast<const char*>(&a)) return out = *p, true;
    }
    return false;
}
}  // namespace detail

class Registry {
  public:
    template <class T>
    class Builder {
      public:
        explicit Builder(ComponentType& t) : type_(t) {}
        template <class M>
        Builder& Field(const std::string& name, M T::*member) {
            type_.fields.fields().push_back({name,
                                             &ValueTypeOf<M>(),
                                             [member](void* c) -> void* {
                                                 return &(static_cast<T&>(*static_cast<Component*>(c)).*
                                                          member);
                                             },
                                             {}});
            return *this;
        }
        // The numbers the last field accepts from a reader (see FieldInfo::min).
        Builder& Range(double min, double max) {
            type_.fields.Range(min, max);
            return *this;
        }
        Builder& Message(const std::string& name, void (T::*handler)()) {
            type_.messages[name] = [handler](Component& c, const std::any&) {
                (static_cast<T&>(c).*handler)();
            };
            return *this;
        }
        template <class P>
        Builder& Message(const std::string& name, void (T::*handler)(P)) {
            using A = std::decay_t<P>;
            type_.messages[name] = [handler, name](Component& c, const std::any& a) {
                A arg{};
                if (!detail::ArgAs<A>(a, arg)) {
                    Log::Error("Message '" + name + "' to " + c.TypeName() +
                               " has an argument of the wrong type");
                    return;
                }
                (static_cast<T&>(c).*handler)(arg);
            };
            return *this;
        }
        // Lets a shared helper add the fields it lists: .With(Helper::Fields<T>).
        template <class F>
        Builder& With(F&& add) {
            add(*this);
            return *this;
        }
        // Inherits the fields and handlers of a registered base type.
        // The base registers first (it comes earlier in the registration list); otherwise this throws.
        template <class B>
        Builder& Base() {
            static_assert(std::is_base_of_v<B, T>);
            const ComponentType* b = Registry::Find(std::type_index(typeid(B)));
            if (!b) MissingBase(type_.name);
            auto& f = type_.fields.fields();
            f.insert(f.begin(), b->fields.fields().begin(), b->fields.fields().end());
            for (auto& [k, v] : b->messages)
                type_.messages.emplace(k, v);
            return *this;
        }

      private:
        ComponentType& type_;
    };

    // Registering a type again replaces its entry, so a registration list may run more than once.
    template <class T>
    static Builder<T> Register(const std::string& name) {
        ComponentType& t = Add(name, std::type_index(typeid(T)));
        if constexpr (std::is_default_constructible_v<T>) t.factory = [] { return std::make_unique<T>(); };
        t.hooks = HooksOfType<T>();
        return Builder<T>(t);
    }

    static const ComponentType* Find(const std::string& name);
    static const ComponentType* Find(std::type_index type);
    static const std::string& NameOf(std::type_index type);  // the C++ name when unregistered
    static std::vector<std::string> Names();

    // Registrations of types defined in a program's own sources (tests, benchmarks), queued at start-up by
    // REGISTER_COMPONENT_AT_STARTUP and run by RunStartupRegistrations after the libraries' lists.
    static bool AtStartup(void (*registration)());
    static void RunStartupRegistrations();

  private:
    template <class T>
    static uint32_t HooksOfType();
    static ComponentType& Add(const std::string& name, std::type_index type);
    [[noreturn]] static void MissingBase(const std::string& type);
};

// A component type's registration, written in its .cpp inside the type's namespace:
//   REGISTER_COMPONENT(Door, .Field("speed", &Door::speed).Message("Open", &Door::Open));
// It defines RegisterComponent_Door(), which runs when the layer's registration list names the type:
//   RUN_REGISTRATION(Door);   (engine/RegisterTypes.cpp, game/RegisterTypes.cpp; base types first)
#define ENGINE_CAT2(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT2(a, b)
#define REGISTER_COMPONENT(Type, ...)                          \
    void ENGINE_CAT(RegisterComponent_, Type)() {              \
        ::engine::Registry::Register<Type>(#Type) __VA_ARGS__; \
    }                                                          \
    static_assert(true)
// In a registration list, inside the namespace of the listed types.
#define RUN_REGISTRATION(Type)                       \
    do {                                             \
        void ENGINE_CAT(RegisterComponent_, Type)(); \
        ENGINE_CAT(RegisterComponent_, Type)();      \
    } while (false)
// For a type defined in a program's own sources (a test, a benchmark): queued at start-up, registered by
// Registry::RunStartupRegistrations().
#define REGISTER_COMPONENT_AT_STARTUP(Type, ...)          \
    static const bool ENGINE_CAT(registered_, __LINE__) = \
        ::engine::Registry::AtStartup([] { ::engine::Registry::Register<Type>(#Type) __VA_ARGS__; })

}  // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
uint32_t engine::Registry::HooksOfType() {
    return HooksOf<T>();
}
