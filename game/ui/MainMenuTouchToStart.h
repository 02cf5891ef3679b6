#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "game/core/LocalizedTextObject.h"

namespace game {

class HudLocalization;
class LanguageChange;

// The title screen: checks the data with the menu hidden, loads the saved game so Continue can resume it,
// shows the entries that need a save or a finished game, applies the language, and once a key, button or
// touch comes after the prompt has risen, fades the main menu in.
class MainMenuTouchToStart : public engine::Component {
  public:
    float checkDelay = 2.f;
    float touchPromptSpeed = 0.5f;
    float touchPromptLevel = 0.f;  // a press counts once this exceeds 0.98
    float menuFadeSpeed = 0.5f;
    engine::Ref<engine::UILabel> statusLabel;
    LocalizedTextObject checkingDataText{"Checking Data...",     "Vérification des données...",
                                         "データの確認...",      "Проверка данных...",
                                         "Comprobando datos...", "检查数据...",
                                         "Daten prüfen..."};
    engine::Ref<engine::SceneObject> continueButton;
    engine::Ref<engine::SceneObject> continueButtonExtra;
    engine::Ref<engine::SceneObject> finishedOnlyObject1;
    engine::Ref<engine::SceneObject> finishedOnlyObject2;
    std::vector<engine::Ref<engine::SceneObject>> menuObjects;
    std::shared_ptr<engine::AudioClip> startSound;
    engine::Ref<engine::UICamera> uiCamera;
    uint32_t eventMask = 0xffffffffu;  // what the UI camera receives once the menu is in
    engine::Ref<engine::UIPanel> panel;
    engine::Ref<engine::SceneObject> firstSelected;
    engine::Ref<LanguageChange> languageChange;
    engine::Ref<HudLocalization> hudLocalization;

    bool isReady() const { return isReady_; }
    bool started() const { return started_; }

    void Start() override;
    void Update() override;

  private:
    void OnDataReady();
    engine::Routine CheckDataRoutine();
    engine::Routine StatusTextRoutine();
    void StartMenu();
    void SelectFirstForGamepad();

    bool isReady_ = false;
    bool started_ = false;
};

}  // namespace game
