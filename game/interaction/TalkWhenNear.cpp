/*
 * Drives a speech bubble from trigger events and a polling routine. Entering starts the typewriter
 * and, the first time, WatchTyping, which looks for the end of the text and hands over to
 * FinishTalking. The flags isNear, isWatching and isDone are the only link between the events and
 * the routine.
 */
#include "game/interaction/TalkWhenNear.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/rendering/Billboard.h"
#include "game/ui/Typewriter.h"

namespace game {

REGISTER_COMPONENT(TalkWhenNear, .Field("faceCamera", &TalkWhenNear::faceCamera)
                                     .Field("enableBillboard", &TalkWhenNear::enableBillboard)
                                     .Field("hideWhenDone", &TalkWhenNear::hideWhenDone)
                                     .Field("hideDelay", &TalkWhenNear::hideDelay)
                                     .Field("hintRoot", &TalkWhenNear::hintRoot)
                                     .Field("bubbleRoot", &TalkWhenNear::bubbleRoot));

void TalkWhenNear::Start() {
    if (enableBillboard && hintRoot) {
        if (auto* billboard = hintRoot->gameObject().GetComponent<Billboard>()) billboard->SetEnabled(true);
    }
    typewriter = GetComponent<Typewriter>();
    if (!typewriter)
        engine::Log::Warning("TalkWhenNear: '" + name() + "' has no Typewriter to type its text");
    HideBubble();
}

void TalkWhenNear::OnTriggerEnter(engine::Collider&) {
    ShowBubble();
    HideHints();
    if (typewriter) typewriter->Write();
    isNear = true;
    // isWatching is never cleared, so one watcher at most is started. Leaving early keeps isNear
    // set, so the same loop goes on and also serves the next entry.
    if (!isWatching) {
        isWatching = true;
        StartRoutine(WatchTyping());
    }
}

void TalkWhenNear::OnTriggerStay(engine::Collider&) {
    if (!faceCamera || !bubbleRoot) return;
    if (engine::Camera* camera = engine::Camera::main()) bubbleRoot->LookAt(camera->transform().position());
}

void TalkWhenNear::OnTriggerExit(engine::Collider&) {
    HideBubble();
    // Once the text has been completed the hints must not come back, whereas an early exit offers
    // them again.
    if (!isDone) ShowHints();
    if (typewriter) typewriter->Stop();
}

// Switches renderers rather than objects, so the bubble's children stay active while invisible;
// the hints are deactivated as whole objects.
void TalkWhenNear::SetBubbleShown(bool shown) {
    if (!bubbleRoot) return;
    for (engine::Transform* child : bubbleRoot->children()) {
        if (auto* renderer = child->gameObject().GetComponent<engine::Renderer>())
            renderer->SetEnabled(shown);
    }
}

void TalkWhenNear::SetHintsShown(bool shown) {
    if (!hintRoot) return;
    for (engine::Transform* child : hintRoot->children())
        child->gameObject().SetActive(shown);
}

void TalkWhenNear::FinishTalking() {
    isDone = true;
    // Ends the loop in WatchTyping, which called this, after its current wait.
    isNear = false;
    if (hideWhenDone) StartRoutine(HideAfterDelay(hideDelay));
    HideHints();
}

engine::Routine TalkWhenNear::WatchTyping() {
    while (isNear) {
        if (!isDone && typewriter && typewriter->Completed()) FinishTalking();
        co_await engine::Seconds{0.1f};
    }
}

engine::Routine TalkWhenNear::HideAfterDelay(float seconds) {
    co_await engine::Seconds{seconds};
    HideBubble();
}

}  // namespace game
