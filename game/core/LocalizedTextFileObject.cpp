/*
 * Turns the game language, or the device language without a data manager, into a slot and returns
 * that slot's file by reference, so the result must not outlive the object it came from.
 */
#include "game/core/LocalizedTextFileObject.h"

#include "game/core/GameDataManager.h"

namespace game {

const std::shared_ptr<engine::TextAsset>& LocalizedTextFileObject::FileOf(int languageIndex) const {
    return LanguageSlot(*this, languageIndex).textFile;
}

const std::shared_ptr<engine::TextAsset>& LocalizedTextFileObject::LocalizedTextFile() const {
    if (!GameDataManager::Ins) return LocalizedTextFileSystemLanguage();
    return FileOf(GameDataManager::Ins->gameLanguage);
}

const std::shared_ptr<engine::TextAsset>& LocalizedTextFileObject::LocalizedTextFileSystemLanguage() const {
    return FileOf(GameDataManager::GetSystemLanguage());
}

}  // namespace game
