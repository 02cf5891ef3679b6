#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace game {

// The level's door singleton. It is ready once the player stands where the last room change put it: at once
// when no arrival door is named in the save, else when that door has placed the player.
class DoorManager : public engine::Component, public engine::Singleton<DoorManager> {
  public:
    // Raised each time isReady is set true; handlers remove themselves.
    static inline engine::Event<> OnReady;

    bool isReady() const { return isReady_; }
    void SetReady(bool value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

  private:
    void OnDataReady();

    bool isReady_ = false;
};

}  // namespace game
