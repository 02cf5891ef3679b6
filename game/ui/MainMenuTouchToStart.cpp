/*
 * Takes the title screen from its touch prompt to the open main menu. Once the data manager is
 * ready, a routine looks for a save, sets up the entries that depend on it and applies the
 * language, then sets isReady_. Until then Update ignores input; afterwards a key press starts the
 * menu, and Update fades the panel in. When the fade is done, the camera gets its event mask and
 * the component disables itself.
 */
#include "game/ui/MainMenuTouchToStart.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/core/GameDataManager.h"
#include "game/ui/HudLocalization.h"
#include "game/ui/LanguageChange.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/ObjectList.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(MainMenuTouchToStart,
                   .Field("checkDelay", &MainMenuTouchToStart::checkDelay)
                       .Field("touchPromptSpeed", &MainMenuTouchToStart::touchPromptSpeed)
                       .Field("touchPromptLevel", &MainMenuTouchToStart::touchPromptLevel)
                       .Field("menuFadeSpeed", &MainMenuTouchToStart::menuFadeSpeed)
                       .Field("statusLabel", &MainMenuTouchToStart::statusLabel)
                       .Field("checkingDataText", &MainMenuTouchToStart::checkingDataText)
                       .Field("continueButton", &MainMenuTouchToStart::continueButton)
                       .Field("continueButtonExtra", &MainMenuTouchToStart::continueButtonExtra)
                       .Field("finishedOnlyObject1", &MainMenuTouchToStart::finishedOnlyObject1)
                       .Field("finishedOnlyObject2", &MainMenuTouchToStart::finishedOnlyObject2)
                       .Field("menuObjects", &MainMenuTouchToStart::menuObjects)
                       .Field("startSound", &MainMenuTouchToStart::startSound)
                       .Field("uiCamera", &MainMenuTouchToStart::uiCamera)
                       .Field("eventMask", &MainMenuTouchToStart::eventMask)
                       .Field("panel", &MainMenuTouchToStart::panel)
                       .Field("firstSelected", &MainMenuTouchToStart::firstSelected)
                       .Field("languageChange", &MainMenuTouchToStart::languageChange)
                       .Field("hudLocalization", &MainMenuTouchToStart::hudLocalization));

namespace {

// Used for the log text only. Its order has to match the language numbers, as in
// LanguageChange::FlagOf: 4 gives "Spanish", and a number out of range, such as 9, gives
// "English".
const char* LanguageName(int language) {
    static constexpr std::array<const char*, 7> names = {"English", "French",  "Japanese", "Russian",
                                                         "Spanish", "Chinese", "German"};
    return language >= 0 && language < int(names.size()) ? names[size_t(language)] : names[0];
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Without a data manager the whole object is switched off. A manager that is already ready is
// handled at once; otherwise OnDataReady waits for the event.
void MainMenuTouchToStart::Start() {
    if (!GameDataManager::Ins) {
        gameObject().SetActive(false);
        return;
    }
    if (GameDataManager::Ins->IsReady())
        OnDataReady();
    else
        GameDataManager::OnReady.Add(this, &MainMenuTouchToStart::OnDataReady);
}

void MainMenuTouchToStart::OnDataReady() {
    // Unsubscribing first keeps a later OnReady from starting the check a second time. When Start
    // calls this directly, there is no subscription to remove.
    GameDataManager::OnReady.Remove(this, &MainMenuTouchToStart::OnDataReady);
    StartRoutine(CheckDataRoutine());
}

engine::Routine MainMenuTouchToStart::CheckDataRoutine() {
    // The menu's objects are hidden before the wait, so they do not show behind the prompt;
    // StartMenu brings them back.
    SetObjectsActive(menuObjects, false);
    co_await engine::Seconds{checkDelay};
    // The manager is fetched after the wait, since it may have gone in the meantime. Without it
    // the routine ends before isReady_ is set, and the prompt does not react.
    GameDataManager* data = GameDataManager::Ins.get();
    if (!data) co_return;
    const bool saved = data->DataExistOnDisk();
    if (saved)
        data->LoadGameplayObjectsFromDisk();
    else
        engine::Log::Info("Disabling Continue button, no save data was found.");
    // The entries for a finished game depend on the global preferences, not on the save, and in
    // the editor they are shown in any case.
    const bool finished = GlobalDataPreferences::HasKey(keys::kFinished) || engine::Application::isEditor;
    SetActive(finishedOnlyObject1, finished);
    SetActive(finishedOnlyObject2, finished);
    SetActive(continueButton, saved);
    SetActive(continueButtonExtra, saved);
    // A stored language is applied to the manager, the texts and the flag button. Without one the
    // device's language is stored in the manager, and Translate(true) writes the device-language
    // texts without touching the flag.
    if (GlobalDataPreferences::HasKey(keys::kGameLanguage)) {
        const int language = GlobalDataPreferences::GetInt(keys::kGameLanguage);
        data->SetGameLanguage(language);
        if (hudLocalization) hudLocalization->Translate(false);
        if (languageChange) languageChange->ChangeTheLanguage(language);
        engine::Log::Info(std::string("Game language changed to: ") + LanguageName(language));
    } else {
        data->SetGameLanguage(GameDataManager::GetSystemLanguage());
        if (hudLocalization) hudLocalization->Translate(true);
    }
    // Set last, so that no key press can open the menu before its entries and language are
    // settled.
    isReady_ = true;
}

void MainMenuTouchToStart::Update() {
    if (!isReady_) return;
    const float dt = engine::Time::deltaTime;
    // The level acts as a short delay before input counts: from 0 at a speed of 2, it passes 0.98
    // after about half a second. It goes on rising after that and is not capped here.
    touchPromptLevel += dt * touchPromptSpeed;
    if (!started_ && touchPromptLevel > 0.98f && engine::Input::anyKeyDown()) {
        started_ = true;
        StartMenu();
        // Comes after StartMenu, so the object to be hovered can already be active.
        SelectFirstForGamepad();
    }
    if (!started_) return;
    float alpha = 1.f;
    if (panel) {
        // The cap makes alpha reach exactly 1, which the test below relies on. From 0.005 at a
        // speed of 2 the fade takes about half a second; without a panel alpha is 1 from the
        // start, and the menu opens in the same frame.
        panel->alpha = std::min(1.f, panel->alpha + dt * menuFadeSpeed);
        alpha = panel->alpha;
    }
    if (alpha >= 1.f) {
        // The mask is assigned only when the panel is fully visible. Disabling the component then
        // ends the polling.
        if (uiCamera) uiCamera->eventReceiverMask = eventMask;
        SetEnabled(false);
    }
}

void MainMenuTouchToStart::StartMenu() {
    StartRoutine(StatusTextRoutine());
    if (startSound) engine::AudioSource::PlayClipAtPoint(startSound, transform().position());
    if (auto* label = GetComponent<engine::UILabel>()) label->SetEnabled(false);
    // The panel is made almost transparent before the menu's objects are switched on, so they fade
    // in instead of appearing at full strength.
    if (panel) panel->alpha = 0.005f;
    SetObjectsActive(menuObjects, true);
}

engine::Routine MainMenuTouchToStart::StatusTextRoutine() {
    if (statusLabel) statusLabel->text = checkingDataText.LocalizedText();
    // The status text stays for one second; the delay is fixed and does not follow the progress of
    // any check.
    co_await engine::Seconds{1.f};
    if (statusLabel) statusLabel->text.clear();
}

// Sets the hover only under the controller scheme, so a mouse or touch player starts with no entry
// highlighted from here.
void MainMenuTouchToStart::SelectFirstForGamepad() {
    if (engine::UICamera::currentScheme() == engine::ControlScheme::Controller)
        engine::UICamera::SetHoveredObject(firstSelected.get());
}

}  // namespace game
