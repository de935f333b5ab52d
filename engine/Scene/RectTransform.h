#pragma once
// engine::RectTransform: a Transform for UI, placed by anchors in its parent's
// rectangle.
//
// Given the parent's rect P (a RectTransform parent's Rect(); a zero rect at
// the origin otherwise, so a root's rect is just its size delta):
//   size          = P.size * (anchorMax - anchorMin) + sizeDelta
//   anchor point  = P.position + P.size * (anchorMin + (anchorMax - anchorMin) * pivot)
//   localPosition = (anchor point + anchoredPosition, z)
//   Rect()        = (-pivot * size, size)     in the object's own local space
//   offsetMin     = anchoredPosition - sizeDelta * pivot          (lower-left edge from the anchors)
//   offsetMax     = anchoredPosition + sizeDelta * (1 - pivot)    (upper-right edge from the anchors)
// The anchored position is what is stored, so a parent that changes size
// moves and stretches its children by their anchors. SetLocalPosition sets
// the anchored position that yields the given local position. Setting the
// pivot keeps the anchored position (the rect moves around it).
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform();

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 v);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 v);
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 v);
  Vector3 AnchoredPosition3D() const { return {_anchoredPosition.x, _anchoredPosition.y, _localPosition.z}; }
  void SetAnchoredPosition3D(const Vector3& v);
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v);
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (see the top of this file).
  Rect GetRect() const;
  // The parent's rect that the anchors refer to.
  Rect ParentRect() const;
  // Corners in local / world space: bottom-left, top-left, top-right,
  // bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // Sets the size along an axis keeping the anchors (adjusts sizeDelta).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge with an inset from it and a size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  Vector3 LocalPosition() const override;
  void SetLocalPosition(const Vector3& position) override;

  // The pure placement math: the rect of a child in its parent's space
  // (position = its lower-left corner relative to the parent's origin).
  static Rect RectInParent(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                           Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot);

 private:
  Vector2 AnchorPoint(const Rect& parent) const;
  Vector2 _anchorMin = Vector2::Half();
  Vector2 _anchorMax = Vector2::Half();
  Vector2 _pivot = Vector2::Half();
  Vector2 _anchoredPosition;
  Vector2 _sizeDelta = {100.0f, 100.0f};
};

}  // namespace engine
