/*
 * Keeps the entity records in memory and converts them to and from an XML list. Init reads the
 * file only when no save data is on disk, then marks the store ready. Lookups return shared
 * records and the setters change them in place, so a change reaches the file only when the list is
 * written out.
 */
#include "game/core/EM.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"
#include "game/util/DataFiles.h"
#include "game/util/XmlList.h"

namespace game {

REGISTER_COMPONENT(EM, );

void EM::Awake() {
    ClaimSingleton(false);
}

void EM::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

std::string EM::FilePath() {
    return data::DataPath("/GameData/DataSave/entities.xml");
}

void EM::Init() {
    if (!GameDataManager::Ins) return;
    // With save data on disk the list is left as it stands, and the store is still marked ready.
    if (!GameDataManager::Ins->DataExistOnDisk()) LoadEntityStateList();
    isReady = true;
}

void EM::LoadEntityStateList() {
    // Cleared before reading, so a failed load leaves an empty store and not the old records.
    entityList.clear();
    pugi::xml_document doc;
    // Reads from the path that ReadPath returns for the file, whereas SaveEntityStateList writes
    // to FilePath itself.
    if (!xml::LoadList(doc, GameDataManager::ReadPath(FilePath()), "Entity",
                       "No entity list found: " + FilePath()))
        return;
    int index = 0;
    xml::ForEachElement(doc, "Entity", [&](const pugi::xml_node& node) {
        // The index is raised first, so records are numbered from 1.
        xml::Record r(node, "entities.xml: Entity", ++index);
        auto e = std::make_shared<EntityStateData>();
        e->id = r.Int("id", 0);
        e->name = r.Text("name");
        e->title = r.Text("title");
        e->description = r.Text("description");
        e->solved = r.Bool("solved", false);
        e->state = r.Int("state", 0);
        // Appends directly, without the duplicate check that AddEntityToList goes through.
        entityList.push_back(std::move(e));
    });
}

std::string EM::EntityStateListText() const {
    pugi::xml_document doc;
    pugi::xml_node root = xml::NewList(doc, "ENTITIES");
    // Element and field names must match those read in LoadEntityStateList, or a saved value comes
    // back as its default.
    for (const auto& e : entityList) {
        pugi::xml_node n = root.append_child("Entity");
        xml::PutInt(n, "id", e->id);
        xml::PutText(n, "name", e->name);
        xml::PutText(n, "title", e->title);
        xml::PutText(n, "description", e->description);
        xml::PutBool(n, "solved", e->solved);
        xml::PutInt(n, "state", e->state);
    }
    return xml::Text(doc);
}

bool EM::SaveEntityStateList() const {
    return xml::WriteList(EntityStateListText(), FilePath());
}

void EM::AddEntityToList(const EntityStateData& record) {
    // Copies only these four fields, so a title or description in the given record is dropped;
    // SetEntityNotesByName can fill them in afterwards.
    EntityStateData copy;
    copy.id = record.id;
    copy.name = record.name;
    copy.solved = record.solved;
    copy.state = record.state;
    records::AddUnique(entityList, std::move(copy));
}

void EM::AddEntityToList(const std::vector<EntityStateData>& list) {
    for (const auto& r : list)
        AddEntityToList(r);
}

void EM::RemoveEntityFromList(const std::shared_ptr<EntityStateData>& record) {
    records::Remove(entityList, record);
}

std::shared_ptr<EntityStateData> EM::GetEntityByName(const std::string& name) const {
    return records::FindByName(entityList, name);
}

std::shared_ptr<EntityStateData> EM::GetEntityByID(int id) const {
    return records::FindById(entityList, id);
}

bool EM::GetEntitySolvedByName(const std::string& name) const {
    auto e = GetEntityByName(name);
    // An unknown name reads as unsolved, so a caller cannot tell it from a known entity that is
    // not solved yet.
    return e && e->solved;
}

int EM::GetEntityStateByName(const std::string& name) const {
    auto e = GetEntityByName(name);
    // State 0 likewise stands for both an unknown name and a record in its initial state.
    return e ? e->state : 0;
}

std::string EM::GetEntityTitleByName(const std::string& name) const {
    auto e = GetEntityByName(name);
    return e ? e->title : std::string();
}

std::string EM::GetEntityDescriptionByName(const std::string& name) const {
    auto e = GetEntityByName(name);
    return e ? e->description : std::string();
}

// Like the other setters, returns whether the record exists, not whether the value changed, and
// never creates a record for an unknown name.
bool EM::SetEntitySolvedByName(const std::string& name, bool solved) {
    auto e = GetEntityByName(name);
    if (e) e->solved = solved;
    return e != nullptr;
}

bool EM::SetEntityStateByName(const std::string& name, int state) {
    auto e = GetEntityByName(name);
    if (e) e->state = state;
    return e != nullptr;
}

bool EM::SetEntityTitleByName(const std::string& name, const std::string& title) {
    auto e = GetEntityByName(name);
    if (e) e->title = title;
    return e != nullptr;
}

bool EM::SetEntityDescriptionByName(const std::string& name, const std::string& description) {
    auto e = GetEntityByName(name);
    if (e) e->description = description;
    return e != nullptr;
}

bool EM::SetEntityNotesByName(const std::string& name, const std::string& title,
                              const std::string& description) {
    // One lookup serves both texts, so either both are replaced or, for an unknown name, neither.
    auto e = GetEntityByName(name);
    if (!e) return false;
    e->title = title;
    e->description = description;
    return true;
}

}  // namespace game
