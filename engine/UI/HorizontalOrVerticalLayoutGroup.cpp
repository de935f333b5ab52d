/*
 * Measures and places children in a line, one axis per call. CalculateLayout adds sizes up along
 * the main axis and takes the largest across it. SetLayout then shares out the real rect: it
 * shrinks children from preferred towards minimum when space is short, and hands spare space to
 * flexible ones. Both treat a child whose size is not controlled as fixed at its current size.
 */
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/LayoutRebuilder.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::DeclareFields(FieldList& f) {
  LayoutGroup::DeclareFields(f);
  f.Add("spacing", &HorizontalOrVerticalLayoutGroup::_spacing);
  f.Add("childControlWidth", &HorizontalOrVerticalLayoutGroup::_controlWidth);
  f.Add("childControlHeight", &HorizontalOrVerticalLayoutGroup::_controlHeight);
  f.Add("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_expandWidth);
  f.Add("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_expandHeight);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
  // True when the axis asked for is the one the children are lined up on: axis 1 for a column,
  // axis 0 for a row.
  bool alongMain = (axis == 1) == _vertical;
  bool control = axis == 0 ? _controlWidth : _controlHeight;
  bool expand = axis == 0 ? _expandWidth : _expandHeight;
  LayoutSizes total;
  auto children = LayoutChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    LayoutSizes s;
    if (control) {
      s = LayoutRebuilder::SizesOf(children[i], axis);
    } else {
      float current = axis == 0 ? children[i]->SizeDelta().x : children[i]->SizeDelta().y;
      // An uncontrolled child cannot shrink, so its minimum equals its preferred size.
      s = {current, current, 0};
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    if (alongMain) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
      // Gaps lie between children only: three children add two spacings.
      if (i > 0) {
        total.min += _spacing;
        total.preferred += _spacing;
      }
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  total.min += PaddingTotal(axis);
  total.preferred += PaddingTotal(axis);
  // Keeps preferred from falling below the minimum, which callers interpolate between.
  total.preferred = std::max(total.preferred, total.min);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  RectTransform* self = Rect();
  if (!self) return;
  float rectSize = axis == 0 ? self->GetRect().width : self->GetRect().height;
  bool alongMain = (axis == 1) == _vertical;
  bool control = axis == 0 ? _controlWidth : _controlHeight;
  bool expand = axis == 0 ? _expandWidth : _expandHeight;
  float alignment = AlignmentOnAxis(axis);
  auto children = LayoutChildren();
  float inner = rectSize - PaddingTotal(axis);
  if (!alongMain) {
    for (RectTransform* c : children) {
      LayoutSizes s = LayoutRebuilder::SizesOf(c, axis);
      if (expand) s.flexible = std::max(s.flexible, 1.0f);
      float current = axis == 0 ? c->SizeDelta().x : c->SizeDelta().y;
      // A controlled child fills the inner size if flexible, otherwise stops at its preferred
      // size. With inner 200, minimum 50 and preferred 120 that gives 200 or 120.
      float size =
          control ? std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred) : current;
      // The space left over is split by the alignment: inner 200, size 120 and alignment 0.5 put
      // the child 40 past the padding.
      float pos = PaddingStart(axis) + (inner - size) * alignment;
      if (control)
        SetChildAlongAxis(c, axis, pos, size);
      else
        SetChildPositionAlongAxis(c, axis, pos);
    }
    return;
  }
  std::vector<LayoutSizes> sizes;
  float minSum = 0, prefSum = 0, flexSum = 0;
  for (RectTransform* c : children) {
    LayoutSizes s;
    if (control) {
      s = LayoutRebuilder::SizesOf(c, axis);
    } else {
      float current = axis == 0 ? c->SizeDelta().x : c->SizeDelta().y;
      s = {current, current, 0};
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    minSum += s.min;
    prefSum += s.preferred;
    flexSum += s.flexible;
    sizes.push_back(s);
  }
  // The empty check matters because size() is unsigned and 0 - 1 would wrap to a huge count.
  float spacingTotal = children.empty() ? 0 : _spacing * static_cast<float>(children.size() - 1);
  float available = inner - spacingTotal;
  float t = 1.0f, extra = 0.0f;
  if (available < prefSum) {
    // t is how far sizes go from minimum (0) to preferred (1). Minimum sum 100, preferred sum 200
    // and 150 available give 0.5. Equal sums would divide by zero, so t stays 1.
    t = prefSum > minSum ? std::clamp((available - minSum) / (prefSum - minSum), 0.0f, 1.0f) : 1.0f;
  } else {
    extra = available - prefSum;
  }
  std::vector<float> finalSizes;
  float content = 0;
  for (const LayoutSizes& s : sizes) {
    float size = s.min + (s.preferred - s.min) * t;
    // Spare space goes out in proportion to flexibility: 90 extra over weights 1 and 2 adds 30 and
    // 60.
    if (extra > 0 && flexSum > 0 && (control || !expand)) size += extra * s.flexible / flexSum;
    if (!control) size = s.preferred;
    finalSizes.push_back(size);
    content += size;
  }
  content += spacingTotal;
  float pos = PaddingStart(axis);
  // Only content smaller than the inner size is shifted by alignment; overflowing content starts
  // at the padding and runs past the end.
  if (content < inner) pos += (inner - content) * alignment;
  for (size_t i = 0; i < children.size(); ++i) {
    if (control)
      SetChildAlongAxis(children[i], axis, pos, finalSizes[i]);
    else
      SetChildPositionAlongAxis(children[i], axis, pos);
    pos += finalSizes[i] + _spacing;
  }
}

}  // namespace engine
