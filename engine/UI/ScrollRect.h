/*
 * Holds the scrolling settings together with the state that links one event to the next. Pointer
 * handlers set the drag flag and start points, and LateUpdate turns position changes into a
 * velocity that carries on once the drag ends. Plain setters only store their value, which takes
 * effect the next time a handler or LateUpdate reads it. The scrollbar setters do more, since they
 * also move a listener from the old scrollbar to the new one.
 */
#pragma once
// Scrolls a content rect inside a viewport: dragging moves it, the movement
// type keeps it inside (clamped) or pulls it back (elastic), inertia lets it
// glide and slow down. The normalised position is 0..1 per axis (0 = left /
// bottom). Steps on unscaled time in LateUpdate.
#include "engine/Core/EnumNames.h"
#include "engine/Events/IBeginDragHandler.h"
#include "engine/Events/IDragHandler.h"
#include "engine/Events/IEndDragHandler.h"
#include "engine/Events/IInitializePotentialDragHandler.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;
class FieldList;

// Unrestricted gets no correction, as CalculateOffset returns zero for it.
enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  RectTransform* Content() const { return _content; }
  void SetContent(RectTransform* c) { _content = c; }
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* v) { _viewport = v; }
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool v) { _horizontal = v; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool v) { _vertical = v; }
  MovementType GetMovementType() const { return _movementType; }
  void SetMovementType(MovementType m) { _movementType = m; }
  float Elasticity() const { return _elasticity; }
  void SetElasticity(float e) { _elasticity = e; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool v) { _inertia = v; }
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float r) { _decelerationRate = r; }
  Scrollbar* HorizontalScrollbar() const { return _horizontalScrollbar; }
  void SetHorizontalScrollbar(Scrollbar* s);
  Scrollbar* VerticalScrollbar() const { return _verticalScrollbar; }
  void SetVerticalScrollbar(Scrollbar* s);
  Vector2 Velocity() const { return _velocity; }
  // In units per second. Outside a drag and without inertia, LateUpdate sets it back to 0 unless
  // an elastic spring is using it.
  void SetVelocity(Vector2 v) { _velocity = v; }
  void StopMovement() { _velocity = {}; }
  bool Dragging() const { return _dragging; }

  // Can lie outside 0..1 while elastic content is pulled past an edge.
  Vector2 NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
  }
  void SetNormalizedPosition(Vector2 p);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
  // Raised from LateUpdate, so several moves in one frame are reported once.
  UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  // Scrolls by a wheel or trackpad amount.
  void Scroll(Vector2 delta);
  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // Content and view bounds in the viewport's local space.
  void Bounds(Rect& view, Rect& content) const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);
  void SetNormalizedAxis(int axis, float value);
  void UpdateScrollbars();
  float NormalizedAxis(int axis) const;

  // Scrolling does nothing while this is null.
  RectTransform* _content = nullptr;
  RectTransform* _viewport = nullptr;
  bool _horizontal = true, _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  // Smooth time of the elastic spring; larger is slower.
  float _elasticity = 0.1f;
  bool _inertia = true;
  // Share of the speed left after one second of gliding.
  float _decelerationRate = 0.135f;
  // Scales the input of Scroll, not drags.
  float _scrollSensitivity = 1.0f;
  Scrollbar* _horizontalScrollbar = nullptr;
  Scrollbar* _verticalScrollbar = nullptr;
  Vector2 _velocity;
  bool _dragging = false;
  // Both start points are taken in OnBeginDrag and stay fixed for the drag: the pointer in
  // viewport space and the content's anchored position.
  Vector2 _pointerStartLocal;
  Vector2 _contentStartPosition;
  // Position at the end of the last LateUpdate; `_hasPrev` is false until there is one, which
  // makes the first measured velocity 0.
  Vector2 _prevPosition;
  bool _hasPrev = false;
  // Starts outside the usual range so that the first LateUpdate with content reports its position.
  Vector2 _lastNormalized{-1, -1};
  UIEvent<Vector2> _onValueChanged;
  // Ids returned by AddListener, kept for removing just that listener when a scrollbar is
  // replaced.
  int _hScrollbarListener = 0, _vScrollbarListener = 0;
};

}  // namespace engine

PD_ENUM_NAMES(engine::MovementType, "Engine.MovementType",
              {"Unrestricted", engine::MovementType::Unrestricted},
              {"Elastic", engine::MovementType::Elastic}, {"Clamped", engine::MovementType::Clamped})
