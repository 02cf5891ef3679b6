#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Fields.h"

namespace engine {

// A widget event bound to a named handler of a component (a message registered with the component
// registry), or to a function set in code.
struct EventDelegate {
    Ref<Component> target;
    std::string method;
    std::function<void()> callback;

    EventDelegate() = default;
    EventDelegate(Component& t, std::string m) : target(&t), method(std::move(m)) {}
    explicit EventDelegate(std::function<void()> fn) : callback(std::move(fn)) {}

    bool isValid() const { return callback || (target && !method.empty()); }
    // Calls the handler; a target without that handler is logged.
    void Execute() const;
    static void Execute(const std::vector<EventDelegate>& list);

    static void Reflect(FieldList<EventDelegate>& f) {
        f.Field("target", &EventDelegate::target).Field("method", &EventDelegate::method);
    }
};

}  // namespace engine
