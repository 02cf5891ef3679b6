/*
 * Keeps the collected notes in memory and turns them into XML and back. Init() fills the list from
 * the file when no saved game exists; saving writes the whole list as it stands, and no change to
 * the list reaches the file until it is saved.
 */
#include "game/core/NM.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/GameDataManager.h"
#include "game/util/DataFiles.h"
#include "game/util/XmlList.h"

namespace game {

REGISTER_COMPONENT(NM, );

void NM::Awake() {
    ClaimSingleton(false);
}

void NM::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

std::string NM::FilePath() {
    return data::DataPath("/GameData/DataSave/notes.xml");
}

void NM::Init() {
    // Without a data manager isReady stays false until a later call finds one.
    if (!GameDataManager::Ins) return;
    if (!GameDataManager::Ins->DataExistOnDisk()) LoadNoteStateList();
    isReady = true;
}

void NM::LoadNoteStateList() {
    // Cleared before the read, so a missing file leaves an empty list and not the old notes.
    noteList.clear();
    pugi::xml_document doc;
    if (!xml::LoadList(doc, GameDataManager::ReadPath(FilePath()), "Note",
                       "No note list found: " + FilePath()))
        return;
    xml::ForEachElement(doc, "Note", [&](const pugi::xml_node& node) {
        xml::Record r(node, "notes.xml");
        // Shared ownership lets a note handed out by GetNoteByName() live on after the list is
        // cleared.
        noteList.push_back(std::make_shared<NoteStateData>(
            NoteStateData{r.Text("name"), r.Text("title"), r.Text("description")}));
    });
}

std::string NM::NoteStateListText() const {
    pugi::xml_document doc;
    pugi::xml_node root = xml::NewList(doc, "NOTES");
    for (const auto& note : noteList) {
        pugi::xml_node n = root.append_child("Note");
        xml::PutText(n, "name", note->name);
        xml::PutText(n, "title", note->title);
        xml::PutText(n, "description", note->description);
    }
    return xml::Text(doc);
}

bool NM::SaveNoteStateList() const {
    return xml::WriteList(NoteStateListText(), FilePath());
}

void NM::AddNoteToList(const NoteStateData& note) {
    records::AddUnique(noteList, note);
}

void NM::AddNoteToList(const std::vector<NoteStateData>& notes) {
    for (const auto& n : notes)
        AddNoteToList(n);
}

}  // namespace game
