#include "game/cutscenes/InteractiveCutVideo.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

REGISTER_COMPONENT(InteractiveCutVideo, .Message("TriggerTheCut", &InteractiveCutVideo::TriggerTheCut));

void InteractiveCutVideo::Awake() {
    entityName = gameObject().name;
    isMovieFinished = false;
}

}  // namespace game
