#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;
enum class ControlScheme { Mouse, Touch, Controller };
enum class NavigateDirection { Up, Down, Left, Right };

// The toolkit's event camera: the layers whose widgets receive events, and the global pointer state
// (hovered and selected object, control scheme), kept per world by the UI system.
class UICamera : public Component {
  public:
    uint32_t eventReceiverMask = LayerMask::Everything;
    bool useMouse = true;
    bool useTouch = true;
    bool useKeyboard = true;

    static SceneObject* hoveredObject();
    static void SetHoveredObject(SceneObject* obj);  // sends OnHover(false) / OnHover(true)
    static SceneObject* selectedObject();
    static void SetSelectedObject(SceneObject* obj);  // sends OnSelect(false) / OnSelect(true)
    static ControlScheme currentScheme();
    static void SetCurrentScheme(ControlScheme scheme);
    // Last pointer position in UI space (origin at the screen centre).
    static Vec2 lastEventPosition();

    // Delivers a toolkit event to the object: its toolkit components, then its registered message handlers.
    static void Notify(SceneObject* obj, const std::string& event, const std::any& arg = {});
    // The topmost receiving widget object under a screen point, or null.
    static SceneObject* Raycast(const Vec2& screenPoint);
    // Screen pixels (bottom-left origin) to UI space and back.
    static Vec2 ScreenToUI(const Vec2& screenPoint);
    static Vec2 UIToScreen(const Vec2& uiPoint);
};

}  // namespace engine
