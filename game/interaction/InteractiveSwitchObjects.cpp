/*
 * Turns a set of conditions on difficulty, solved entities, items, spawners, chance and player
 * energy into one of two object arrangements. Start waits for the data manager; OnDataReady then
 * replays a stored outcome and arms the switch or evaluates it at once. Trigger events pass
 * through OnTrigger and outside requests through OnDemandSwitch, and both end in Evaluate.
 * Evaluate starts the success or failure routine and, as the save flags say, writes the outcome to
 * the shared entity record. That record is what a later load reads back and what Spent checks.
 */
#include "game/interaction/InteractiveSwitchObjects.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "game/core/ConditionSet.h"
#include "game/core/EM.h"
#include "game/interaction/EntityStateHelper.h"
#include "game/interaction/InteractionActions.h"
#include "game/interaction/InteractionTrigger.h"
#include "game/player/PlayerHealth.h"

namespace game {

REGISTER_COMPONENT(InteractiveSwitchObjects,
                   .Field("switchTrigger", &InteractiveSwitchObjects::switchTrigger)
                       .Field("saveState", &InteractiveSwitchObjects::saveState)
                       .Field("saveFailure", &InteractiveSwitchObjects::saveFailure)
                       .Field("onlyOnce", &InteractiveSwitchObjects::onlyOnce)
                       .Field("note", &InteractiveSwitchObjects::note)
                       .Field("switchDelay", &InteractiveSwitchObjects::switchDelay)
                       .Field("enableOnSuccess", &InteractiveSwitchObjects::enableOnSuccess)
                       .Field("disableOnSuccess", &InteractiveSwitchObjects::disableOnSuccess)
                       .Field("enableOnFailure", &InteractiveSwitchObjects::enableOnFailure)
                       .Field("disableOnFailure", &InteractiveSwitchObjects::disableOnFailure)
                       .Field("shineRenderers", &InteractiveSwitchObjects::shineRenderers)
                       .Field("difficulties", &InteractiveSwitchObjects::difficulties)
                       .Field("spawnChance", &InteractiveSwitchObjects::spawnChance)
                       .Field("maxPlayerHealth", &InteractiveSwitchObjects::maxPlayerHealth)
                       .Field("solvedEntities", &InteractiveSwitchObjects::solvedEntities)
                       .Field("unsolvedEntities", &InteractiveSwitchObjects::unsolvedEntities)
                       .Field("requiredItems", &InteractiveSwitchObjects::requiredItems)
                       .Field("forbiddenItems", &InteractiveSwitchObjects::forbiddenItems)
                       .Field("pickedItemSpawners", &InteractiveSwitchObjects::pickedItemSpawners)
                       .Field("unpickedItemSpawners", &InteractiveSwitchObjects::unpickedItemSpawners)
                       .Field("killedEnemySpawners", &InteractiveSwitchObjects::killedEnemySpawners)
                       .Field("aliveEnemySpawners", &InteractiveSwitchObjects::aliveEnemySpawners)
                       .Message("OnDemandSwitch", &InteractiveSwitchObjects::OnDemandSwitch));

void InteractiveSwitchObjects::Awake() {
    // The object's name is the key of the stored entity, so renaming the object makes it look up a
    // different record.
    entityName = gameObject().name;
}

void InteractiveSwitchObjects::Start() {
    ready_.OnDataManager(*this, &InteractiveSwitchObjects::OnDataReady);
}

void InteractiveSwitchObjects::OnDataReady() {
    ready_.Finish(*this, &InteractiveSwitchObjects::OnDataReady);
    if (saveState || saveFailure) {
        // The entity is fetched only when one of the save flags is set. Otherwise it stays null
        // here, GetEntityState reads 0, and Spent is false even with onlyOnce.
        entity = EntityStateHelper::GetOrCreateEntityState(entityName);
        const int stored = GetEntityState();
        if (stored == 2) {
            // A replay goes through the same routine as a fresh success, so switchDelay applies
            // again after loading. With onlyOnce the lists are left alone and just the highlight
            // goes off.
            if (!onlyOnce) StartRoutine(SwitchRoutine());
            InteractionActions::HighlightOff(shineRenderers);
        } else if (stored == 1 && saveFailure && !onlyOnce) {
            StartRoutine(FailRoutine());
        }
        // Leaves before the switch is armed. For example, onlyOnce with stored 2 keeps isReady
        // false, so trigger events do nothing; without onlyOnce the code goes on and an ON_START
        // switch is evaluated afresh after its replay.
        if (onlyOnce && (stored == 2 || (stored == 1 && saveFailure))) return;
    }
    switch (switchTrigger) {
        case SwitchTrigger::ON_START:
            Evaluate();
            break;
        case SwitchTrigger::ON_ENTER:
        case SwitchTrigger::ON_EXIT:
            isReady = true;
            break;
        case SwitchTrigger::ON_REQUEST:
            // Unarmed for trigger events; OnDemandSwitch does not look at isReady, so requests
            // still work.
            isReady = false;
            break;
    }
}

void InteractiveSwitchObjects::OnTriggerEnter(engine::Collider& other) {
    if (InteractionTrigger::IsPlayer(other)) OnTrigger(SwitchTrigger::ON_ENTER);
}

void InteractiveSwitchObjects::OnTriggerExit(engine::Collider& other) {
    if (InteractionTrigger::IsPlayer(other)) OnTrigger(SwitchTrigger::ON_EXIT);
}

void InteractiveSwitchObjects::OnTrigger(SwitchTrigger kind) {
    // isReady is false until OnDataReady has armed the switch, and again after a success. A
    // failure leaves it armed, so the player can try again, unless onlyOnce is set and the failure
    // was stored as 1.
    if (Spent() || !isReady || switchTrigger != kind) return;
    Evaluate();
}

int InteractiveSwitchObjects::GetEntityState() const {
    return entity ? entity->state : 0;
}

bool InteractiveSwitchObjects::Spent() const {
    return onlyOnce && GetEntityState() >= 1;
}

void InteractiveSwitchObjects::OnDemandSwitch() {
    // A request can arrive before OnDataReady has fetched the entity. Without it Spent would read
    // 0 and miss an outcome stored earlier.
    if ((saveState || saveFailure) && !entity) entity = EntityStateHelper::GetOrCreateEntityState(entityName);
    if (Spent()) return;
    Evaluate();
}

void InteractiveSwitchObjects::Evaluate() {
    if (CheckSpawnConditions()) {
        // The routine waits out switchDelay on its own, so the outcome below is stored without
        // waiting for the objects to change.
        StartRoutine(SwitchRoutine());
        // Either flag is enough to store a success, while a failure needs saveFailure.
        if (saveState || saveFailure) SetSolved(true);
        InteractionActions::AddNote(gameObject(), note);
        isReady = false;
        return;
    }
    StartRoutine(FailRoutine());
    if (saveFailure) SetSolved(false);
}

bool InteractiveSwitchObjects::CheckSpawnConditions() const {
    ConditionSet names;
    names.difficulties = difficulties;
    names.entitiesSolved = solvedEntities;
    names.entitiesNotSolved = unsolvedEntities;
    names.itemsInInventory = requiredItems;
    names.itemsNotInInventory = forbiddenItems;
    names.spawnersCleared = pickedItemSpawners;
    names.spawnersNotCleared = unpickedItemSpawners;
    names.otherSpawnersCleared = killedEnemySpawners;
    names.otherSpawnersNotCleared = aliveEnemySpawners;
    // Without a player health component the energy is passed as empty rather than as 0, which
    // would read as a dead player.
    const auto energy = PlayerHealth::Ins ? std::optional<int>(PlayerHealth::Ins->energy) : std::nullopt;
    return names.SpawnConditionsPass({spawnChance, maxPlayerHealth, energy, true});
}

void InteractiveSwitchObjects::SetSolved(bool value) {
    // The highlight goes off for a failure as well, and before the null check, so it does not
    // depend on an entity.
    InteractionActions::HighlightOff(shineRenderers);
    if (!entity) return;
    entity->state = value ? 2 : 1;
    entity->solved = value;
}

engine::Routine InteractiveSwitchObjects::SwitchRoutine() {
    // Enabling comes before disabling, here and in FailRoutine, so an object named in both lists
    // ends up inactive.
    co_await engine::Seconds{switchDelay};
    InteractionActions::SetActive(enableOnSuccess, true);
    InteractionActions::SetActive(disableOnSuccess, false);
}

engine::Routine InteractiveSwitchObjects::FailRoutine() {
    co_await engine::Seconds{switchDelay};
    InteractionActions::SetActive(enableOnFailure, true);
    InteractionActions::SetActive(disableOnFailure, false);
}

}  // namespace game
