/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position,
 * both worked out from the parent's current rect on each call. Setters store their values and then
 * call MarkChanged, which marks the cached matrices here and in the descendants as stale. Of the
 * base class's stored position only z is used.
 */
#include "engine/Scene/RectTransform.h"

namespace engine {

RectTransform::RectTransform() = default;

Rect RectTransform::RectInParent(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                 Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot) {
  // With a parent 200 wide at 0, anchors 0 to 1, size delta -20, anchored position 0 and pivot
  // 0.5, the width is 180, the pivot point 100 and the left edge 10.
  Vector2 parentSize = parentRect.Size();
  Vector2 span = anchorMax - anchorMin;
  Vector2 size = Vector2::Scale(parentSize, span) + sizeDelta;
  Vector2 anchorPoint =
      parentRect.Position() + Vector2::Scale(parentSize, anchorMin + Vector2::Scale(span, pivot));
  Vector2 pivotPoint = anchorPoint + anchoredPosition;
  return Rect(pivotPoint - Vector2::Scale(pivot, size), size);
}

Rect RectTransform::ParentRect() const {
  // Recurses up through RectTransform parents; another kind of parent, or none, ends the climb.
  if (auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->GetRect();
  return Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
  Vector2 span = _anchorMax - _anchorMin;
  return parent.Position() + Vector2::Scale(parent.Size(), _anchorMin + Vector2::Scale(span, _pivot));
}

Rect RectTransform::GetRect() const {
  Rect parent = ParentRect();
  Vector2 size = Vector2::Scale(parent.Size(), _anchorMax - _anchorMin) + _sizeDelta;
  return Rect(-Vector2::Scale(_pivot, size), size);
}

Vector3 RectTransform::LocalPosition() const {
  Vector2 p = AnchorPoint(ParentRect()) + _anchoredPosition;
  return {p.x, p.y, _localPosition.z};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
  // The inverse of LocalPosition, so the stored offset depends on the parent's rect at this
  // moment.
  _anchoredPosition = Vector2(position) - AnchorPoint(ParentRect());
  _localPosition.z = position.z;
  MarkChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  _anchorMin = v;
  MarkChanged();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  _anchorMax = v;
  MarkChanged();
}

void RectTransform::SetPivot(Vector2 v) {
  _pivot = v;
  MarkChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  _anchoredPosition = v;
  MarkChanged();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  _anchoredPosition = Vector2(v);
  _localPosition.z = v.z;
  MarkChanged();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  _sizeDelta = v;
  MarkChanged();
}

Vector2 RectTransform::OffsetMin() const {
  return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
  return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Keeps OffsetMax in place: raising the lower edge by 10 with pivot 0.25 takes 10 off the size
  // delta and adds 7.5 to the anchored position.
  Vector2 offset = v - OffsetMin();
  _sizeDelta -= offset;
  _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
  MarkChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - OffsetMax();
  _sizeDelta += offset;
  // Moving by the pivot's share of the growth cancels out in OffsetMin, which stays put.
  _anchoredPosition += Vector2::Scale(offset, _pivot);
  MarkChanged();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = GetRect();
  corners[0] = {r.XMin(), r.YMin(), 0.0f};
  corners[1] = {r.XMin(), r.YMax(), 0.0f};
  corners[2] = {r.XMax(), r.YMax(), 0.0f};
  corners[3] = {r.XMax(), r.YMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  const Matrix4x4& m = LocalToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 parentSize = ParentRect().Size();
  float parentAxis = i == 0 ? parentSize.x : parentSize.y;
  float span = i == 0 ? _anchorMax.x - _anchorMin.x : _anchorMax.y - _anchorMin.y;
  // The anchors already supply parentAxis * span: size 150 in a parent of 200 with span 0.5 stores
  // 50.
  float value = size - parentAxis * span;
  if (i == 0) {
    _sizeDelta.x = value;
  } else {
    _sizeDelta.y = value;
  }
  MarkChanged();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  float& anchorMin = vertical ? _anchorMin.y : _anchorMin.x;
  float& anchorMax = vertical ? _anchorMax.y : _anchorMax.x;
  float& sizeDelta = vertical ? _sizeDelta.y : _sizeDelta.x;
  float& anchored = vertical ? _anchoredPosition.y : _anchoredPosition.x;
  float pivot = vertical ? _pivot.y : _pivot.x;
  anchorMin = anchor;
  anchorMax = anchor;
  sizeDelta = size;
  // The offset runs from the edge to the pivot: inset 10, size 100 and pivot 0.5 give 60 from the
  // left or bottom, -60 from the right or top.
  anchored = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
  MarkChanged();
}

}  // namespace engine
