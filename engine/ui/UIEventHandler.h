#pragma once
#include "engine/math/Math.h"

namespace engine {

// Implemented by toolkit components that react to pointer, selection and navigation events. Game
// components get the same events as messages ("OnClick", "OnPress", "OnHover", "OnSelect", "OnDrag",
// "OnDragEnd") when they register handlers of those names.
class UIEventHandler {
  public:
    virtual ~UIEventHandler() = default;
    virtual void OnClick() {}
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
};

}  // namespace engine
