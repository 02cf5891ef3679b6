#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// A full-screen video cut scene, played once per game. Other objects ask for it with TriggerTheCut and wait,
// frame by frame, until isMovieFinished holds.
class InteractiveCutVideo : public engine::Component {
  public:
    std::string entityName;  // the object's name, taken when created

    // Set by TriggerTheCut; the cut starts from its own step when its start mode allows it.
    bool calledFromOutside = false;
    // False from creation until the cut has ended or its video failed; set by the cut's own sequence.
    bool isMovieFinished = false;

    void TriggerTheCut() { calledFromOutside = true; }

    void Awake() override;
};

}  // namespace game
