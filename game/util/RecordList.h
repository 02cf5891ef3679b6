#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The lists of the stores: records owned by the list, looked up by exact name, first match wins.
namespace game::records {

template <class R>
using List = std::vector<std::shared_ptr<R>>;

template <class R>
std::shared_ptr<R> FindByName(const List<R>& list, const std::string& name) {
    for (const auto& r : list)
        if (r->name == name) return r;
    return nullptr;
}

template <class R>
std::shared_ptr<R> FindById(const List<R>& list, int id) {
    for (const auto& r : list)
        if (r->id == id) return r;
    return nullptr;
}

// Appends a record of its own; a name already listed keeps the first record and is logged.
template <class R>
bool AddUnique(List<R>& list, R copy) {
    if (FindByName(list, copy.name)) {
        engine::Log::Info("Cannot add " + copy.name + " to database, it already exist!");
        return false;
    }
    list.push_back(std::make_shared<R>(std::move(copy)));
    return true;
}

// Removes that very record object; a record built elsewhere removes nothing.
template <class R>
bool Remove(List<R>& list, const std::shared_ptr<R>& record) {
    auto it = std::find(list.begin(), list.end(), record);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace game::records
