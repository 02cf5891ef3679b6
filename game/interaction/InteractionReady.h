#pragma once
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/util/ReadyChain.h"

namespace game {

// How an interactive object waits for the managers before it sets itself up. Without a data manager its
// object is switched off; otherwise its ready handler runs at once when the manager it waits for is ready,
// else once when that manager's ready event is raised. Starting again while it waits subscribes nothing more.
//
//   void Start() override { ready_.OnEventManager(*this, &Foo::OnDataReady); }
//   void OnDataReady() { ready_.Finish(*this, &Foo::OnDataReady); ...; isReady = true; }
class InteractionReady {
  public:
    template <class T>
    void OnEventManager(T& owner, void (T::*onDataReady)()) {
        const bool ready = GameEventManager::Ins && GameEventManager::Ins->isReady();
        Begin(owner, ready, GameEventManager::OnReady, onDataReady);
    }
    template <class T>
    void OnDataManager(T& owner, void (T::*onDataReady)()) {
        const bool ready = GameDataManager::Ins && GameDataManager::Ins->IsReady();
        Begin(owner, ready, GameDataManager::OnReady, onDataReady);
    }
    // The ready handler's first step: it leaves the event it waited on, so it runs once.
    template <class T>
    void Finish(T& owner, void (T::*onDataReady)()) {
        if (pending_) pending_->Remove(&owner, onDataReady);
        pending_ = nullptr;
    }
    bool waiting() const { return pending_ != nullptr; }

    // The polling form: resumes on the first frame the event hub exists and is ready.
    static engine::Routine WaitForEventManager();

  private:
    template <class T>
    void Begin(T& owner, bool ready, engine::Event<>& onReady, void (T::*onDataReady)()) {
        if (pending_) return;
        const bool hasData = GameDataManager::Ins.get() != nullptr;
        if (hasData && !ready) pending_ = &onReady;
        StartWhenReady(owner, hasData, ready, onReady, onDataReady);
    }

    engine::Event<>* pending_ = nullptr;
};

}  // namespace game
