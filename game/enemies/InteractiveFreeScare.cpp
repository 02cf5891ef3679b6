/*
 * Arms and fires a scare around a prop that it spawns itself. Trigger events, an interaction or
 * the SpawnMe message arm it when the spawn conditions pass; Update then tests distance, sight and
 * light at intervals and starts ScareSequence once they hold. isReady opens Update after SetUp,
 * isArmed holds one pending scare, and isBusy keeps Update from starting another while a sequence
 * runs. With playOnce, a solved flag stored under the object's name keeps the scare from firing
 * again.
 */
#include "game/enemies/InteractiveFreeScare.h"

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/ObjectTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/VideoCut.h"
#include "game/enemies/InteractiveFreeScareObject.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionActions.h"
#include "game/player/FlashlightBehavior.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/player/PlayerWeapons.h"
#include "game/util/ReadyChain.h"

namespace game {

REGISTER_COMPONENT(InteractiveFreeScare,
                   .Field("interactionAnimation", &InteractiveFreeScare::interactionAnimation)
                       .Field("spawnProp", &InteractiveFreeScare::spawnProp)
                       .Field("spawnPoint", &InteractiveFreeScare::spawnPoint)
                       .Field("triggerMode", &InteractiveFreeScare::triggerMode)
                       .Field("note", &InteractiveFreeScare::note)
                       .Field("conditionsFailTexts", &InteractiveFreeScare::conditionsFailTexts)
                       .Field("scareDelay", &InteractiveFreeScare::scareDelay)
                       .Field("playOnce", &InteractiveFreeScare::playOnce)
                       .Field("needsFlashlight", &InteractiveFreeScare::needsFlashlight)
                       .Field("freeScareThePlayer", &InteractiveFreeScare::freeScareThePlayer)
                       .Field("maxDistance", &InteractiveFreeScare::maxDistance)
                       .Field("mustBeSeen", &InteractiveFreeScare::mustBeSeen)
                       .Field("mustBeLit", &InteractiveFreeScare::mustBeLit)
                       .Field("spawnChance", &InteractiveFreeScare::spawnChance)
                       .Field("maxPlayerHealth", &InteractiveFreeScare::maxPlayerHealth)
                       .With(ConditionSet::SpawnFields<InteractiveFreeScare>)
                       .Field("cutVideo", &InteractiveFreeScare::cutVideo)
                       .Message("SpawnMe", &InteractiveFreeScare::SpawnMe));

void InteractiveFreeScare::Awake() {
    // The name is the key for the solved state, so renaming the object cuts it off from a state
    // stored earlier.
    entityName = gameObject().name;
    if (!GetComponent<engine::AudioSource>())
        InteractionActions::PrepareAudioSource(gameObject().AddComponent<engine::AudioSource>());
    // SetUp dereferences spawnProp without a test, so an object without a template is switched off
    // here.
    if (!spawnProp) {
        engine::Log::Warning("InteractiveFreeScare on '" + gameObject().name +
                             "' has no spawn prop template. Deactivating its object!");
        gameObject().SetActive(false);
    }
}

void InteractiveFreeScare::OnEnable() {
    // Enabling the object again must not run SetUp twice, which would spawn a second prop.
    if (setUpStarted_) return;
    setUpStarted_ = true;
    const bool statesReady = PlayerStates::Ins && PlayerStates::Ins->isReady();
    StartWhenReady(*this, GameDataManager::Ins.get() != nullptr, statesReady, PlayerStates::OnReady,
                   &InteractiveFreeScare::SetUp);
}

void InteractiveFreeScare::SetUp() {
    // Unsubscribing first keeps a later OnReady from running SetUp again.
    PlayerStates::OnReady.Remove(this, &InteractiveFreeScare::SetUp);
    interactionTarget = &transform();
    playerInteractionTransform = InteractionTrigger::FindPlayerInteractionTransform(world());
    gameEventManager = GameEventManager::Ins;
    if (engine::Camera* camera = engine::Camera::main()) cameraTrans = &camera->transform();
    if (engine::SceneObject* player = world().FindWithTag("Player"))
        playerHealth = player->GetComponent<PlayerHealth>();
    flashlight = FlashlightBehavior::Ins;
    if (PlayerWeapons::Ins) flashlightTrans = PlayerWeapons::Ins->flashlightTrans;

    engine::Transform& at = spawnPoint ? *spawnPoint : transform();
    propObject = &spawnProp->Instantiate(world(), at.position(), at.rotation());
    propObject->SendMessage("PlayIdleAnimation", 1.f);

    EntityStateHelper::GetOrCreateEntityState(entityName);
    // The prop is spawned before this test, so a scare that has already fired still shows its
    // prop. Returning here leaves isReady false, so Update and Open stay shut.
    if (IsSolved()) {
        // Already fired in this game: the prop jumps to its last fright pose.
        if (playOnce && propObject) propObject->SendMessage("PlayFreeScareAnimation", 100.f);
        SwitchOff();
        return;
    }
    isReady = true;
}

// Clearing isReady blocks both the prompt and Update, even if a late SpawnMe sets isArmed again.
void InteractiveFreeScare::SwitchOff() {
    isReady = false;
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    SetEnabled(false);
}

bool InteractiveFreeScare::IsSolved() const {
    return EntityStateHelper::IsSolved(entityName);
}

void InteractiveFreeScare::SetSolved(bool value) {
    EntityStateHelper::SetSolved(entityName, value);
}

bool InteractiveFreeScare::CheckSpawnConditions() const {
    // Without a PlayerHealth the energy is passed as empty rather than as 0, which would read as a
    // player with no health left.
    const auto energy = playerHealth ? std::optional<int>(playerHealth->energy) : std::nullopt;
    return SpawnConditionsPass({spawnChance, maxPlayerHealth, energy, true});
}

// Arming sets a flag and counts nothing: three calls before the scare fires still give one scare.
// A failed call leaves an earlier arming in place.
void InteractiveFreeScare::SpawnMe() {
    if (CheckSpawnConditions())
        isArmed = true;
    else if (triggerMode == FreeScareTrigger::OnInteract)
        StartRoutine(ConditionsFailedSequence());
}

void InteractiveFreeScare::OnTriggerEnter(engine::Collider& other) {
    if (!InteractionTrigger::IsPlayer(other)) return;
    if (triggerMode == FreeScareTrigger::OnEnter) SpawnMe();
    InteractivePoint::OnTriggerEnter(other);
}

void InteractiveFreeScare::OnTriggerExit(engine::Collider& other) {
    if (!InteractionTrigger::IsPlayer(other)) return;
    // Leaving the trigger only arms the scare; the player must still be within maxDistance, when
    // that is set, for it to fire.
    if (triggerMode == FreeScareTrigger::OnExit) SpawnMe();
    InteractivePoint::OnTriggerExit(other);
}

void InteractiveFreeScare::Interact(const std::string&, const std::string&) {
    // The flashlight is required only on this path; trigger events and the SpawnMe message arm the
    // scare without it.
    if (InteractionActions::FlashlightNeeded(needsFlashlight))
        StartRoutine(InteractionActions::FlashlightNeededRoutine(*this, isBusy));
    else
        SpawnMe();
}

engine::Routine InteractiveFreeScare::ConditionsFailedSequence() {
    isBusy = true;
    // The message and the wait for a press start a frame later, so the press that began the
    // interaction belongs to an earlier frame.
    co_await engine::NextFrame();
    if (!conditionsFailTexts.empty()) {
        // The pick is used as an index without a bounds test, so Range has to leave out its upper
        // bound: three texts give 0, 1 or 2.
        const auto pick =
            static_cast<size_t>(engine::Random::Range(0, static_cast<int>(conditionsFailTexts.size())));
        if (gameEventManager)
            gameEventManager->DisplayInteractMessage(conditionsFailTexts[pick].LocalizedText(), false);
        co_await InteractInput::WaitForInteractPress();
        co_await engine::NextFrame();
        if (gameEventManager) gameEventManager->ClearInteractMessage(false);
    }
    isBusy = false;
}

// Near enough and, when asked, seen by the camera or lit by the flashlight (both when both are asked).
bool InteractiveFreeScare::ReadyToFire() const {
    // Update tests propObject before it calls this, so the reference is used directly here.
    const engine::Vec3 prop = propObject->transform().position();
    const engine::Vec3 pivot =
        playerInteractionTransform ? playerInteractionTransform->position() : transform().position();
    // Comparing squares avoids a root: with maxDistance 5 the limit is 25, and a prop 3 across and
    // 4 along from the pivot gives exactly 25 and still passes.
    if (maxDistance > 0.f && engine::SqrMagnitude(prop - pivot) > maxDistance * maxDistance) return false;
    // Only the angle from the camera's forward counts, not what stands between: 29 degrees off
    // passes, 30 does not. Without a camera a scare that must be seen stays armed and waits.
    const bool seen = mustBeSeen && cameraTrans &&
                      engine::Angle(cameraTrans->forward(), prop - cameraTrans->position()) < kSightAngle;
    // The direction runs from the player's interaction point to the prop, and is compared with
    // where the flashlight points.
    const bool lit = mustBeLit && flashlight && flashlight->IsOn() && flashlightTrans &&
                     engine::Angle(flashlightTrans->forward(), prop - pivot) < kSightAngle;
    return (!mustBeSeen || seen) && (!mustBeLit || lit);
}

void InteractiveFreeScare::Update() {
    // A running scare is let finish: a scare armed meanwhile fires after it.
    if (!isReady || !isArmed || isBusy || !propObject) return;
    // The timer runs only while a scare is armed and nothing is busy. With frames of 0.04 s it
    // goes from 0.1 to 0.06, 0.02 and -0.02, and the fourth frame makes the next test.
    if (nextCheck > 0.f) {
        nextCheck -= engine::Time::deltaTime;
        return;
    }
    nextCheck = kCheckInterval;
    if (!ReadyToFire()) return;
    // Disarming before the routine starts lets a SpawnMe during the scare arm the next one without
    // this one wiping it out.
    isArmed = false;
    StartRoutine(ScareSequence());
}

engine::Routine InteractiveFreeScare::ScareSequence() {
    isBusy = true;
    // Distance, sight and light are not tested again after the delay: once started, the scare
    // plays even if the player turns away.
    co_await engine::Seconds{scareDelay};
    engine::Log::Info("Free scare " + gameObject().name + ": fired");
    // The flag is stored before the effects and the video, so the scare counts as fired even if
    // the wait below never ends. Repeating scares are not recorded.
    if (playOnce) SetSolved(true);
    InteractionActions::AddNote(gameObject(), note);
    if (freeScareThePlayer && playerHealth) playerHealth->FreeScareThePlayer();
    if (propObject) {
        propObject->SendMessage("PlayFreeScareAnimation", 1.f);
        if (auto* prop = propObject->GetComponent<InteractiveFreeScareObject>())
            InteractionActions::PlayOnce(gameObject(), prop->freeScareSound);
        propObject->SendMessage("PlayFreeScareSounds");
    }
    // The routine holds its own reference, so the wait follows the cut it started even if cutVideo
    // is changed meanwhile.
    if (engine::Ref<VideoCut> cut = cutVideo) {
        cut->TriggerTheCut();
        // A cut that is switched off or gone cannot end, so it is not waited for.
        co_await engine::Until{
            [cut] { return !cut || !cut->isActiveAndEnabled() || cut->isMovieFinished(); }};
    }
    // A one-time scare leaves isBusy set, since SwitchOff ends its work; a repeating one clears it
    // so Update can test again.
    if (playOnce)
        SwitchOff();
    else
        isBusy = false;
}

}  // namespace game
