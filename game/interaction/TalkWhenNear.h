#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class Typewriter;

// A speech bubble over an object: whatever enters its trigger shows the bubble, hides the hints and has the
// object's typewriter type its text; once the text is typed the hints stay hidden for good and the bubble
// hides a little later. Leaving early hides the bubble, stops the typing and shows the hints again.
class TalkWhenNear : public engine::Component {
  public:
    bool faceCamera = true;
    bool enableBillboard = true;
    bool hideWhenDone = true;
    float hideDelay = 1.5f;                     // seconds of game time
    engine::Ref<engine::Transform> hintRoot;    // its direct children are the hints
    engine::Ref<engine::Transform> bubbleRoot;  // the renderers of its direct children are the bubble

    engine::Ref<Typewriter> typewriter;
    bool isWatching = false;
    bool isDone = false;
    bool isNear = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void ShowBubble() { SetBubbleShown(true); }
    void HideBubble() { SetBubbleShown(false); }
    void ShowHints() { SetHintsShown(true); }
    void HideHints() { SetHintsShown(false); }
    void SetBubbleShown(bool shown);
    void SetHintsShown(bool shown);
    void FinishTalking();
    engine::Routine WatchTyping();
    engine::Routine HideAfterDelay(float seconds);
};

}  // namespace game
