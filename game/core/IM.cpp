/*
 * Loads the item records and the player's stacks from XML, answers lookups by name or id, and
 * keeps the stacks within the slots. The database has to be loaded before the inventory, since
 * entries copy their texts from it and stack sizes are looked up there. A change that may need
 * more room asks Fits first; then the entries are edited and RefreshInventory merges and splits
 * the stacks again. That refresh can put new records in place of old ones, so an entry pointer
 * taken before a change may no longer belong to the inventory after it.
 */
#include "game/core/IM.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/WarningTally.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "game/core/GameDataManager.h"
#include "game/util/DataFiles.h"
#include "game/util/NumberText.h"
#include "game/util/XmlList.h"

namespace game {

REGISTER_COMPONENT(IM, .Field("inventorySlots", &IM::inventorySlots));

void IM::Awake() {
    ClaimSingleton(false);
}

void IM::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

std::string IM::DatabasePath() {
    return data::DataPath("/GameData/DataBase/itemsDB.xml");
}
// Stricter than a parse check: a well-formed file whose ITEM elements all lack a valid id is
// refused too, because LoadItemsDB would skip each of them and end up with only the placeholder.
bool IM::DatabaseFileUsable(const std::string& path) {
    auto bytes = engine::Files::ReadAllText(path);
    if (!bytes) return false;
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes->data(), bytes->size())) return false;
    bool anyItem = false;  // one the loader takes: with a valid id
    xml::ForEachElement(doc, "ITEM", [&](const pugi::xml_node& node) {
        anyItem = anyItem || text::ParseInt(node.attribute("id").value()).has_value();
    });
    return anyItem;
}

std::string IM::InventoryPath() {
    return data::DataPath("/GameData/DataSave/inventory.xml");
}

// The database comes first because LoadInventory fills each entry from it. The inventory file is
// read here only when the data manager reports no data on disk. Without a data manager the
// database is still loaded, but isReady stays false.
void IM::Init() {
    LoadItemsDB();
    if (!GameDataManager::Ins) return;
    if (!GameDataManager::Ins->DataExistOnDisk()) LoadInventory();
    isReady = true;
}

namespace {

constexpr const char* kInventoryFull =
    "Inventory Full! Please add more slots on the IM gameObject if you need";

// Lets callers add or negate in 64 bits and come back to int without overflow: the negation of
// INT_MIN, 2147483648, becomes INT_MAX.
int Saturated(int64_t value) {
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// The id of an ITEM element; a missing or bad one is logged and the element skipped.
std::optional<int> RecordId(const pugi::xml_node& node, const std::string& where,
                            engine::WarningTally& warnings) {
    auto id = text::ParseInt(node.attribute("id").value());
    if (!id)
        warnings.Warn(where + " has no valid \"id\" (\"" + node.attribute("id").value() + "\"), skipped");
    return id;
}
}  // namespace

void IM::LoadItemsDB() {
    itemDatabase.clear();
    // The placeholder goes in before the file is read, so it is there even when loading fails.
    // Searches that start at position 1 rely on it to skip no real record.
    itemDatabase.push_back(std::make_shared<ItemRecord>());
    pugi::xml_document doc;
    if (!xml::LoadList(doc, GameDataManager::ReadPath(DatabasePath()), nullptr, "[Item] No Item DB found!"))
        return;
    int index = 0;
    engine::WarningTally warnings("itemsDB.xml");
    xml::ForEachElement(doc, "ITEM", [&](const pugi::xml_node& node) {
        // Counted before the id check, so the number in a warning is the element's place in the
        // file, skipped elements included.
        std::string where = "itemsDB.xml: ITEM " + std::to_string(++index);
        auto id = RecordId(node, where, warnings);
        if (!id) return;
        xml::Record r(node, where);
        auto item = std::make_shared<ItemRecord>();
        item->id = *id;
        item->name = r.Text("name");
        item->pickupName = r.Text("pickupName");
        item->icon = r.Text("icon");
        item->model = r.Text("model");
        item->stackSize = r.Int("stackSize", 1);
        item->description = r.Text("description");
        // The split divides by the stack size, so a value below 1 must not reach the database.
        if (item->stackSize < 1) {
            warnings.Warn(where + " has the stack size " + std::to_string(item->stackSize) + ", using 1");
            item->stackSize = 1;
        }
        itemDatabase.push_back(std::move(item));
    });
}

void IM::LoadInventory() {
    inventory.clear();
    pugi::xml_document doc;
    if (!xml::LoadList(doc, GameDataManager::ReadPath(InventoryPath()), "ITEM",
                       "[Item] No inventory file found."))
        return;
    int index = 0;
    engine::WarningTally warnings("inventory.xml");
    xml::ForEachElement(doc, "ITEM", [&](const pugi::xml_node& node) {
        std::string where = "inventory.xml: ITEM " + std::to_string(++index);
        auto id = RecordId(node, where, warnings);
        if (!id) return;
        xml::Record r(node, where);
        // Compares with the entries taken so far, so an element skipped for its id uses up no
        // slot. Stacks are kept as the file has them; no merge happens here.
        if (int(inventory.size()) >= std::max(inventorySlots, 0)) {
            warnings.Warn(where + " is past the " + std::to_string(inventorySlots) + " slots, skipped");
            return;
        }
        auto entry = std::make_shared<ItemRecord>(FromDatabase(*id, true));
        // FromDatabase falls back to the first record for an unknown id and would leave that
        // record's id here. Writing the file's id back keeps the entry's own identity, so a later
        // save does not turn it into another item.
        entry->id = *id;
        entry->internalID = r.Int("internalID", 0);
        entry->quantity = r.Int("quantity", 1);
        if (entry->quantity < 0) {
            warnings.Warn(where + " has the quantity " + std::to_string(entry->quantity) + ", using 0");
            entry->quantity = 0;
        }
        inventory.push_back(std::move(entry));
    });
}

// Only the id, internalID and quantity are written; names and other texts are taken from the
// database again on loading.
std::string IM::InventoryText(const Entries& list) const {
    pugi::xml_document doc;
    pugi::xml_node root = xml::NewList(doc, "INVENTORY");
    for (const auto& e : list) {
        pugi::xml_node n = root.append_child("ITEM");
        xml::PutInt(n, "id", e->id);
        xml::PutInt(n, "internalID", e->internalID);
        xml::PutInt(n, "quantity", e->quantity);
    }
    return xml::Text(doc);
}

bool IM::SaveInventory(const Entries& list) const {
    return xml::WriteList(InventoryText(list), InventoryPath());
}

int IM::GetItemByName(const std::string& name) const {
    for (size_t i = 1; i < itemDatabase.size(); ++i)
        if (itemDatabase[i]->name == name) return int(i);
    return 1;
}

// Unlike the search by name, this one starts at the placeholder, whose id is 0, so id 0 gives
// position 0 and an empty record. A miss gives 1 and cannot be told from a hit on the first
// record; InDatabase tells them apart.
int IM::GetItemByID(int id) const {
    for (size_t i = 0; i < itemDatabase.size(); ++i)
        if (itemDatabase[i]->id == id) return int(i);
    return 1;
}

const ItemRecord* IM::DatabaseAt(int position) const {
    if (position >= 0 && size_t(position) < itemDatabase.size()) return itemDatabase[size_t(position)].get();
    engine::Log::Warning("[Item] The item database has no record at position " + std::to_string(position));
    return nullptr;
}

// The stackSize is left at 0 even when the record is found, so the size of an entry has to be
// asked from StackSizeOf. With an empty database the fallback position 1 does not exist, and the
// result is a blank record with quantity 1.
ItemRecord IM::FromDatabase(int id, bool withPickupName) const {
    ItemRecord r;
    r.stackSize = 0;
    if (const ItemRecord* db = DatabaseAt(GetItemByID(id))) {
        r.id = db->id;
        r.name = db->name;
        if (withPickupName) r.pickupName = db->pickupName;
        r.icon = db->icon;
        r.model = db->model;
        r.description = db->description;
    }
    return r;
}

int IM::StackSizeOf(int id) const {
    const ItemRecord* db = DatabaseAt(GetItemByID(id));
    return db ? std::max(1, db->stackSize) : 1;
}

// Starts after the placeholder, so its id 0 does not pass for an item.
bool IM::InDatabase(int id) const {
    for (size_t i = 1; i < itemDatabase.size(); ++i)
        if (itemDatabase[i]->id == id) return true;
    return false;
}

// Predicts the entry count of RefreshInventoryRoutine without changing anything, so the two must
// count alike. Totals are summed per id, then rounded up to stacks: a total of 25 with stack size
// 10 gives (25 + 9) / 10 = 3 entries. A total at or below the stack size, 0 included, still takes
// one entry, because emptied entries stay in the inventory.
bool IM::Fits(int id, int64_t delta) const {
    std::vector<std::pair<int, int64_t>> totals;  // per id, in order
    std::unordered_map<int, size_t> at;
    auto add = [&](int key, int64_t q) {
        auto [it, fresh] = at.try_emplace(key, totals.size());
        if (fresh)
            totals.emplace_back(key, q);
        else
            totals[it->second].second += q;
    };
    for (const auto& e : inventory)
        add(e->id, e->quantity);
    add(id, delta);
    int64_t entries = 0;
    for (const auto& [key, total] : totals) {
        if (total > INT_MAX) return false;
        int64_t s = StackSizeOf(key);
        entries += total <= s ? 1 : (total + s - 1) / s;
    }
    return entries <= inventorySlots;
}

bool IM::Acceptable(const ItemRecord& item) const {
    if (item.quantity < 1) {
        engine::Log::Warning("[Item] Cannot add " + std::to_string(item.quantity) + " of the item " +
                             std::to_string(item.id) + ": the quantity must be at least 1");
        return false;
    }
    if (!InDatabase(item.id)) {
        engine::Log::Warning("[Item] Cannot add the item " + std::to_string(item.id) +
                             ": the item database has no such id");
        return false;
    }
    return true;
}

// Hands out the database's own record, not a copy, so writing to it would change the item for
// later lookups. CreateItemByName gives a separate record.
std::shared_ptr<ItemRecord> IM::GetItemInDataBaseByName(const std::string& name) const {
    for (size_t i = 1; i < itemDatabase.size(); ++i)
        if (itemDatabase[i]->name == name) return itemDatabase[i];
    return nullptr;
}

std::shared_ptr<ItemRecord> IM::CreateItemByName(const std::string& name, int quantity) const {
    auto db = GetItemInDataBaseByName(name);
    if (!db) return nullptr;
    auto item = std::make_shared<ItemRecord>(FromDatabase(db->id, true));
    item->quantity = quantity;
    return item;
}

std::shared_ptr<ItemRecord> IM::GetItemOnInventoryByName(const std::string& name) const {
    for (const auto& e : inventory)
        if (e->name == name) return e;
    return nullptr;
}

std::shared_ptr<ItemRecord> IM::GetItemByInternalID(int internalID) const {
    for (const auto& e : inventory)
        if (e->internalID == internalID) return e;
    return nullptr;
}

bool IM::IsItemOnInventoryByID(int internalID) const {
    return GetItemByInternalID(internalID) != nullptr;
}

bool IM::IsItemOnInventoryByName(const std::string& name) const {
    return GetItemOnInventoryByName(name) != nullptr;
}

// An absent item reports -1 and an emptied one 0, so one comparison covers both.
bool IM::IsItemLeftOnInventoryByName(const std::string& name) const {
    return GetInventoryItemQuantity(name) > 0;
}

int IM::GetInventoryItemQuantity(const std::string& name) const {
    if (!IsItemOnInventoryByName(name)) return -1;
    int total = 0;
    ForEachNamed(name, [&](const ItemRecord& e) { total += e.quantity; });
    return total;
}

void IM::AddInventoryItemQuantity(const std::string& name, int amount) {
    auto first = GetItemOnInventoryByName(name);
    if (!first) return;
    // The sign is flipped before handing over, so the two methods cannot call each other in
    // circles.
    if (amount < 0) return RemoveInventoryItemQuantity(name, Saturated(-int64_t(amount)));
    if (!Fits(first->id, amount)) {
        engine::Log::Warning(kInventoryFull);
        return;
    }
    // The whole amount goes on the first entry, which may exceed its stack size until the refresh
    // below splits it.
    first->quantity = Saturated(int64_t(first->quantity) + amount);
    RefreshInventory();
}

// Example with stack size 10 and stacks of 10, 10 and 5: removing 7 empties the last and takes 2
// from the middle one, and the refresh turns the total of 18 into 10 and 8. Asking for more than
// there is stops at 0 and leaves one empty entry.
void IM::RemoveInventoryItemQuantity(const std::string& name, int amount) {
    if (!IsItemOnInventoryByName(name)) return;
    if (amount < 0) return AddInventoryItemQuantity(name, Saturated(-int64_t(amount)));
    // Taken from the last stacks first, so the full stacks stay in front.
    for (auto it = inventory.rbegin(); it != inventory.rend() && amount > 0; ++it) {
        ItemRecord& e = **it;
        if (e.name != name || e.quantity <= 0) continue;
        int taken = std::min(e.quantity, amount);
        e.quantity -= taken;
        amount -= taken;
    }
    RefreshInventory();
}

void IM::OverrideInventoryItemQuantity(const std::string& name, int quantity) {
    auto first = GetItemOnInventoryByName(name);
    if (!first) return;
    int64_t current = 0;
    ForEachNamed(name, [&](const ItemRecord& e) { current += e.quantity; });
    // Fits works with a difference, not a new total: going from 25 to 5 passes -20. It has to run
    // before the quantities are zeroed below, as it reads them from the inventory.
    if (!Fits(first->id, int64_t(quantity) - current)) {
        engine::Log::Warning(kInventoryFull);
        return;
    }
    ForEachNamed(name, [](ItemRecord& e) { e.quantity = 0; });
    first->quantity = quantity;
    engine::Log::Info(name + " current stack size: " + std::to_string(quantity));
    RefreshInventory();
}

// Uses only the id and quantity of the given item; the rest comes from the database. It does not
// refresh, so the caller must do so once its additions are done.
bool IM::AppendEntry(const ItemRecord& item) {
    ItemRecord entry = FromDatabase(item.id, true);
    entry.quantity = item.quantity;
    entry.id = item.id;
    int stacks = entry.quantity / StackSizeOf(entry.id);
    if (int64_t(stacks) + int64_t(inventory.size()) >= inventorySlots || !Fits(entry.id, entry.quantity)) {
        engine::Log::Warning(kInventoryFull);
        return false;
    }
    inventory.push_back(std::make_shared<ItemRecord>(std::move(entry)));
    return true;
}

bool IM::AddItemToInventory(const ItemRecord& item) {
    if (int64_t(inventory.size()) > inventorySlots) {
        engine::Log::Warning(kInventoryFull);
        return false;
    }
    if (!Acceptable(item) || !AppendEntry(item)) return false;
    // Taken before the refresh, which may merge the new entry into an earlier one and leave
    // another item at the back.
    std::string name = inventory.back()->name;
    RefreshInventory();
    engine::Log::Info(name + " added to stack: " + std::to_string(item.quantity));
    return true;
}

bool IM::AddItemToInventory(const std::vector<ItemRecord>& items) {
    bool allAdded = true;
    for (const auto& item : items) {
        if (int64_t(inventory.size()) > inventorySlots) {
            engine::Log::Warning(kInventoryFull);
            return false;
        }
        // The earlier result stands last so that short-circuiting does not skip the remaining
        // items after one was refused. Each item is checked against the inventory with the
        // previous ones already in it.
        allAdded = Acceptable(item) && AppendEntry(item) && allAdded;
    }
    RefreshInventory();
    return allAdded;
}

// Entries are matched by pointer, not by content: a record from CreateItemByName that was never
// stored removes nothing.
void IM::DeleteItemFromInventory(const std::shared_ptr<ItemRecord>& entry) {
    std::erase(inventory, entry);
    RefreshInventory();
}

void IM::RemoveItem(engine::SceneObject* object, const std::shared_ptr<ItemRecord>& entry) {
    std::erase(inventory, entry);
    if (object) world().Destroy(*object);
    StartRoutine(RemoveItemFromInventory(entry));
}

engine::Routine IM::RemoveItemFromInventory(std::shared_ptr<ItemRecord>) {
    RefreshInventory();
    co_await engine::Seconds{0.f};
}

engine::RoutineHandle IM::RefreshInventory() {
    return StartRoutine(RefreshInventoryRoutine());
}

// Works through merged and split lists and replaces the inventory at the end. Merging adds to the
// first entry of each id in place, so the items keep the order in which they first appear.
engine::Routine IM::RefreshInventoryRoutine() {
    Entries merged;
    std::unordered_map<int, size_t> byId;
    for (const auto& e : inventory) {
        auto [it, fresh] = byId.try_emplace(e->id, merged.size());
        if (fresh)
            merged.push_back(e);
        else
            merged[it->second]->quantity = Saturated(int64_t(merged[it->second]->quantity) + e->quantity);
    }
    // Entries the split may add beyond one per item.
    int64_t spare = std::max<int64_t>(0, int64_t(inventorySlots) - int64_t(merged.size()));
    bool capped = false;
    Entries split;
    for (const auto& e : merged) {
        int64_t s = StackSizeOf(e->id);
        int64_t q = e->quantity;
        if (q <= s) {
            split.push_back(e);
            continue;
        }
        int64_t wanted = q / s + (q % s != 0 ? 1 : 0);
        // Example with 5 slots, 4 different items and stack size 10: spare is 1, so a quantity of
        // 35 wants 4 stacks but gets 2, holding 10 and 25. No quantity is lost, and spare drops to
        // 0 for the items after it.
        int64_t made = std::min(wanted, spare + 1);  // when capped, the last stack holds the rest
        capped = capped || made < wanted;
        spare -= made - 1;
        for (int64_t i = 0; i < made; ++i) {
            // Split stacks are fresh records with internalID 0; an item that fits one stack keeps
            // its existing record.
            split.push_back(std::make_shared<ItemRecord>(FromDatabase(e->id, true)));
            split.back()->quantity = int(i + 1 < made ? s : q - s * (made - 1));
        }
    }
    if (capped) engine::Log::Warning(kInventoryFull);
    // Has to happen before the wait below, because callers read the inventory as soon as
    // RefreshInventory returns.
    inventory = std::move(split);
    co_await engine::NextFrame{};
}

}  // namespace game
