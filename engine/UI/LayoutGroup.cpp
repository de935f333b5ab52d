/*
 * Shared helpers for layout groups: they collect the children that take part, turn the alignment
 * into a fraction, and place a child measured from the parent's top-left corner.
 */
#include "engine/UI/LayoutGroup.h"

#include <algorithm>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/LayoutRebuilder.h"

namespace engine {

void LayoutGroup::DeclareFields(FieldList& f) {
  f.Add("padding", &LayoutGroup::_padding);
  f.Add("childAlignment", &LayoutGroup::_childAlignment);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : GetTransform()->Children()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (rt && LayoutRebuilder::TakesPart(rt)) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(_childAlignment);
  // The anchors form rows of three: MiddleRight is 5, giving 1.0 across (5 % 3 = 2) and 0.5 down
  // (5 / 3 = 1).
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetAnchorMin({0, 1});
  child->SetAnchorMax({0, 1});
  Vector2 sd = child->SizeDelta();
  if (axis == 0)
    sd.x = size;
  else
    sd.y = size;
  // The size must be stored before positioning, which reads it back.
  child->SetSizeDelta(sd);
  SetChildPositionAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float pos) {
  child->SetAnchorMin({0, 1});
  child->SetAnchorMax({0, 1});
  Vector2 ap = child->AnchoredPosition();
  Vector2 size = child->SizeDelta();
  // The position refers to the pivot, and y is negated because it grows upward: pos 10, size 40
  // and pivot 0.5 give x 30 or y -30.
  if (axis == 0)
    ap.x = pos + size.x * child->Pivot().x;
  else
    ap.y = -pos - size.y * (1 - child->Pivot().y);
  child->SetAnchoredPosition(ap);
}

}  // namespace engine
