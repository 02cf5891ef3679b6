#pragma once
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/UICamera.h"

namespace engine {

// Routes pointer, touch and key input to the widgets and keeps the hover, selection and control scheme.
// Input from the input module is read at the start of each frame; tests and other routes may call the
// Pointer/Navigate/Submit entry points directly. Uses no game time, so it works at any time scale.
class UISystem : public WorldSystem {
  public:
    enum class Phase { Down, Move, Up, Cancel };
    static UISystem& Current();

    void BeginFrame(World& w) override;
    int order() const override { return -50; }  // after the input is sampled

    // A pointer (finger id, or -1 - button for the mouse) at a screen point.
    void Pointer(int id, Phase phase, const Vec2& screenPoint, ControlScheme scheme);
    void Hover(const Vec2& screenPoint);
    void Navigate(NavigateDirection dir);
    void Submit();  // a click on the selected object

    SceneObject* hovered() const { return hovered_.get(); }
    SceneObject* selected() const { return selected_.get(); }
    void SetHovered(SceneObject* obj);
    void SetSelected(SceneObject* obj);
    ControlScheme scheme = ControlScheme::Mouse;
    Vec2 lastPosition{0, 0};
    float dragThreshold = 5.f;        // pixels, mouse
    float touchDragThreshold = 40.f;  // pixels, touch

  private:
    struct Press {
        Ref<SceneObject> object;
        Vec2 start{0, 0}, last{0, 0};
        bool dragging = false;
    };
    std::map<int, Press> presses_;
    Ref<SceneObject> hovered_;
    Ref<SceneObject> selected_;
    Vec2 mouseLast_{0, 0};
    long frame_ = -1;
};

}  // namespace engine
