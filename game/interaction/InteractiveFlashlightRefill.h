#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/texture/Texture.h"
#include "game/core/InteractionAnimation.h"
#include "game/core/LocalizedTextObject.h"
#include "game/interaction/InteractionReady.h"
#include "game/interaction/InteractivePoint.h"

namespace engine {
class SceneObject;
class Transform;
class UITexture;
}  // namespace engine

namespace game {

class GameEventManager;

// A point where the player recharges the flashlight's battery, as often as wanted: a message, an optional
// picture and a sound. On the easy game, whose flashlight never drains, it hides an object of the level's.
class InteractiveFlashlightRefill : public InteractivePoint<InteractiveFlashlightRefill> {
  public:
    InteractionAnimation interactionAnimation = InteractionAnimation::Standing;
    int rechargeAmount = 100;  // added to the battery, which holds at most 100
    LocalizedTextObject rechargedText{"Flashlight recharged.",
                                      "Lampe torche rechargée.",
                                      "懐中電灯の電池が充電されたわ。",
                                      "Фонарь полностью заряжен.",
                                      "Linterna recargada.",
                                      "手电筒电源已恢复。",
                                      "Taschenlampe ist wieder aufgeladen."};
    std::shared_ptr<engine::Texture> infoTexture;
    std::shared_ptr<engine::AudioClip> rechargeSound;
    engine::Ref<engine::SceneObject> refillObject;  // switched off on the easy game

    engine::Ref<engine::Transform> playerInteractionTransform;
    engine::Ref<engine::Transform> interactionTarget;
    engine::Ref<GameEventManager> gameEventManager;
    bool isBusy = false;
    bool isReady = false;
    engine::Ref<engine::SceneObject> infoTextureObject;
    engine::Ref<engine::UITexture> infoTextureWidget;

    engine::Routine RechargeSequence();
    void Interact(const std::string& itemName, const std::string& itemTitle);
    void ShowInfoTexture();
    void HideInfoTexture();

    void Start() override;

  private:
    void OnDataReady();

    InteractionReady ready_;
};

}  // namespace game
