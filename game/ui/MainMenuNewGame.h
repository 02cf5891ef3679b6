#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "game/core/LocalizedTextObject.h"

namespace game {

// A difficulty button of the main menu: asks, when a save would be lost (and first with the easy-mode notice
// on the easy button), then resets the saved game, stores the new game's difficulty (and New Game Plus) and
// loads the first level. The answers come back from the MessageBox on the same object to LoadTheScene.
class MainMenuNewGame : public engine::Component {
  public:
    std::string sceneName = "Type the scene name here.";
    float fadeWait = 1.f;
    bool resetSavedGame = true;  // false: only the memory is cleared
    bool newGamePlus = false;
    int difficulty = 3;  // 2 easy, 3 normal, 4 hard
    engine::Ref<engine::SceneObject> panelShownOnCancel;
    engine::Ref<engine::SceneObject> panelHiddenOnDialog;
    engine::Ref<engine::SceneObject> dialogFocus;
    LocalizedTextObject easyText{"EASY", "FACILE", "イージー", "ЛЕГКО", "FÁCIL", "简单", "LEICHT"};
    LocalizedTextObject easyModeText{
        "In easy mode, saving your progress is unlimited and you don't have to recharge your flashlight.\n\n"
        "Continue?",
        "En mode facile vous pourrez sauvegarder autant de fois que vous le désirerez et vous n'aurez pas à "
        "recharger votre lampe torche.\n\nContinuer?",
        "イージーモードでは、進度の保存を無制限に行えます。懐中電灯を充電する必要はありません。\n\n続けますか"
        "?",
        "Легкий уровень: безлимитные сохранения, вечный фонарик.\n\nПродолжить?",
        "En modo fácil, guardar el progreso es ilimitado y no tiene que recargar su linterna.\n\n¿Continuar?",
        "在简单模式中，可以无限次保存进度，且无需为手电筒充电。\n\n继续？",
        "Im leichten Modus ist das Speichern deiner Fortschritte unbegrenzt und ohne dass du deine "
        "Taschenlampe "
        "aufladen musst.\n\nFortsetzen?"};
    LocalizedTextObject newGameText{"NEW GAME",      "NOUVELLE PARTIE", "新しくゲームを始める", "НОВАЯ ИГРА",
                                    "NUEVA PARTIDA", "新游戏",          "NEUES SPIEL"};
    LocalizedTextObject newGamePlusText{"NEW GAME +",   "NOUVELLE PARTIE +", "新しくゲームを始める +",
                                        "НОВАЯ ИГРА+",  "NUEVA PARTIDA +",   "新游戏 +",
                                        "NEUES SPIEL +"};
    LocalizedTextObject progressLostText{"Current progress will be lost!\nAre you sure?",
                                         "La progression actuelle sera perdue!\nÊtes-vous sûr?",
                                         "現在の進行状況は失われます！\n本気ですか？",
                                         "Текущий прогресс будет потерян!\nТы уверен?",
                                         "¡El progreso actual se perderá!\n¿Estás seguro?",
                                         "目前的进度将会丢失！\n你确定？",
                                         "Der aktuelle Fortschritt geht verloren!\nBist du sicher?"};

    bool confirmed() const { return confirmed_; }
    bool isReady() const { return isReady_; }
    bool loading() const { return loading_; }

    // The easy button: the easy-mode notice first.
    void ShowDialog();
    // The answer of the box (a MessageResult: 0 Ok, 1 No, 2 Cancel), or Ok from a button directly.
    void LoadTheScene(int result);
    engine::Routine LoadProcess();
    // Resets the save files on disk and waits until they are reset.
    engine::Routine ResetProgress();

    void Start() override;

  private:
    void ShowMessage(const std::string& title, const std::string& text);

    bool confirmed_ = false;
    bool isReady_ = false;
    bool loading_ = false;
};

}  // namespace game
