/*
 * Tracks whether one required item has been used and creates the object that its use leaves in the
 * scene. Init binds the item to its store record, Solve marks that record, and both end in PlugIn
 * when the item counts as used and a prefab is set. Init must come first, since Solve relies on
 * the name, record and parent it keeps.
 */
#include "game/interaction/InteractiveEntityItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/EM.h"
#include "game/core/VideoCut.h"
#include "game/interaction/EntityStateHelper.h"

namespace game {

void InteractiveEntityItem::Reflect(engine::FieldList<InteractiveEntityItem>& f) {
    f.Field("itemDatabaseName", &InteractiveEntityItem::itemDatabaseName)
        .Field("itemMessagesSuccessLocalized", &InteractiveEntityItem::itemMessagesSuccessLocalized)
        .Field("itemSuccessSound", &InteractiveEntityItem::itemSuccessSound)
        .Field("itemPrefabToPlugIn", &InteractiveEntityItem::itemPrefabToPlugIn)
        .Field("itemParentToAttach", &InteractiveEntityItem::itemParentToAttach)
        .Field("interactiveCutToLaunch", &InteractiveEntityItem::interactiveCutToLaunch);
}

void InteractiveEntityItem::Init(const std::string& name, engine::SceneObject* parent) {
    parentTransform_ = parent;
    entityName_ = name;
    isSolved_ = false;
    // Read before the next call, which makes a missing record: afterwards a new entity could not
    // be told from a known one.
    const bool known = EM::Ins && EM::Ins->GetEntityByName(name);
    entityState_ = EntityStateHelper::GetOrCreateEntityState(name);
    if (!known || !entityState_) return;
    if (entityState_->solved && itemPrefabToPlugIn) PlugIn();
}

bool InteractiveEntityItem::IsSolved() const {
    return entityState_ && entityState_->solved;
}

void InteractiveEntityItem::Solve() {
    // A name the store does not know only brings a warning; the steps below still run.
    if (!EM::Ins || !EM::Ins->SetEntitySolvedByName(entityName_, true))
        engine::Log::Warning(entityName_ + " entity not found in Database!");
    isSolved_ = true;
    if (entityState_) entityState_->solved = true;
    if (itemPrefabToPlugIn) PlugIn();
}

// Both callers have checked the prefab, which is used here without a test.
void InteractiveEntityItem::PlugIn() {
    engine::SceneObject* parent = itemParentToAttach ? itemParentToAttach.get() : parentTransform_.get();
    if (!parent) return;
    auto& instance = itemPrefabToPlugIn->Instantiate(parent->world());
    instance.transform().SetParent(&parent->transform(), true);
}

}  // namespace game
