#pragma once
#include <string>

namespace game {

class IM;

// One item: a record of the item database or an entry of the inventory.
struct ItemRecord {
    int id = 0;  // database id; links an inventory entry to its database record
    std::string name;
    std::string pickupName;
    std::string icon;
    std::string model;
    int quantity = 1;
    int stackSize = 1;
    std::string description;
    int internalID = 0;

    ItemRecord() = default;
    // Texts copied from the database record of that id in IM::Ins; stackSize and internalID stay 0.
    explicit ItemRecord(int databaseId);
    // The same from the given manager's database, without pickupName.
    ItemRecord(int databaseId, const IM& manager);
};

// A HUD inventory template: the template object named prefabName makes the button of itemName.
struct RessourcesItemData {
    std::string prefabName;
    std::string itemName;
};

}  // namespace game
