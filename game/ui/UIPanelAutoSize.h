#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class UIPanel;
}  // namespace engine

namespace game {

// Gives the panel on its object the clip region (centre x, centre y, width, height) of the screen's aspect
// band, again whenever the aspect ratio changes by a tenth.
class UIPanelAutoSize : public engine::Component {
  public:
    engine::Vec4 clipRangeAbove17{0, 0, 300, 200};
    engine::Vec4 clipRangeAbove15{0, 0, 300, 200};
    engine::Vec4 clipRangeAbove14{0, 0, 300, 200};
    engine::Vec4 clipRangeAbove13{0, 0, 300, 200};
    engine::Vec4 clipRangeOther{0, 0, 300, 200};

    engine::Ref<engine::UIPanel> panel;
    engine::Ref<engine::Camera> mainCamera;
    int aspectKey = 0;

    void Update() override;
};

}  // namespace game
