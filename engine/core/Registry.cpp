/*
 * Stores component types in one set of tables, searchable by registered name or by C++ type. It
 * also holds the queue of start-up registrations, which RunStartupRegistrations calls in the order
 * they were added.
 */
#include "engine/core/Registry.h"

#include <deque>
#include <stdexcept>

namespace engine {

namespace {
struct Tables {
    // Appending to a deque leaves its elements in place, so the pointers in both maps and the
    // references returned by Add stay valid.
    std::deque<ComponentType> types;
    std::unordered_map<std::string, ComponentType*> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
    std::vector<void (*)()> startup;
};
// Built on first use, so AtStartup can be called while static objects of other source files are
// being initialized, in whatever order.
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

ComponentType& Registry::Add(const std::string& name, std::type_index type) {
    auto& t = tables();
    if (auto it = t.byType.find(type); it != t.byType.end()) {
        ComponentType& c = *it->second;
        // Resetting in place drops the old factory, fields and handlers but keeps the address, so
        // pointers from earlier Find calls see the new registration.
        c = ComponentType{};
        c.name = name;
        c.type = type;
        return c;
    }
    ComponentType& c = t.types.emplace_back();
    c.name = name;
    c.type = type;
    t.byName[name] = &c;
    t.byType.emplace(type, &c);
    return c;
}

void Registry::MissingBase(const std::string& type) {
    throw std::logic_error("component type " + type + " is registered before its base type");
}

bool Registry::AtStartup(void (*registration)()) {
    tables().startup.push_back(registration);
    return true;
}

void Registry::RunStartupRegistrations() {
    for (auto* r : tables().startup)
        r();
}

const ComponentType* Registry::Find(const std::string& name) {
    auto& t = tables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

const ComponentType* Registry::Find(std::type_index type) {
    auto& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

const std::string& Registry::NameOf(std::type_index type) {
    if (const ComponentType* c = Find(type)) return c->name;
    static std::unordered_map<std::type_index, std::string> raw;
    // An existing entry is kept, and references into the map survive rehashing, so the returned
    // name stays valid.
    auto [it, added] = raw.emplace(type, type.name());
    return it->second;
}

std::vector<std::string> Registry::Names() {
    std::vector<std::string> out;
    for (auto& c : tables().types)
        out.push_back(c.name);
    return out;
}

}  // namespace engine
