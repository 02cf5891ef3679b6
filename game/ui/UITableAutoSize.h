#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class UITable;
}  // namespace engine

namespace game {

// Gives the table on its object the column count of the screen's aspect band, again whenever the aspect
// ratio changes by a tenth.
class UITableAutoSize : public engine::Component {
  public:
    int columnsAbove17 = 0;
    int columnsAbove15 = 0;
    int columnsAbove14 = 0;
    int columnsAbove13 = 0;
    int columnsOther = 0;

    engine::Ref<engine::UITable> table;
    engine::Ref<engine::Camera> mainCamera;
    int aspectKey = 0;

    void Update() override;
};

}  // namespace game
