#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/InteractionAnimation.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractivePoint.h"

namespace engine {
class Camera;
}

namespace game {

class GameEventManager;
class InteractivePairSwapObject;

// Objects in slots (tiles, books, figurines) that the player brings into an order by exchanging two at a
// time. Using the puzzle shows its interface instead of the scene; a tapped object slides out, a second one
// makes the two glide into each other's places, and the order is compared with the solution. The solved flag
// is the puzzle's entity record; a scene starting solved puts the objects straight into the solution order.
class InteractivePairSwap : public InteractivePoint<InteractivePairSwap> {
  public:
    static constexpr const char* kPlacedText = "Objects seems to be in place now, nothing more to do here.";

    InteractionAnimation interactionAnimation = InteractionAnimation::None;
    InteractionNoteData note;
    bool flashlightRequired = true;
    engine::Ref<engine::SceneObject> interfaceObject;
    std::vector<engine::Ref<InteractivePairSwapObject>> solutionOrder;
    std::vector<engine::Ref<InteractivePairSwapObject>> swapObjects;
    float pairSpeed = 6.f;
    std::shared_ptr<engine::AudioClip> openSound;
    std::shared_ptr<engine::AudioClip> swapSound;
    std::shared_ptr<engine::AudioClip> selectSound;
    std::shared_ptr<engine::AudioClip> unselectSound;
    std::shared_ptr<engine::AudioClip> solvedSound;
    std::string placedText = kPlacedText;
    std::vector<engine::Ref<engine::SceneObject>> objectsToEnable;
    std::vector<engine::Ref<engine::SceneObject>> objectsToDisable;
    engine::Ref<engine::SceneObject> spawnTarget;

    std::string entityName = "floor_area_room_entityName";
    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<engine::Transform> interactionTarget;  // the puzzle's own transform
    engine::Ref<GameEventManager> gameEventManager;
    std::vector<engine::Vec3> slotPositions;
    std::vector<int> currentIds;
    bool busy = false;
    bool interfaceOpen = false;
    bool solved = false;
    bool pairMoving = false;
    bool swapping = false;
    bool isReady = false;

    // The close button; ignored while a swap or its solving runs.
    void CloseInteraction();
    // An object has slid out: the swap with the other selected object starts.
    void SwapObjects(InteractivePairSwapObject& object);
    void PlaySelectSound();
    void PlayUnSelectSound();
    // Two or more objects are selected.
    bool AreMoreThanTwoObjectsSelected() const;
    bool IsAnyObjectMoving() const;
    bool IsAnyOtherObjectSelected(int id) const;
    bool IsSolved() const;
    void SetSolved(bool value);
    int GetState() const;
    void SetState(int value);

    // The shell's steps.
    bool Busy() const { return busy || interfaceOpen; }
    void Interact(const std::string& itemName, const std::string& itemTitle);

    engine::Routine SwapRoutine(engine::Ref<InteractivePairSwapObject> object);
    engine::Routine AlreadySolvedRoutine();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void OnDataReady();
    bool CheckSetUp();
    void PlaceInSolutionOrder();
    void Apply(bool isSolved);
    void Play(const std::shared_ptr<engine::AudioClip>& clip) const;
    void Show(const std::string& text) const;

    InteractionReady ready_;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::Transform> movingA_, movingB_;
    engine::Vec3 targetA_{}, targetB_{};
};

}  // namespace game
