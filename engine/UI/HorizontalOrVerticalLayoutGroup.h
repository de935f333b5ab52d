/*
 * Declares the layout shared by rows and columns. The derived class fixes the direction through
 * the protected constructor, as HorizontalLayoutGroup does with false, and the width and height
 * flags are then read by axis, whichever direction is the main one.
 */
#pragma once
#include "engine/UI/LayoutGroup.h"

namespace engine {

// Lays its children out in a row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float s) { _spacing = s; }
  bool ChildControlWidth() const { return _controlWidth; }
  void SetChildControlWidth(bool v) { _controlWidth = v; }
  bool ChildControlHeight() const { return _controlHeight; }
  void SetChildControlHeight(bool v) { _controlHeight = v; }
  bool ChildForceExpandWidth() const { return _expandWidth; }
  void SetChildForceExpandWidth(bool v) { _expandWidth = v; }
  bool ChildForceExpandHeight() const { return _expandHeight; }
  void SetChildForceExpandHeight(bool v) { _expandHeight = v; }

  LayoutSizes CalculateLayout(int axis) override;
  void SetLayout(int axis) override;
  static void DeclareFields(FieldList& f);

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
  bool _vertical;
  float _spacing = 0;
  // With the defaults, children are resized by the group and each counts as at least 1 flexible,
  // so they fill the rect.
  bool _controlWidth = true, _controlHeight = true;
  bool _expandWidth = true, _expandHeight = true;
};

}  // namespace engine
