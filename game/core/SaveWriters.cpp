/*
 * Keeps one shared list of save writers, drops entries whose owner is gone, and runs the others in
 * order.
 */
#include "game/core/SaveWriters.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace game {

std::vector<SaveWriters::Entry>& SaveWriters::entries() {
    static std::vector<Entry> list;
    return list;
}

void SaveWriters::Add(int order, engine::Component& owner, std::function<void()> write) {
    entries().push_back({order, &owner, std::move(write)});
}

size_t SaveWriters::Count() {
    std::erase_if(entries(), [](const Entry& e) { return !e.owner; });
    return entries().size();
}

void SaveWriters::WriteAll() {
    Count();
    // Works on a copy, so a writer that registers another during the save cannot invalidate this
    // loop; the owner is tested again because an earlier writer may have destroyed it.
    std::vector<Entry> snapshot = entries();
    std::stable_sort(snapshot.begin(), snapshot.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& e : snapshot)
        if (e.owner) e.write();
}

}  // namespace game
