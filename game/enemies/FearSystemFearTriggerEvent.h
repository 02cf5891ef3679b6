#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/interaction/InteractionReady.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Transform;
}  // namespace engine

namespace game {

class PlayerStates;
struct EntityStateData;

// A one-time fright tied to a frightening object: while the event runs, a looping drone grows louder and
// higher as the player approaches the object; near enough and looking at it, the drone stops, a stinger
// plays and the player may be scared. The entity store remembers it under "<root>_<name>" so that it never
// fires again.
class FearSystemFearTriggerEvent : public engine::Component {
  public:
    static constexpr float kMaxUpdateRate = 30.f;

    bool rememberTriggered = true;
    bool scarePlayer = false;
    bool onlyRise = false;
    engine::Ref<engine::Transform> fearObject;
    std::shared_ptr<engine::AudioClip> droneSound;
    std::shared_ptr<engine::AudioClip> stingerSound;
    float triggerDistance = 0.1f;
    float triggerAngle = 45.f;
    float minVolume = 0.5f, maxVolume = 1.f;
    float minPitch = 0.5f, maxPitch = 1.f;
    float updateRate = 30.f;  // recomputations a second, in (0, 30]
    std::vector<int> preQuestIDs;
    std::vector<int> preQuestStates;  // 0 or 1 each; as long as preQuestIDs

    // Run-time values.
    float distanceToFearObject = 0.f;
    float startDistance = 0.f;  // where the ramp starts; at 0 or less the drone stays at its lowest
    float playerAngle = 0.f;
    float currentVolume = 0.f;
    float currentPitch = 0.f;
    // The ramp and the firing run only while this is set; nothing in the game sets it yet.
    bool isEventRunning = false;

    const std::string& entityName() const { return entityName_; }
    bool isReady() const { return isReady_; }
    bool isPlayerInside() const { return isPlayerInside_; }

    bool IsEventAlreadyTriggered() const;
    void SetSolved(bool value);
    void SetState(int value);
    bool GetSolved() const;
    int GetState() const;
    void StartDroneSounds();
    void StopDroneSounds();
    void StartStingerSounds();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void SetUp();
    engine::Routine RegisterEntity();
    void Fire();
    void Ramp();

    std::string entityName_ = "floor_area_room_fearEvent_Name";
    engine::Ref<engine::AudioSource> source;
    engine::Ref<PlayerStates> playerStates;
    engine::Ref<engine::Transform> playerTrans;
    std::shared_ptr<EntityStateData> entity;
    engine::Vec3 toFearObject{0.f};
    float nextUpdate = 0.f;
    bool isPlayerInside_ = false;
    bool isReady_ = false;
    bool setUpStarted_ = false;
    InteractionReady ready_;
};

}  // namespace game
