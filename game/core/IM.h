#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"
#include "game/core/ItemRecord.h"

namespace engine {
class SceneObject;
}

namespace game {

// The inventory manager: the item database ("itemsDB.xml", read only) and the player's inventory
// ("inventory.xml"). Callers name items by their database name.
class IM : public engine::Component, public engine::Singleton<IM> {
  public:
    using Entries = std::vector<std::shared_ptr<ItemRecord>>;

    Entries inventory;     // insertion order
    Entries itemDatabase;  // position 0 is an empty placeholder, then the file's records in order
    int inventorySlots = 99;
    bool isReady = false;

    void Init();
    void LoadItemsDB();
    void LoadInventory();
    // False, with an error logged, when the file could not be written.
    bool SaveInventory(const Entries& list) const;
    std::string InventoryText(const Entries& list) const;  // the file's text
    void FlushInventory() { inventory.clear(); }

    // Database positions; a name or id that no record has gives 1 (the first record).
    int GetItemByName(const std::string& name) const;
    int GetItemByID(int id) const;
    std::shared_ptr<ItemRecord> GetItemInDataBaseByName(const std::string& name) const;
    // A new record of that item holding the quantity; the inventory is not changed. Null for an unknown name.
    std::shared_ptr<ItemRecord> CreateItemByName(const std::string& name, int quantity) const;

    std::shared_ptr<ItemRecord> GetItemOnInventoryByName(const std::string& name) const;
    std::shared_ptr<ItemRecord> GetItemByInternalID(int internalID) const;
    bool IsItemOnInventoryByID(int internalID) const;
    bool IsItemOnInventoryByName(const std::string& name) const;  // whatever the quantity, 0 included
    // The entries of one name count as one total, however the stacks are split.
    bool IsItemLeftOnInventoryByName(const std::string& name) const;
    int GetInventoryItemQuantity(const std::string& name) const;  // -1 when not in the inventory
    void AddInventoryItemQuantity(const std::string& name, int amount);
    void RemoveInventoryItemQuantity(const std::string& name, int amount);  // never below 0; entries stay
    void OverrideInventoryItemQuantity(const std::string& name, int quantity);

    // False, with a warning, when the inventory has no room for it, its quantity is below 1 or its id is not
    // in the database.
    bool AddItemToInventory(const ItemRecord& item);
    bool AddItemToInventory(const std::vector<ItemRecord>& items);
    void DeleteItemFromInventory(const std::shared_ptr<ItemRecord>& entry);
    void RemoveItem(engine::SceneObject* object, const std::shared_ptr<ItemRecord>& entry);
    void RemoveItem(const std::shared_ptr<ItemRecord>& entry) { RemoveItem(nullptr, entry); }
    engine::Routine RemoveItemFromInventory(std::shared_ptr<ItemRecord> item);
    // Merges the entries of one id, then splits them by the database stack size; done before it returns.
    // Quantities saturate, and the split makes no more entries than the slots: past them the last stack of an
    // item holds the rest.
    engine::RoutineHandle RefreshInventory();
    engine::Routine RefreshInventoryRoutine();

    // A record built from the database record of that id (texts copied, quantity 1).
    ItemRecord FromDatabase(int id, bool withPickupName) const;
    int StackSizeOf(int id) const;  // of the database record at GetItemByID(id), at least 1
    bool InDatabase(int id) const;  // a database record (not the placeholder) has that id

    static std::string DatabasePath();
    // The database file holds at least one ITEM and parses without a fault (an empty or damaged copy in the
    // data folder is copied again from the shipped files).
    static bool DatabaseFileUsable(const std::string& path);
    static std::string InventoryPath();

    void Awake() override;
    void OnApplicationQuit() override;

  private:
    const ItemRecord* DatabaseAt(int position) const;  // null, with a warning, outside the database
    bool AppendEntry(const ItemRecord& item);
    bool Acceptable(const ItemRecord& item) const;  // a quantity of at least 1 of an item of the database
    // Whether the entries would fit in the slots, and no total pass the largest quantity, after a refresh
    // with `delta` more of the item `id`.
    bool Fits(int id, int64_t delta) const;
    template <class F>
    void ForEachNamed(const std::string& name, F&& f) const {
        for (const auto& e : inventory)
            if (e->name == name) f(*e);
    }
};

}  // namespace game
