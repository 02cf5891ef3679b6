/*
 * Runs a save point that normally costs a disk item, while the easy game saves without one.
 * Interact first collects a disk still lying at the station, then StationRoutine shows the picture
 * and either opens the save question or explains why not. The box's answer comes back through
 * SaveTheGame, which cancels or starts SaveSequenceRoutine. isBusy and pictureObject span this
 * whole chain, so each way out has to clear both.
 */
#include "game/interaction/InteractiveSaveStation.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/AchievementsManager.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/IM.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/SpawnItem.h"
#include "game/ui/MessageBox.h"
#include "game/util/PreferenceKeys.h"

namespace game {

// The answer to the save question arrives under the message name registered here. If that name no
// longer matched, the station would stay busy with its picture up.
REGISTER_COMPONENT(InteractiveSaveStation,
                   .Field("interactionAnimation", &InteractiveSaveStation::interactionAnimation)
                       .Field("saveItemName", &InteractiveSaveStation::saveItemName)
                       .Field("workingText", &InteractiveSaveStation::workingText)
                       .Field("insertDiskText", &InteractiveSaveStation::insertDiskText)
                       .Field("saveQuestionTitle", &InteractiveSaveStation::saveQuestionTitle)
                       .Field("saveQuestionText", &InteractiveSaveStation::saveQuestionText)
                       .Field("itemSpawner", &InteractiveSaveStation::itemSpawner)
                       .Field("stationPicture", &InteractiveSaveStation::stationPicture)
                       .Field("interactSound", &InteractiveSaveStation::interactSound)
                       .Field("itemUseSound", &InteractiveSaveStation::itemUseSound)
                       .Field("savingSound", &InteractiveSaveStation::savingSound)
                       .Field("cancelSound", &InteractiveSaveStation::cancelSound)
                       .Field("messageBox", &InteractiveSaveStation::messageBox)
                       .Message("SaveTheGame", &InteractiveSaveStation::SaveTheGame));

namespace {

// The texts go by position: English, French, Japanese, Russian, Spanish, Chinese, German. The
// builders below keep the same order, and a swapped pair would show the wrong language without an
// error.
LocalizedTextObject WorkingText() {
    return LocalizedTextObject(
        R"(This computer works! I can use it to record information.)",
        R"(Cet ordinateur fonctionne ! Je peux l'utiliser pour enregistrer des informations.)",
        R"(このパソコンは動く！重要な情報を記録するのに使える。)",
        R"(Этот компьютер работает. Я могу сохранить на нем нужную информацию.)",
        R"(Esta computadora funciona! Puedo usarla para guardar información.)",
        R"(这台电脑可以用！我可以用它来记录信息。)",
        R"(Dieser Computer funktioniert! Ich kann damit Informationen speichern.)");
}
// The bracket tags around the disk's name belong to the text and have to survive in each
// translation; StationRoutine puts the same pair around an item title.
LocalizedTextObject InsertDiskText() {
    return LocalizedTextObject(
        R"(C:\QTHOLLOW\C017> To save your progress, insert a [339966]floppy disk[-].)",
        R"(C:\QTHOLLOW\C017> Pour sauvegarder, insérez une [339966]disquette[-])",
        R"(C:\QTHOLLOW\C017> 進行状況を保存するには、[339966]フロッピーディスク[-]を挿入します。)",
        R"(C:\QTHOLLOW\C017 > Для сохранения вставьте[339966]дискету[-].)",
        R"(C:\QTHOLLOW\C017>Para guardar tu progreso, inserte un [339966]disquete[-].)",
        R"(C:\QTHOLLOW\C017> 欲保存您的进度，请插入一张[339966]软盘[-]。)",
        R"(C:\QTHOLLOW\C017> [339966]Diskette[-] einlegen, um Fortschritt zu speichern.)");
}
LocalizedTextObject SaveQuestionTitleText() {
    return LocalizedTextObject(R"(Save your progress?)", R"(Voulez-vous sauvegarder ?)",
                               R"(あなたの進行状況を保存しますか)", R"(Сохраниться?)",
                               R"(Guardar su progreso?)", R"(是否保存您的进度)", R"(Fortschritt speichern?)");
}
LocalizedTextObject WritingText() {
    return LocalizedTextObject(
        R"(Writing data, please wait...)", R"(Écriture des données, veuillez patienter...)",
        R"(データを書き込んでいます、しばらくお待ちください...)",
        R"(Идет запись данных, пожалуйста, подождите...)", R"(Escribiendo datos, por favor espere...)",
        R"(写入数据中，请稍等...)", R"(Daten werden geschrieben, bitte warten...)");
}
LocalizedTextObject SavedText() {
    return LocalizedTextObject(
        R"(Progress successfully saved.)", R"(La progression a été enregistrée avec succès.)",
        R"(進行状況が保存されました。)", R"(Прогресс успешно сохранен.)", R"(Progreso guardado con éxito.)",
        R"(进度已成功保存。)", R"(Der Fortschritt wurde erfolgreich gespeichert.)");
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as an empty one matches everywhere and
// the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

constexpr int kPictureSize = 1375;

}  // namespace

// The texts set here are the starting values of registered fields. saveQuestionText gets none and
// has to be filled in through its field.
InteractiveSaveStation::InteractiveSaveStation()
    : InteractivePoint(InteractionTrigger::Form::AcceptsItems),
      workingText(WorkingText()),
      insertDiskText(InsertDiskText()),
      saveQuestionTitle(SaveQuestionTitleText()) {}

void InteractiveSaveStation::Start() {
    ready_.OnDataManager(*this, &InteractiveSaveStation::OnDataReady);
}

void InteractiveSaveStation::OnDataReady() {
    ready_.Finish(*this, &InteractiveSaveStation::OnDataReady);
    gameEventManager = GameEventManager::Ins;
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    interactionTarget = &transform();
    // A station without its box or the GUI camera switches itself off and never becomes ready; its disk
    // stays an ordinary pick-up.
    if (!AttachMessageBox()) {
        SetEnabled(false);
        return;
    }
    // The easy game needs no disk, so the spawner is dropped and Interact goes straight to
    // StationRoutine. Otherwise the station takes over the pick-up and triggers it itself in
    // TakeDiskRoutine.
    if (EasyGame())
        itemSpawner = nullptr;
    else if (itemSpawner)
        itemSpawner->SetPickupHandling(true);
    isReady = true;
}

// Hangs the question box under the GUI camera. False means that the box or the camera is absent,
// and the caller then disables the station.
bool InteractiveSaveStation::AttachMessageBox() {
    if (!messageBox) {
        engine::Log::Warning("Please provide a MessageBox component! Disabling component!");
        return false;
    }
    engine::SceneObject* gui = world().FindWithTag("CameraGUI");
    if (!gui) {
        engine::Log::Warning(
            "Your scene must contain a GUI camera tagged with CameraGUI! Disabling component!");
        return false;
    }
    auto& box = messageBox->transform();
    box.SetParent(&gui->transform(), false);
    // The local values are reset after the parenting, so the box sits exactly at the camera's
    // origin wherever the scene had placed it.
    box.SetLocalPosition({0.f, 0.f, 0.f});
    box.SetLocalRotation(engine::Identity());
    box.SetLocalScale({1.f, 1.f, 1.f});
    return true;
}

// Without a data manager the game does not count as easy, so a disk is asked for.
bool InteractiveSaveStation::EasyGame() const {
    return GameDataManager::Ins && GameDataManager::Ins->gameDifficulty == 2;
}

// A null spawner means an easy game, a station without a disk of its own, or a disk already taken;
// in these cases there is nothing to pick up first.
void InteractiveSaveStation::Interact(const std::string& itemName, const std::string& itemTitle) {
    if (!itemSpawner || itemSpawner->IsItemNull())
        StartRoutine(StationRoutine(itemName, itemTitle));
    else
        StartRoutine(TakeDiskRoutine(itemName, itemTitle));
}

// The names are taken by value because the routine outlives the call that started it; references
// could dangle after the first wait. Interact has already checked that itemSpawner is set.
engine::Routine InteractiveSaveStation::TakeDiskRoutine(std::string itemName, std::string itemTitle) {
    isBusy = true;
    itemSpawner->ForceItemPickUp();
    // The pick-up removes the spawn point with its item.
    co_await engine::Until{[this] { return !itemSpawner || itemSpawner->IsItemNull(); }};
    // The names are those of the original use. A disk just picked up is therefore not inserted by
    // itself: with an empty itemName the player is still told to insert one.
    StartRoutine(StationRoutine(itemName, itemTitle));
}

// Ends in one of two ways: with the save question open and the station still busy, or with a
// message, after which the station is released. An item name means that the player used an item on
// the station.
engine::Routine InteractiveSaveStation::StationRoutine(std::string itemName, std::string itemTitle) {
    isBusy = true;
    co_await engine::Seconds{0.f};
    PlayOnce(interactSound);
    auto* hub = gameEventManager.get();
    // Without an item the station first introduces itself and waits for a press; after that the
    // easy game gets the question and the others the request for a disk.
    if (itemName.empty()) {
        if (hub) hub->DisplayInteractMessage(workingText.LocalizedText(), false);
        co_await engine::RealSeconds{0.5f};
        co_await InteractInput::WaitForInteractPress();
        co_await engine::Seconds{0.f};
    }
    ShowStationPicture();
    // Fetched again because the manager may have gone during the waits above.
    hub = gameEventManager.get();
    std::string message;
    if (!itemName.empty()) {
        PlayOnce(itemUseSound);
        // The name alone is not enough: the disk must still be in the inventory, since SaveTheGame
        // takes one away. A disk that is not left there falls through to the item error below.
        if (itemName == saveItemName && IM::Ins && IM::Ins->IsItemLeftOnInventoryByName(saveItemName)) {
            if (hub) hub->DisplayInteractMessage("", false);
            ShowSaveQuestion();
            co_return;  // busy until the answer
        }
        // This way out skips the end of the routine, so it clears the busy flag and the picture
        // itself. No message was shown on this path, so there is none to clear.
        if (!IM::Ins || !IM::Ins->GetItemInDataBaseByName(itemName)) {
            engine::Log::Warning(
                "Warning: The item you are trying to use doesn't exist in the database, please check the "
                "itemDataBase name in the DynamicHudItem. No action tanken!");
            isBusy = false;
            RemovePictures();
            co_return;
        }
        // The item's title goes into the general error text: "[item] is no use" with the title Key
        // becomes "[339966]Key[-] is no use".
        if (hub)
            message = ReplaceAll(hub->GetInteractiveItemUseError(), "[item]", "[339966]" + itemTitle + "[-]");
    } else if (EasyGame()) {
        if (hub) hub->DisplayInteractMessage("", false);
        ShowSaveQuestion();
        co_return;
    } else {
        message = insertDiskText.LocalizedText();
    }
    // A wrong item and a missing disk share this ending: the message stands until the press, then
    // message, busy flag and picture go.
    if (hub) hub->DisplayInteractMessage(message, false);
    co_await InteractInput::WaitForInteractPress();
    co_await engine::Seconds{0.f};
    if (auto* h = gameEventManager.get()) h->ClearInteractMessage(false);
    isBusy = false;
    RemovePictures();
}

void InteractiveSaveStation::ShowSaveQuestion() {
    if (!messageBox) return;
    messageBox->Show(saveQuestionTitle.LocalizedText(),
                     ReplaceAll(saveQuestionText.LocalizedText(), "\\n", "\n"), MessageType::Info,
                     ButtonLayout::Group3, true);
}

// Takes the box's answer: 0 saves, another value cancels. Cancelling undoes what StationRoutine
// left open and touches neither the disk nor the save counter.
void InteractiveSaveStation::SaveTheGame(int result) {
    auto* hub = gameEventManager.get();
    if (result != 0) {
        PlayOnce(cancelSound);
        if (hub) hub->StartInteractionCoolDown();
        if (hub) hub->ClearInteractMessage(false);
        if (messageBox) messageBox->Hide();
        isBusy = false;
        RemovePictures();
        if (hub) hub->StartInteractionCoolDown();
        return;
    }
    // Remembers whether a disk was really taken, because a failed save must give back exactly that
    // one. In the easy game it stays false, so no free disk appears.
    diskTaken_ = !EasyGame() && IM::Ins;
    if (diskTaken_) IM::Ins->RemoveInventoryItemQuantity(saveItemName, 1);
    StartRoutine(SaveSequenceRoutine());
}

engine::Routine InteractiveSaveStation::SaveSequenceRoutine() {
    const LocalizedTextObject writing = WritingText();
    const LocalizedTextObject saved = SavedText();
    if (AchievementsManager::Ins) AchievementsManager::Ins->FailAchievement(kNeverSaveChallenge);
    // The old counter is noted before it is raised. A key that held 3 can then be set back to 3,
    // while one that did not exist is deleted and not left behind as 0.
    const bool counted = GameDataManager::Ins && GameDataManager::Ins->HasKey(keys::kSavesCounter);
    const int savesBefore = counted ? GameDataManager::Ins->GetInt(keys::kSavesCounter) : 0;
    InteractionActions::CountForRanking(keys::kSavesCounter);
    co_await engine::RealSeconds{0.1f};
    if (auto* hub = gameEventManager.get()) hub->DisplayInteractMessage(writing.LocalizedText(), false);
    // The writing message stays up as long as the sound lasts: a 2 s clip holds it for about 2.05
    // s before the save runs, no clip for only 0.05 s.
    if (savingSound) {
        PlayOnce(savingSound);
        co_await engine::RealSeconds{savingSound->length()};
    }
    co_await engine::RealSeconds{0.05f};
    // Without a data manager this is false as well, and the sequence takes the same path as a
    // failed write.
    const bool written = GameDataManager::Ins && GameDataManager::Ins->SaveGameplayObjectsToDisk();
    if (!written) {
        // The disk and the count are given back, and no success is shown.
        engine::Log::Warning(GameDataManager::Ins && GameDataManager::Ins->lastSaveUnfinished()
                                 ? "The game was saved only in part; the next start finishes the save."
                                 : "The game could not be saved; nothing was written.");
        if (diskTaken_ && IM::Ins) IM::Ins->AddInventoryItemQuantity(saveItemName, 1);
        if (auto* data = GameDataManager::Ins.get()) {
            if (counted)
                data->SetInt(keys::kSavesCounter, savesBefore);
            else
                data->DeleteKey(keys::kSavesCounter);
        }
    }
    // Reset after success and failure alike, so a later save does not return a disk that belonged
    // to this one.
    diskTaken_ = false;
    if (auto* hub = gameEventManager.get()) hub->DisplayInteractMessage("", false);
    co_await engine::RealSeconds{0.5f};
    // A failed save shows no text here and waits for no press; the station just closes.
    if (written) {
        if (auto* hub = gameEventManager.get()) hub->DisplayInteractMessage(saved.LocalizedText(), false);
        co_await engine::RealSeconds{0.3f};
        co_await InteractInput::WaitForInteractPress();
    }
    // Both outcomes end here. The box is hidden and the station released last, so no new use can
    // start while the save is running.
    if (auto* hub = gameEventManager.get()) hub->ClearInteractMessage(false);
    if (messageBox) messageBox->Hide();
    isBusy = false;
    RemovePictures();
}

// Must be paired with RemovePictures: pictureObject is the one reference kept, and a second call
// would lose hold of the first picture. A station without a picture creates nothing.
void InteractiveSaveStation::ShowStationPicture() {
    if (!stationPicture) return;
    pictureObject = &InteractionActions::CreatePicture(world(), gameObject().name + "_InfoGUItex",
                                                       stationPicture, kPictureSize);
}

// Clearing the pointer makes repeated calls harmless, such as the one from OnDestroy after a
// finished use.
void InteractiveSaveStation::RemovePictures() {
    if (pictureObject) world().Destroy(*pictureObject);
    pictureObject = nullptr;
}

void InteractiveSaveStation::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    InteractionActions::PlayOnce(gameObject(), clip);
}

// ---- Trigger ----

// Turning away offers nothing new: the last prompt stands until the player leaves.
void InteractiveSaveStation::Stay() {
    if (IsPlayerFacing()) StayPrompt(true, true, interactionAnimation, interactionTarget.get());
}

// The picture is an object of its own in the world, so a station destroyed in mid-use has to take
// it along.
void InteractiveSaveStation::OnDestroy() {
    RemovePictures();
}

}  // namespace game
