// engine/ui/GridLayoutGroup.h
#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places its children in cells of one size, row by row or column by column.
class GridLayoutGroup : public LayoutGroup {
    GP_OBJECT(GridLayoutGroup, LayoutGroup)

public:
    // The numbers matter: SetCellsAlongAxis reads value % 2 as right and value / 2 as lower.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    // Stored unclamped; the layout code raises smaller values to 1 each time it reads them.
    int constraintCount = 2;  ///< At least 1.

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Sets only anchors and sizes; children move to their cells in SetLayoutVertical, which must
    // run afterwards.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    int count() const { return static_cast<int>(rectChildren().size()); }
};

}  // namespace engine
