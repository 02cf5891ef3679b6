/*
 * Holds the spawn records in memory and converts them to and from XML. Init reads the file itself
 * only when the data manager reports no data on disk. LoadSpawnersList and SpawnersListText must
 * agree on element and attribute names, so a new field has to be added to both. Lookups return
 * shared records, and the state setters change the list through them.
 */
#include "game/core/SM.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/GameDataManager.h"
#include "game/util/DataFiles.h"
#include "game/util/XmlList.h"

namespace game {

REGISTER_COMPONENT(SM, );

void SM::Awake() {
    ClaimSingleton(false);
}

void SM::OnApplicationQuit() {
    // Only the instance that holds the slot clears it, so another SM that quits leaves the current
    // one in place.
    if (Ins == this) Ins.reset();
}

std::string SM::FilePath() {
    return data::DataPath("/GameData/DataSave/spawners.xml");
}

void SM::Init() {
    // Without a data manager isReady is not set, so a later call to Init can still complete the
    // setup.
    if (!GameDataManager::Ins) return;
    if (!GameDataManager::Ins->DataExistOnDisk()) LoadSpawnersList();
    isReady = true;
}

void SM::LoadSpawnersList() {
    // Cleared before the file is read, so a failed load leaves an empty list and not the previous
    // records.
    spawnList.clear();
    pugi::xml_document doc;
    if (!xml::LoadList(doc, GameDataManager::ReadPath(FilePath()), "SPAWN",
                       "No spawner list found: " + FilePath()))
        return;
    int index = 0;
    xml::ForEachElement(doc, "SPAWN", [&](const pugi::xml_node& node) {
        // The index is raised before use, so the first SPAWN element is reported as number 1.
        xml::Record r(node, "spawners.xml: SPAWN", ++index);
        SpawnRecord s;
        s.id = r.Int("id", 0);
        s.allowSpawn = r.Bool("allowSpawn", true);
        s.name = r.Text("name");
        s.lives = r.Int("lives", 1);
        s.spawnPos = {r.Float("spawnPosX", 0.f), r.Float("spawnPosY", 0.f), r.Float("spawnPosZ", 0.f)};
        s.spawnRot = {r.Float("spawnRotX", 0.f), r.Float("spawnRotY", 0.f), r.Float("spawnRotZ", 0.f)};
        spawnList.push_back(std::make_shared<SpawnRecord>(std::move(s)));
    });
}

std::string SM::SpawnersListText() const {
    pugi::xml_document doc;
    pugi::xml_node root = xml::NewList(doc, "SPAWNERS");
    for (const auto& s : spawnList) {
        pugi::xml_node n = root.append_child("SPAWN");
        xml::PutInt(n, "id", s->id);
        xml::PutBool(n, "allowSpawn", s->allowSpawn);
        xml::PutText(n, "name", s->name);
        xml::PutInt(n, "lives", s->lives);
        xml::PutFloat(n, "spawnPosX", s->spawnPos.x);
        xml::PutFloat(n, "spawnPosY", s->spawnPos.y);
        xml::PutFloat(n, "spawnPosZ", s->spawnPos.z);
        xml::PutFloat(n, "spawnRotX", s->spawnRot.x);
        xml::PutFloat(n, "spawnRotY", s->spawnRot.y);
        xml::PutFloat(n, "spawnRotZ", s->spawnRot.z);
    }
    return xml::Text(doc);
}

bool SM::SaveSpawnersList() const {
    return xml::WriteList(SpawnersListText(), FilePath());
}

void SM::AddSpawnToList(const SpawnRecord& record) {
    records::AddUnique(spawnList, record);
}

void SM::AddSpawnToList(const std::vector<SpawnRecord>& list) {
    // Goes through the single-record overload, so a name repeated within the batch is caught as
    // well as one already stored.
    for (const auto& r : list)
        AddSpawnToList(r);
}

void SM::RemoveSpawn(engine::SceneObject* object, const std::shared_ptr<SpawnRecord>& record) {
    // The record goes even when no scene object is given; the one-argument overload relies on this
    // by passing null.
    records::Remove(spawnList, record);
    if (object) world().Destroy(*object);
}

std::shared_ptr<SpawnRecord> SM::GetSpawnByName(const std::string& name) const {
    return records::FindByName(spawnList, name);
}

std::shared_ptr<SpawnRecord> SM::FindOrAddSpawn(const std::string& name, int& lives,
                                                const engine::Vec3& position,
                                                const engine::Vec3& eulerAngles) {
    // On a hit the caller's lives are overwritten and its position and angles are ignored: a point
    // set to 3 lives whose stored record has 1 carries on with 1.
    if (auto found = Ins ? Ins->GetSpawnByName(name) : nullptr) {
        lives = found->lives;
        return found;
    }
    // The id is not filled in and stays at its default of 0, so records made here are to be looked
    // up by name.
    SpawnRecord record;
    record.allowSpawn = true;
    record.name = name;
    record.lives = lives;
    record.spawnPos = position;
    record.spawnRot = eulerAngles;
    if (Ins) Ins->AddSpawnToList(record);
    // A separate object from the store's copy: later changes to it do not show in the list, while
    // the by-name setters change the stored record. Without a store the caller still gets a usable
    // record.
    return std::make_shared<SpawnRecord>(record);
}

std::shared_ptr<SpawnRecord> SM::GetSpawnByID(int id) const {
    return records::FindById(spawnList, id);
}

int SM::GetSpawnStateByName(const std::string& name) const {
    auto s = GetSpawnByName(name);
    if (!s) return -1;
    return s->allowSpawn ? 0 : 1;
}

bool SM::SetSpawnStateByName(const std::string& name, bool allowSpawn) {
    auto s = GetSpawnByName(name);
    // The lookup shares the stored record, so this assignment is all that is needed to update the
    // list.
    if (s) s->allowSpawn = allowSpawn;
    return s != nullptr;
}

bool SM::SetSpawnStateByID(int id, bool allowSpawn) {
    auto s = GetSpawnByID(id);
    if (s) s->allowSpawn = allowSpawn;
    return s != nullptr;
}

int SM::GetSpawnLivesByName(const std::string& name) const {
    auto s = GetSpawnByName(name);
    return s ? s->lives : -1;
}

void SM::SetSpawnLivesByName(const std::string& name, int lives) {
    ForEachNamed(name, [lives](SpawnRecord& r) { r.lives = lives; });
}

void SM::SubSpawnLivesByName(const std::string& name) {
    // No lower bound is applied: 1 becomes 0, and a further call gives -1.
    ForEachNamed(name, [](SpawnRecord& r) { --r.lives; });
}

void SM::AddSpawnLivesByName(const std::string& name) {
    ForEachNamed(name, [](SpawnRecord& r) { ++r.lives; });
}

}  // namespace game
