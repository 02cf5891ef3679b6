/*
 * Sets object lists active or inactive depending on whether the run counts as New Game Plus. Start
 * and OnEnable both lead to Request, each under its own flag, and Request waits for the data
 * manager because the answer comes from a saved key. OnDataReady then applies the matching pair of
 * lists.
 */
#include "game/interaction/NewGamePlusObjectSwitch.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "game/core/GameDataManager.h"
#include "game/interaction/InteractionActions.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(NewGamePlusObjectSwitch,
                   .Field("applyAtStart", &NewGamePlusObjectSwitch::applyAtStart)
                       .Field("applyWhenEnabled", &NewGamePlusObjectSwitch::applyWhenEnabled)
                       .Field("enableInNewGamePlus", &NewGamePlusObjectSwitch::enableInNewGamePlus)
                       .Field("disableInNewGamePlus", &NewGamePlusObjectSwitch::disableInNewGamePlus)
                       .Field("enableInNormalGame", &NewGamePlusObjectSwitch::enableInNormalGame)
                       .Field("disableInNormalGame", &NewGamePlusObjectSwitch::disableInNormalGame)
                       .Field("shineRenderers", &NewGamePlusObjectSwitch::shineRenderers));

void NewGamePlusObjectSwitch::Start() {
    if (applyAtStart) Request();
}

void NewGamePlusObjectSwitch::OnEnable() {
    // With both flags set, the first enabling and Start each make a request. Applying the switch
    // twice gives the same object states.
    if (applyWhenEnabled) Request();
}

void NewGamePlusObjectSwitch::Request() {
    ready_.OnDataManager(*this, &NewGamePlusObjectSwitch::OnDataReady);
}

void NewGamePlusObjectSwitch::OnDataReady() {
    ready_.Finish(*this, &NewGamePlusObjectSwitch::OnDataReady);
    ApplyNewGamePlusSwitch();
}

bool NewGamePlusObjectSwitch::IsNewGamePlus() {
    if (engine::Application::isEditor) return true;
    // The presence of the key decides, not its value. Without a data manager the run counts as a
    // normal game, so a direct caller should wait until the manager is ready.
    return GameDataManager::Ins && GameDataManager::Ins->HasKey(keys::kNewGamePlus);
}

void NewGamePlusObjectSwitch::ApplyNewGamePlusSwitch() {
    if (IsNewGamePlus()) {
        InteractionActions::SetActive(enableInNewGamePlus, true);
        InteractionActions::SetActive(disableInNewGamePlus, false);
        // The normal branch does not touch the highlight, so renderers keep whatever state they
        // had.
        InteractionActions::HighlightOn(shineRenderers);
    } else {
        InteractionActions::SetActive(enableInNormalGame, true);
        InteractionActions::SetActive(disableInNormalGame, false);
    }
}

}  // namespace game
