#pragma once
#include "engine/core/Component.h"

namespace game {

// A video cut scene as the objects that start it see it: they call TriggerTheCut and then wait, frame by
// frame, until isMovieFinished holds. InteractiveCutVideo derives from it.
class VideoCut : public engine::Component {
  public:
    // Asks for the cut; it starts from its own step when its start mode allows it.
    void TriggerTheCut() { calledFromOutside = true; }
    // False from creation until the cut has ended, was found played, or its video failed.
    bool isMovieFinished() const { return movieFinished_; }

    bool calledFromOutside = false;

  protected:
    bool movieFinished_ = false;
};

}  // namespace game
