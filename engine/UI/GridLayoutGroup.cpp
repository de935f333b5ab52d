/*
 * Places children in equal cells, one axis at a time. Dimensions finds columns and rows from the
 * child count and the constraint, CalculateLayout turns them into the size the grid asks for, and
 * SetLayout repeats the count and gives each child its place and cell size. Without a constraint
 * the columns follow from the current rect width, so the width must be settled before heights are
 * calculated.
 */
#include "engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources/ComponentRegistry.h"

namespace engine {

void GridLayoutGroup::DeclareFields(FieldList& f) {
  LayoutGroup::DeclareFields(f);
  f.Add("cellSize", &GridLayoutGroup::_cellSize);
  f.Add("spacing", &GridLayoutGroup::_spacing);
  f.Add("startCorner", &GridLayoutGroup::_startCorner);
  f.Add("startAxis", &GridLayoutGroup::_startAxis);
  f.Add("constraint", &GridLayoutGroup::_constraint);
  f.Add("constraintCount", &GridLayoutGroup::_constraintCount);
}

void GridLayoutGroup::Dimensions(int count, int& columns, int& rows) const {
  // An empty grid counts as one child, so the divisions below do not yield zero lines.
  count = std::max(count, 1);
  if (_constraint == GridConstraint::FixedColumnCount) {
    columns = _constraintCount;
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    rows = (count + columns - 1) / columns;
  } else if (_constraint == GridConstraint::FixedRowCount) {
    rows = _constraintCount;
    columns = (count + rows - 1) / rows;
  } else {
    float width = Rect() ? Rect()->GetRect().width - PaddingTotal(0) : 0;
    // One spacing is added because n cells have n - 1 gaps: 320 wide with cells of 100 and gaps of
    // 10 is 330 / 110, so 3 columns. The 0.001 keeps an exact fit from rounding down to 2.
    columns =
        std::max(1, static_cast<int>(std::floor((width + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
    if (_startAxis == GridAxis::Vertical) {
      float height = Rect() ? Rect()->GetRect().height - PaddingTotal(1) : 0;
      rows = std::max(
          1, static_cast<int>(std::floor((height + _spacing.y + 0.001f) / (_cellSize.y + _spacing.y))));
      // Filling downwards is limited by height, so this replaces the columns found from the width.
      columns = (count + rows - 1) / rows;
    } else {
      rows = (count + columns - 1) / columns;
    }
  }
}

LayoutSizes GridLayoutGroup::CalculateLayout(int axis) {
  int n = static_cast<int>(LayoutChildren().size());
  int columns = 1, rows = 1;
  Dimensions(n, columns, rows);
  if (axis == 0) {
    float w = PaddingTotal(0) + columns * _cellSize.x + std::max(0, columns - 1) * _spacing.x;
    // Unless the columns are fixed, the minimum is one column wide.
    float minW = PaddingTotal(0) + _cellSize.x;
    if (_constraint == GridConstraint::FixedColumnCount) minW = w;
    return {minW, w, 0};
  }
  float h = PaddingTotal(1) + rows * _cellSize.y + std::max(0, rows - 1) * _spacing.y;
  return {h, h, 0};
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = LayoutChildren();
  int n = static_cast<int>(children.size());
  int columns = 1, rows = 1;
  Dimensions(n, columns, rows);
  // Alignment goes by the cells in use: 2 children where 5 columns fit make a block 2 columns
  // wide.
  int usedColumns = std::min(columns, std::max(n, 1)), usedRows = std::min(rows, std::max(n, 1));
  if (_startAxis == GridAxis::Horizontal)
    usedRows = (n + columns - 1) / std::max(columns, 1);
  else
    usedColumns = (n + rows - 1) / std::max(rows, 1);
  float contentW = usedColumns * _cellSize.x + std::max(0, usedColumns - 1) * _spacing.x;
  float contentH = usedRows * _cellSize.y + std::max(0, usedRows - 1) * _spacing.y;
  float innerW = Rect()->GetRect().width - PaddingTotal(0),
        innerH = Rect()->GetRect().height - PaddingTotal(1);
  float startX = PaddingStart(0) + (innerW - contentW) * AlignmentOnAxis(0);
  float startY = PaddingStart(1) + (innerH - contentH) * AlignmentOnAxis(1);
  bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
  bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int col, row;
    if (_startAxis == GridAxis::Horizontal) {
      col = i % columns;
      row = i / columns;
    } else {
      row = i % rows;
      col = i / rows;
    }
    // Mirrors within the used block: of 3 columns, column 0 becomes 2.
    if (fromRight) col = usedColumns - 1 - col;
    if (fromBottom) row = usedRows - 1 - row;
    // Both coordinates are known here, but only the requested axis is written.
    if (axis == 0)
      SetChildAlongAxis(children[static_cast<size_t>(i)], 0, startX + col * (_cellSize.x + _spacing.x),
                        _cellSize.x);
    else
      SetChildAlongAxis(children[static_cast<size_t>(i)], 1, startY + row * (_cellSize.y + _spacing.y),
                        _cellSize.y);
  }
}

}  // namespace engine
