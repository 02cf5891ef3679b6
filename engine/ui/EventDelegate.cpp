/*
 * Runs a handler: a function set in code comes first, otherwise the method name is looked up among
 * the messages registered for the target's type and called with an empty argument. Without a
 * target or a method name nothing happens.
 */
#include "engine/ui/EventDelegate.h"

#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

void EventDelegate::Execute() const {
    if (callback) {
        callback();
        return;
    }
    Component* c = target.get();
    if (!c || method.empty()) return;
    const ComponentType* type = Registry::Find(std::type_index(typeid(*c)));
    if (type) {
        if (auto it = type->messages.find(method); it != type->messages.end()) {
            World::SafeCall(*c, method.c_str(), [&] { it->second(*c, std::any{}); });
            return;
        }
    }
    Log::Warning("Event handler '" + method + "' not found on " + c->TypeName() + " of '" + c->name() + "'");
}

// Handlers added or removed meanwhile count from the next run.
void EventDelegate::Execute(const std::vector<EventDelegate>& list) {
    auto copy = list;  // a handler may change the list
    for (auto& d : copy)
        d.Execute();
}

}  // namespace engine
