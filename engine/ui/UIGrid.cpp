/*
 * Positions the children of a grid or table by writing their local x and y. Both components
 * collect the children through LaidOut and lay them out in Reposition, which runs at start, on a
 * direct call, or from Update when repositionNow is set. The grid uses fixed cell sizes, while the
 * table first measures the children's widgets.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// Keeps sibling order. The test is on the child's own active flag, so children still count while a
// parent above them is inactive.
static std::vector<Transform*> LaidOut(const Transform& t, bool hideInactive) {
    std::vector<Transform*> out;
    for (Transform* c : t.children())
        if (!hideInactive || c->gameObject().activeSelf()) out.push_back(c);
    return out;
}

void UIGrid::Reposition() {
    int i = 0;
    for (Transform* c : LaidOut(transform(), hideInactive)) {
        int line = maxPerLine > 0 ? i / maxPerLine : 0;
        int cell = maxPerLine > 0 ? i % maxPerLine : i;
        Vec3 p = c->localPosition();
        if (arrangement == Arrangement::Horizontal)
            p = {float(cell) * cellWidth, -float(line) * cellHeight, p.z};
        else
            p = {float(line) * cellWidth, -float(cell) * cellHeight, p.z};
        c->SetLocalPosition(p);
        ++i;
    }
    // A direct call also clears a pending request, so the next Update does not lay out again.
    repositionNow = false;
}

void UIGrid::Update() {
    if (repositionNow) Reposition();
}

void UITable::Reposition() {
    auto cells = LaidOut(transform(), hideInactive);
    // At least 1 even without children, because the divisions and remainders below use it.
    const int cols = columns > 0 ? columns : std::max<int>(1, int(cells.size()));
    // Rounds up: 5 cells in 2 columns give (5 + 1) / 2 = 3 rows.
    const int rows = (int(cells.size()) + cols - 1) / cols;
    std::vector<float> widths(size_t(cols), 0.f), heights(size_t(std::max(rows, 1)), 0.f);
    auto sizeOf = [](Transform* t) {
        UIWidget* w = t->gameObject().GetComponent<UIWidget>();
        // A child without a widget has no size but still takes a cell and its padding.
        return w ? Vec2(float(w->width), float(w->height)) : Vec2(0);
    };
    // All sizes must be gathered before anything is placed, since a later row can still widen an
    // earlier column.
    for (size_t i = 0; i < cells.size(); ++i) {
        Vec2 s = sizeOf(cells[i]);
        widths[i % size_t(cols)] = std::max(widths[i % size_t(cols)], s.x);
        heights[i / size_t(cols)] = std::max(heights[i / size_t(cols)], s.y);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        size_t col = i % size_t(cols), row = i / size_t(cols);
        // Sums the columns and rows before this cell. With widths 100 and 50 and padding.x 5,
        // column 1 starts at 110 and its child is centred at 110 + 5 + 25 = 140. Y is negated
        // because rows go down.
        float x = 0, y = 0;
        for (size_t k = 0; k < col; ++k)
            x += widths[k] + padding.x * 2.f;
        for (size_t k = 0; k < row; ++k)
            y += heights[k] + padding.y * 2.f;
        Vec3 p = cells[i]->localPosition();
        cells[i]->SetLocalPosition(
            {x + padding.x + widths[col] * 0.5f, -(y + padding.y + heights[row] * 0.5f), p.z});
    }
    repositionNow = false;
}

void UITable::Update() {
    if (repositionNow) Reposition();
}

REGISTER_COMPONENT(UIGrid, .Field("arrangement", &UIGrid::arrangement)
                               .Field("cellWidth", &UIGrid::cellWidth)
                               .Field("cellHeight", &UIGrid::cellHeight)
                               .Field("maxPerLine", &UIGrid::maxPerLine)
                               .Field("hideInactive", &UIGrid::hideInactive));
REGISTER_COMPONENT(UITable, .Field("columns", &UITable::columns)
                                .Field("padding", &UITable::padding)
                                .Field("hideInactive", &UITable::hideInactive));

}  // namespace engine
