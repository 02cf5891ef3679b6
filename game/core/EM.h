#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "game/util/RecordList.h"

namespace game {

// The remembered state of one interactive entity, known by its unique name.
struct EntityStateData {
    int id = 0;
    std::string name;
    std::string title;
    std::string description;
    bool solved = false;
    int state = 0;
};

// The entity store: the state of every interactive entity across rooms and saves ("entities.xml").
class EM : public engine::Component, public engine::Singleton<EM> {
  public:
    records::List<EntityStateData> entityList;
    bool isReady = false;

    void Init();
    void LoadEntityStateList();
    // False, with an error logged, when the file could not be written.
    bool SaveEntityStateList() const;
    std::string EntityStateListText() const;  // the file's text
    void FlushEntityStateList() { entityList.clear(); }

    // Stores a new record with the given id, name, solved flag and state (title and description empty).
    void AddEntityToList(const EntityStateData& record);
    // The same for each record; a duplicate name is logged and skipped, the others are still added.
    void AddEntityToList(const std::vector<EntityStateData>& records);
    void RemoveEntityFromList(const std::shared_ptr<EntityStateData>& record);

    std::shared_ptr<EntityStateData> GetEntityByName(const std::string& name) const;
    std::shared_ptr<EntityStateData> GetEntityByID(int id) const;
    bool GetEntitySolvedByName(const std::string& name) const;
    int GetEntityStateByName(const std::string& name) const;
    std::string GetEntityTitleByName(const std::string& name) const;
    std::string GetEntityDescriptionByName(const std::string& name) const;
    bool SetEntitySolvedByName(const std::string& name, bool solved);
    bool SetEntityStateByName(const std::string& name, int state);
    bool SetEntityTitleByName(const std::string& name, const std::string& title);
    bool SetEntityDescriptionByName(const std::string& name, const std::string& description);
    bool SetEntityNotesByName(const std::string& name, const std::string& title,
                              const std::string& description);

    static std::string FilePath();

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
