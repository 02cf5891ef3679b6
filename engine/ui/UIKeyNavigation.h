#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICamera.h"

namespace engine {

// Makes its object an entry for up/down/left/right selection moves. Explicit neighbours win; otherwise the
// nearest entry within 45 degrees of the direction is chosen (Vertical and Horizontal limit the directions).
class UIKeyNavigation : public Component {
  public:
    enum class Constraint { None, Vertical, Horizontal, Explicit };
    Constraint constraint = Constraint::None;
    Ref<SceneObject> onUp, onDown, onLeft, onRight;
    bool startsSelected = false;

    // The entry to select from `from` in a direction; with nothing selected, the one that starts selected
    // (or the first entry).
    static SceneObject* Next(SceneObject* from, NavigateDirection dir);

    void OnEnable() override;
};

}  // namespace engine
