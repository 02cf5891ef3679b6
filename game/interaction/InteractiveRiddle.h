#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/core/EM.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/RiddleState.h"

namespace engine {
class Renderer;
}

namespace game {

class VideoCut;
class InteractiveRiddleObject;
class InteractiveRiddleSwitch;

// A puzzle of switches that must stand in given states. Each use of a switch re-checks the solution; the
// solving plays the switches' solved clips, keeps the riddle solved in its entity record, may spawn and play
// a cut scene, then opens the way (its own objects to the second state, the object lists) and reports
// achievements. A riddle solved in the save shows the solved look at once when the scene starts. Each riddle
// raises its own ready event, which its switches wait for.
class InteractiveRiddle : public engine::Component {
  public:
    InteractionNoteData note;
    bool solved = false;
    std::vector<engine::Ref<InteractiveRiddleSwitch>> riddleSwitchs;
    std::vector<RiddleState> riddleSolutionStates;
    std::vector<engine::Ref<InteractiveRiddleObject>> riddleObjects;
    std::vector<engine::Ref<engine::SceneObject>> objectsToEnable;
    std::vector<engine::Ref<engine::SceneObject>> objectsToDisable;
    engine::Ref<VideoCut> cutToPlay;
    engine::Ref<engine::SceneObject> spawnTarget;
    std::vector<AchievementData> achievementsToComplete;
    std::vector<AchievementData> achievementsToFail;
    std::vector<engine::Ref<engine::Renderer>> shineRenderers;
    std::vector<engine::Ref<engine::Renderer>> extraShineRenderers;

    std::string entityName = "area_floor_room_interactiveEntityName_number";
    std::shared_ptr<EntityStateData> entity;
    bool checking = false;

    // Raised once, when the riddle has read its record.
    engine::Event<> OnReady;
    bool isReady() const { return isReady_; }

    // A switch changed states.
    void UpdateSolution();

    engine::Routine RiddleSolvedRoutine();

    void Start() override;

  private:
    void OnDataReady();
    void SetReady();
    void OpenTheWay();

    InteractionReady ready_;
    bool isReady_ = false;
};

}  // namespace game
