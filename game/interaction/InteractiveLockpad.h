#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/InteractionAnimation.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractivePoint.h"

namespace engine {
class Renderer;
}

namespace game {

// A code panel (a keypad, a safe dial). Using it hides the scene behind the pad's interface; each button
// press slides one value into a buffer as long as the code, and the buffer equal to the code solves the pad:
// its sound, the object lists, the shine off and "SpawnMe" to its spawn target. The buffer starts as zeros,
// so a code that starts with zeros opens in fewer presses. The solved flag is the pad's entity record.
class InteractiveLockpad : public InteractivePoint<InteractiveLockpad> {
  public:
    InteractionAnimation interactionAnimation = InteractionAnimation::Standing;
    InteractionNoteData note;
    bool flashlightRequired = true;
    engine::Ref<engine::SceneObject> spawnTarget;
    engine::Ref<engine::SceneObject> interfaceObject;
    std::vector<int> solutionCode;
    std::shared_ptr<engine::AudioClip> openSound;
    std::shared_ptr<engine::AudioClip> solvedSound;
    std::vector<engine::Ref<engine::SceneObject>> objectsToEnable;
    std::vector<engine::Ref<engine::SceneObject>> objectsToDisable;
    std::vector<engine::Ref<engine::Renderer>> shineRenderers;

    std::string entityName = "floor_area_room_entityName";
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<engine::Transform> interactionTarget;  // the pad's own transform
    std::vector<int> enteredDigits;
    uint32_t savedCullingMask = 0;
    bool busy = false;
    bool interfaceOpen = false;
    bool solved = false;
    bool isReady = false;

    // One value into the buffer (the digit buttons).
    void UpdateSolution(int digit);
    // Closes the interface (the close button).
    void CloseInteraction();
    bool IsSolved() const;
    void SetSolved(bool value);
    int GetState() const;
    void SetState(int value);

    // The shell's steps: the press opens the pad, or asks for the flashlight.
    void Interact(const std::string& itemName, const std::string& itemTitle);
    bool Busy() const { return busy || interfaceOpen; }

    void Awake() override;
    void Start() override;

  private:
    void OnDataReady();
    bool CheckSetUp();
    void StartInteraction();
    void ApplySolved();

    InteractionReady ready_;
    engine::Ref<engine::Transform> guiCamera_;
};

}  // namespace game
