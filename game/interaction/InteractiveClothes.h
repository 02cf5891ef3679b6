#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/LocalizedTextObject.h"
#include "game/interaction/InteractivePoint.h"
#include "game/player/PlayerClothes.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class GameEventManager;

// A point where the player changes outfit behind a fade to black: its outfit, or back to the one worn before
// when its outfit is already worn. Optional texts before and after, achievements on every use.
class InteractiveClothes : public InteractivePoint<InteractiveClothes> {
  public:
    ZavuClothes clothes = ZavuClothes::Hospital;
    InteractionAnimation interactionAnimation = InteractionAnimation::Standing;
    std::shared_ptr<engine::AudioClip> defaultOutfitSound;  // when the new outfit is Inspector
    std::shared_ptr<engine::AudioClip> otherOutfitSound;
    LocalizedTextObject textBefore;
    LocalizedTextObject textAfter;
    std::vector<AchievementData> achievementsToUpdate;
    std::vector<AchievementData> achievementsToFail;

    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<engine::Transform> interactionTarget;
    engine::Ref<GameEventManager> gameEventManager;
    bool isBusy = false;
    bool isReady = false;
    engine::Ref<PlayerClothes> playerClothes;
    engine::Ref<engine::AudioSource> audioSource;

    engine::Routine ChangeClothesSequence();
    void Interact(const std::string& itemName, const std::string& itemTitle);

    void Start() override;

  private:
    void ShowText(const std::string& text);
    engine::Routine ShowTextUntilPress(std::string text);
};

}  // namespace game
