// engine/ui/GridLayoutGroup.cpp
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

// Lays children out in equal cells, either with a fixed number of columns or rows or with as many
// as fit the rect. The CalculateLayoutInput methods report the space the grid wants, and
// SetCellsAlongAxis then applies it. The passes depend on order: the flexible row count reads the
// rect's final width, and children are sized in the horizontal pass but placed on both axes in the
// vertical one.
GP_REGISTER(GridLayoutGroup, "GridLayoutGroup", "Engine.UI.GridLayoutGroup") {
    t.Field("startCorner", &GridLayoutGroup::startCorner);
    t.Field("startAxis", &GridLayoutGroup::startAxis);
    t.Field("cellSize", &GridLayoutGroup::cellSize);
    t.Field("spacing", &GridLayoutGroup::spacing);
    t.Field("constraint", &GridLayoutGroup::constraint);
    t.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {
// Rounds up for positive b: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int k = std::max(constraintCount, 1);
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = k;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count(), k);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count()))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // n cells have n - 1 gaps, so one spacing comes off. With padding 20, cells of 100 and spacing
    // 10, three columns need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int k = std::max(constraintCount, 1);
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count(), k);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = k;
    } else {
        // Needs the width set by the horizontal pass. Adding one spacing makes up for the last
        // cell having no gap: width 320, cells of 100 and spacing 10 give 330 / 110 = 3 per row.
        // The 0.001 keeps rounding error from losing a cell that fits exactly.
        float width = rect()->rect().width;
        int perRow = std::max(1, static_cast<int>(std::floor(
                                     (width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                     (cellSize.x + spacing.x))));
        minRows = CeilDiv(count(), perRow);
    }
    float h = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& kids = rectChildren();
    if (axis == 0) {  // sizes first; positions need both axes' sizes
        for (RectTransform* c : kids) {
            // With both anchors on the top-left point, sizeDelta is the child's whole size,
            // whatever the parent measures.
            c->set_anchorMin({0, 1});
            c->set_anchorMax({0, 1});
            c->set_sizeDelta(cellSize);
        }
        return;
    }
    int n = count();
    Vector2 size = rect()->rect().size();
    int k = std::max(constraintCount, 1);
    int cellsX = 1, cellsY = 1;
    auto fit = [](float avail, float cell, float gap) {
        return cell + gap <= 0
                   ? INT_MAX
                   : std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = k;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = k;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = fit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellsY = fit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // Splits the enum value: the remainder picks left or right, the quotient upper or lower.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        // Limits the grid to the tracks children can use, so alignment works on the occupied
        // block: 3 children where 5 columns fit count as 3 columns.
        actualX = std::clamp(cellsX, 1, std::max(n, 1));
        actualY = std::clamp(cellsY, 1, std::max(CeilDiv(n, perMain), 1));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(n, 1));
        actualX = std::clamp(cellsX, 1, std::max(CeilDiv(n, perMain), 1));
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors the index for a right-hand start: with 3 columns, child 0 goes to column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* c = kids[static_cast<size_t>(i)];
        SetChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace engine
