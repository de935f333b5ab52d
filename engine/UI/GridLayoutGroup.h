/*
 * Declares a layout group whose cells all share one size and gap. CalculateLayout reports the
 * space needed and SetLayout places the children, each handling one axis per call (0 horizontal, 1
 * vertical). The setters only store their value and request no layout, so a change shows once the
 * layout runs again.
 */
#pragma once
// Children in a grid of equal cells.
#include "engine/Core/EnumNames.h"
#include "engine/Math/Vector2.h"
#include "engine/UI/LayoutGroup.h"

namespace engine {

// In this order the value modulo 2 gives the side (1 is right) and the value divided by 2 gives
// the edge (1 is lower): LowerLeft is 2, so left and lower.
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 s) { _cellSize = s; }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 s) { _spacing = s; }
  GridCorner StartCorner() const { return _startCorner; }
  void SetStartCorner(GridCorner c) { _startCorner = c; }
  GridAxis StartAxis() const { return _startAxis; }
  void SetStartAxis(GridAxis a) { _startAxis = a; }
  GridConstraint Constraint() const { return _constraint; }
  void SetConstraint(GridConstraint c) { _constraint = c; }
  int ConstraintCount() const { return _constraintCount; }
  // Counts below 1 are raised to 1, so passing 0 or -3 stores 1.
  void SetConstraintCount(int n) { _constraintCount = n < 1 ? 1 : n; }

  LayoutSizes CalculateLayout(int axis) override;
  void SetLayout(int axis) override;
  static void DeclareFields(FieldList& f);

 private:
  // Hands the grid shape for count children back through the two references and leaves the
  // settings untouched.
  void Dimensions(int count, int& columns, int& rows) const;
  Vector2 _cellSize{100, 100};
  Vector2 _spacing;
  GridCorner _startCorner = GridCorner::UpperLeft;
  GridAxis _startAxis = GridAxis::Horizontal;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace engine

// Placed after the namespace closes, hence the engine:: prefixes. A new enumerator needs its own
// pair here.
PD_ENUM_NAMES(engine::GridCorner, "Engine.GridCorner", {"UpperLeft", engine::GridCorner::UpperLeft},
              {"UpperRight", engine::GridCorner::UpperRight}, {"LowerLeft", engine::GridCorner::LowerLeft},
              {"LowerRight", engine::GridCorner::LowerRight})
PD_ENUM_NAMES(engine::GridAxis, "Engine.GridAxis", {"Horizontal", engine::GridAxis::Horizontal},
              {"Vertical", engine::GridAxis::Vertical})
PD_ENUM_NAMES(engine::GridConstraint, "Engine.GridConstraint", {"Flexible", engine::GridConstraint::Flexible},
              {"FixedColumnCount", engine::GridConstraint::FixedColumnCount},
              {"FixedRowCount", engine::GridConstraint::FixedRowCount})
