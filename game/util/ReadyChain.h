#pragma once
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace game {

// The ready protocol at a component's first frame: without a data manager its object is switched off;
// otherwise the handler runs at once when the manager it waits for is ready, else when that manager's ready
// event is raised (the handler removes itself).
template <class T>
void StartWhenReady(T& owner, bool hasDataManager, bool managerReady, engine::Event<>& onReady,
                    void (T::*handler)()) {
    if (!hasDataManager) {
        owner.gameObject().SetActive(false);
        return;
    }
    if (managerReady)
        (owner.*handler)();
    else
        onReady.Add(&owner, handler);
}

}  // namespace game
