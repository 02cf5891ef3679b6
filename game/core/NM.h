#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "game/util/RecordList.h"

namespace game {

// One note the player has collected.
struct NoteStateData {
    std::string name;
    std::string title;
    std::string description;
};

// The note store ("notes.xml"): collected notes, oldest first.
class NM : public engine::Component, public engine::Singleton<NM> {
  public:
    records::List<NoteStateData> noteList;
    bool isReady = false;

    void Init();
    void LoadNoteStateList();
    // False, with an error logged, when the file could not be written.
    bool SaveNoteStateList() const;
    std::string NoteStateListText() const;  // the file's text
    void FlushNoteStateList() { noteList.clear(); }

    void AddNoteToList(const NoteStateData& note);
    // A duplicate name is logged and skipped, the others are still added.
    void AddNoteToList(const std::vector<NoteStateData>& notes);
    void RemoveNoteFromList(const std::shared_ptr<NoteStateData>& note) { records::Remove(noteList, note); }
    std::shared_ptr<NoteStateData> GetNoteByName(const std::string& name) const {
        return records::FindByName(noteList, name);
    }

    static std::string FilePath();

    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
