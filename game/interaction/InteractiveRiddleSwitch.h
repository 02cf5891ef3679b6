#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/LocalizedTextObject.h"
#include "game/interaction/InteractivePoint.h"
#include "game/interaction/RiddleState.h"

namespace game {

class GameEventManager;
class InteractiveRiddle;
class InteractiveRiddleObject;

// One lever of a riddle. Using it flips every linked switch (itself among them when linked) and lets the
// riddle check its solution; a switch may allow uses from one state only, refuses while a linked object
// still moves, and once the riddle is solved only answers with a text. It sets itself up when its riddle
// is ready.
class InteractiveRiddleSwitch : public InteractivePoint<InteractiveRiddleSwitch> {
  public:
    InteractionAnimation interactionAnimation = InteractionAnimation::Standing;
    engine::Ref<InteractiveRiddle> riddle;
    RiddleState switchState = RiddleState::STATE_1;
    SwitchMode switchMode = SwitchMode::FREE;
    bool flashlightRequired = true;
    bool showBlockedWhileAnimating = false;
    LocalizedTextObject blockedSwitchText;
    LocalizedTextObject riddleSolvedText;
    std::shared_ptr<engine::AudioClip> switchSound;
    std::vector<engine::Ref<InteractiveRiddleObject>> riddleObjects;
    std::vector<engine::Ref<InteractiveRiddleObject>> pressObjects;
    std::vector<engine::Ref<InteractiveRiddleSwitch>> linkedSwitches;

    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<engine::Transform> interactionTarget;  // the switch's own transform
    engine::Ref<GameEventManager> gameEventManager;
    bool linkedObjectAnimating = false;
    bool busy = false;
    bool isReady = false;

    // What the riddle asks of the switch's objects.
    void PlaySolvedAnimation();
    bool IsRiddleObjectPlayingAnySolvingAnim() const;
    bool IsRiddleObjectPlayingAnyTransition() const;
    void FastforwardTransitionAnimations(RiddleState state);
    void PlayStateAnimationOnObjects();
    // Some full object of a linked switch is not idle.
    bool IsAnyLinkedObjectAnimating() const;
    bool ModeAllowsUse() const;

    // The shell's steps.
    bool Busy() const { return busy; }
    void Stay();
    void Interact(const std::string& itemName, const std::string& itemTitle);

    engine::Routine ToggleSequence();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnDataReady();
    bool RiddleSolved() const;
    void Show(const LocalizedTextObject& text);

    engine::Ref<InteractiveRiddle> waitingOn_;
};

}  // namespace game
