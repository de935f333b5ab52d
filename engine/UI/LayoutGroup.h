#pragma once
// Base of the layout groups: places the active children of its rect (those
// not ignoring layout) and reports the sizes its content needs. Runs in the
// layout pass before every frame is drawn, or at once through
// LayoutRebuilder::ForceRebuildLayoutImmediate.
#include <vector>

#include "engine/Core/EnumNames.h"
#include "engine/Math/Vector4.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/RectTransform.h"

namespace engine {

class FieldList;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

class LayoutGroup : public Component {
 public:
  // left, right, top, bottom
  Vector4 Padding() const { return _padding; }
  void SetPadding(Vector4 p) { _padding = p; }
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor a) { _childAlignment = a; }

  // The sizes the content needs along an axis (0 horizontal, 1 vertical).
  virtual LayoutSizes CalculateLayout(int axis) = 0;
  // Places the children along an axis.
  virtual void SetLayout(int axis) = 0;

  RectTransform* Rect() const { return dynamic_cast<RectTransform*>(GetTransform()); }
  std::vector<RectTransform*> LayoutChildren() const;
  static void DeclareFields(FieldList& f);

 protected:
  float AlignmentOnAxis(int axis) const;
  // Places a child with its top-left corner `pos` units from the parent's
  // top-left corner along the axis, with that size.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos);
  float PaddingStart(int axis) const { return axis == 0 ? _padding.x : _padding.z; }
  float PaddingTotal(int axis) const { return axis == 0 ? _padding.x + _padding.y : _padding.z + _padding.w; }

  Vector4 _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine

PD_ENUM_NAMES(engine::TextAnchor, "Engine.TextAnchor", {"UpperLeft", engine::TextAnchor::UpperLeft},
              {"UpperCenter", engine::TextAnchor::UpperCenter},
              {"UpperRight", engine::TextAnchor::UpperRight}, {"MiddleLeft", engine::TextAnchor::MiddleLeft},
              {"MiddleCenter", engine::TextAnchor::MiddleCenter},
              {"MiddleRight", engine::TextAnchor::MiddleRight}, {"LowerLeft", engine::TextAnchor::LowerLeft},
              {"LowerCenter", engine::TextAnchor::LowerCenter},
              {"LowerRight", engine::TextAnchor::LowerRight})

// Kept for includers of the former combined header.
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
