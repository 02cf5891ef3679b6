#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

// Lays its direct children out in cells, in sibling order: child i goes to column i % maxPerLine and row
// i / maxPerLine (0 = one line), rows going down.
class UIGrid : public Component {
  public:
    enum class Arrangement { Horizontal, Vertical };
    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200.f;
    float cellHeight = 200.f;
    int maxPerLine = 0;
    bool hideInactive = true;
    bool repositionNow = false;  // lay out at the next update

    void Reposition();
    void Start() override { Reposition(); }
    void Update() override;
};

// Lays its direct children out in a table of `columns` (0 = one row): each column is as wide and each row
// as tall as its largest widget, plus padding; children are centred in their cells.
class UITable : public Component {
  public:
    int columns = 0;
    Vec2 padding{0, 0};
    bool hideInactive = true;
    bool repositionNow = false;

    void Reposition();
    void Start() override { Reposition(); }
    void Update() override;
};

}  // namespace engine
