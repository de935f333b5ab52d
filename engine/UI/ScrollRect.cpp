/*
 * Moves a content rect by its anchored position in answer to drags, wheel input, scrollbars and
 * its own velocity. Bounds measures view and content in the viewport's local space, and offsets
 * and normalised positions are derived from that. A drag works from the start points stored by
 * OnBeginDrag, while LateUpdate runs the spring and the glide when no drag is on. Scrollbars are
 * written without notifying, so a scrollbar's own change does not come back as another event.
 * LateUpdate raises the value event once the position has changed.
 */
#include "engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Events/PointerEventData.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"
#include "engine/UI/Scrollbar.h"

namespace engine {
namespace {

// Maps an overshoot to a shorter distance of the same sign that stays below the view size however
// far the pull goes. With overshoot 100 and view 200, 100 * 0.55 / 200 is 0.275, and (1 - 1 /
// 1.275) * 200 gives about 43.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// Unity-style critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the smooth time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x): with smooth time 0.1 and dt 1/60, x is 0.333 and e about 0.717.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float result = target + (change + temp) * e;
  // A step past the target stops on it with zero velocity: going from 90 to 100, a result of 101
  // becomes 100. The division needs a dt above 0, which LateUpdate checks first.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = (result - target) / dt;
  }
  return result;
}

}  // namespace

void ScrollRect::DeclareFields(FieldList& f) {
  f.Add("content", &ScrollRect::_content);
  f.Add("viewport", &ScrollRect::_viewport);
  f.Add("horizontal", &ScrollRect::_horizontal);
  f.Add("vertical", &ScrollRect::_vertical);
  f.Add("movementType", &ScrollRect::_movementType);
  f.Add("elasticity", &ScrollRect::_elasticity);
  f.Add("inertia", &ScrollRect::_inertia);
  f.Add("decelerationRate", &ScrollRect::_decelerationRate);
  f.Add("scrollSensitivity", &ScrollRect::_scrollSensitivity);
  f.Add("horizontalScrollbar", &ScrollRect::_horizontalScrollbar);
  f.Add("verticalScrollbar", &ScrollRect::_verticalScrollbar);
}

RectTransform* ScrollRect::Viewport() const {
  return _viewport ? _viewport : dynamic_cast<RectTransform*>(GetTransform());
}

// Drops the old subscription before adding one, so OnEnable can pass the current scrollbar again
// without doubling the listener. While inactive it adds no listener; OnEnable does that later.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
  if (_horizontalScrollbar && Object::IsAlive(_horizontalScrollbar))
    _horizontalScrollbar->OnValueChanged().RemoveListener(_hScrollbarListener);
  _horizontalScrollbar = s;
  if (s && IsActiveAndEnabled())
    _hScrollbarListener = s->OnValueChanged().AddListener([this](float v) { SetNormalizedAxis(0, v); }, this);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
  if (_verticalScrollbar && Object::IsAlive(_verticalScrollbar))
    _verticalScrollbar->OnValueChanged().RemoveListener(_vScrollbarListener);
  _verticalScrollbar = s;
  if (s && IsActiveAndEnabled())
    _vScrollbarListener = s->OnValueChanged().AddListener([this](float v) { SetNormalizedAxis(1, v); }, this);
}

void ScrollRect::OnEnable() {
  SetHorizontalScrollbar(_horizontalScrollbar);
  SetVerticalScrollbar(_verticalScrollbar);
}

// Removes listeners by owner, matching the `this` given to AddListener, and ends drag and glide so
// that neither resumes on enabling.
void ScrollRect::OnDisable() {
  if (_horizontalScrollbar && Object::IsAlive(_horizontalScrollbar))
    _horizontalScrollbar->OnValueChanged().RemoveListeners(this);
  if (_verticalScrollbar && Object::IsAlive(_verticalScrollbar))
    _verticalScrollbar->OnValueChanged().RemoveListeners(this);
  _dragging = false;
  _velocity = {};
}

void ScrollRect::Bounds(Rect& view, Rect& content) const {
  RectTransform* vp = Viewport();
  view = vp ? vp->GetRect() : Rect();
  content = Rect();
  if (!_content || !vp) return;
  Vector3 corners[4];
  _content->GetWorldCorners(corners);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& c : corners) {
    Vector3 l = vp->InverseTransformPoint(c);
    x0 = std::min(x0, l.x);
    y0 = std::min(y0, l.y);
    x1 = std::max(x1, l.x);
    y1 = std::max(y1, l.y);
  }
  // Content smaller than the view behaves as if it filled it (around its pivot).
  Vector2 pivot = _content->Pivot();
  float w = x1 - x0, h = y1 - y0;
  // With view 200, content 120 and pivot 0.5, the missing 80 is split 40 and 40; with pivot 0 it
  // all goes to the right.
  if (w < view.width) {
    float extra = view.width - w;
    x0 -= extra * pivot.x;
    x1 += extra * (1 - pivot.x);
  }
  if (h < view.height) {
    float extra = view.height - h;
    y0 -= extra * pivot.y;
    y1 += extra * (1 - pivot.y);
  }
  content = Rect::MinMaxRect(x0, y0, x1, y1);
}

// Returns the correction that closes the gap left at a view edge once the content has moved by
// delta; disabled axes stay 0. With view 0..200, content -50..350 and delta 80, the left edge
// lands at 30, so x is -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (_movementType == MovementType::Unrestricted) return offset;
  Rect view, content;
  Bounds(view, content);
  float mins[2] = {content.XMin() + delta.x, content.YMin() + delta.y};
  float maxs[2] = {content.XMax() + delta.x, content.YMax() + delta.y};
  float vmin[2] = {view.XMin(), view.YMin()}, vmax[2] = {view.XMax(), view.YMax()};
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !_horizontal : !_vertical) continue;
    float o = 0;
    if (mins[axis] > vmin[axis])
      o = vmin[axis] - mins[axis];
    else if (maxs[axis] < vmax[axis])
      o = vmax[axis] - maxs[axis];
    // Float noise after a spring-back is no offset.
    (axis == 0 ? offset.x : offset.y) = std::fabs(o) < 0.01f ? 0.0f : o;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  if (!_content) return;
  Vector2 current = _content->AnchoredPosition();
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position != current) _content->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedAxis(int axis) const {
  Rect view, content;
  Bounds(view, content);
  float vs = axis == 0 ? view.width : view.height, cs = axis == 0 ? content.width : content.height;
  float vmin = axis == 0 ? view.XMin() : view.YMin(), cmin = axis == 0 ? content.XMin() : content.YMin();
  // Nothing is hidden here, and the division below would be by zero or by float noise, so the
  // result is just 0 or 1.
  if (cs <= vs + 0.001f) return vmin > cmin ? 1.0f : 0.0f;
  // The share of the hidden length that lies before the view: view 0..200 and content -50..350
  // give 50 / 200 = 0.25. During an elastic pull it can leave 0..1.
  return (vmin - cmin) / (cs - vs);
}

float ScrollRect::HorizontalNormalizedPosition() const {
  return NormalizedAxis(0);
}
float ScrollRect::VerticalNormalizedPosition() const {
  return NormalizedAxis(1);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

// Inverse of NormalizedAxis: with view 0..200 and content -50..350, value 0.5 puts the left edge
// at -100, a move of -50. The value is not clamped, and the horizontal and vertical flags are not
// consulted.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
  if (!_content) return;
  Rect view, content;
  Bounds(view, content);
  float vs = axis == 0 ? view.width : view.height, cs = axis == 0 ? content.width : content.height;
  float vmin = axis == 0 ? view.XMin() : view.YMin(), cmin = axis == 0 ? content.XMin() : content.YMin();
  float hidden = cs - vs;
  float target = vmin - value * hidden;
  float delta = target - cmin;
  Vector2 pos = _content->AnchoredPosition();
  // Anchored position moves in the content parent's space; the viewport usually is that parent.
  if (axis == 0)
    pos.x += delta;
  else
    pos.y += delta;
  if (std::fabs(delta) > 0.001f) _content->SetAnchoredPosition(pos);
  UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
  Rect view, content;
  Bounds(view, content);
  if (_horizontalScrollbar && Object::IsAlive(_horizontalScrollbar)) {
    _horizontalScrollbar->SetSize(content.width > 0 ? std::clamp(view.width / content.width, 0.0f, 1.0f)
                                                    : 1.0f);
    _horizontalScrollbar->SetValueWithoutNotify(HorizontalNormalizedPosition());
  }
  if (_verticalScrollbar && Object::IsAlive(_verticalScrollbar)) {
    _verticalScrollbar->SetSize(content.height > 0 ? std::clamp(view.height / content.height, 0.0f, 1.0f)
                                                   : 1.0f);
    _verticalScrollbar->SetValueWithoutNotify(VerticalNormalizedPosition());
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !_content) return;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), e.position, e.PressEventCamera(),
                                                           _pointerStartLocal);
  _contentStartPosition = _content->AnchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!_dragging || !IsActiveAndEnabled() || !_content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), e.position, e.PressEventCamera(),
                                                                local))
    return;
  // Working from the stored start points instead of the last event keeps rounding from adding up
  // over a long drag.
  Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
  Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
  position += offset;
  if (_movementType == MovementType::Elastic) {
    Rect view, content;
    Bounds(view, content);
    // The offset has just put the content on the edge; subtracting the damped offset lets it
    // follow the pointer past it. An offset of -100 in a view of 200 leaves it about 43 beyond.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentPosition(position);
  UpdateScrollbars();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  _dragging = false;
}

void ScrollRect::Scroll(Vector2 delta) {
  if (!_content) return;
  // One-axis scrollers accept the stronger delta of the other axis: (5, 1) on a vertical one
  // scrolls by 5.
  if (_vertical && !_horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
  if (_horizontal && !_vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
  // Positive y lowers the content, which shows what lies above.
  delta.y = -delta.y;
  Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
  // Clamped content is corrected here; elastic content may overshoot, and LateUpdate springs it
  // back.
  if (_movementType == MovementType::Clamped)
    position += CalculateOffset(position - _content->AnchoredPosition());
  SetContentPosition(position);
  UpdateScrollbars();
}

void ScrollRect::LateUpdate() {
  if (!_content) return;
  float dt = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (!_dragging && dt > 0 && (offset != Vector2() || _velocity != Vector2())) {
    Vector2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& p = axis == 0 ? position.x : position.y;
      float& v = axis == 0 ? _velocity.x : _velocity.y;
      float o = axis == 0 ? offset.x : offset.y;
      if (_movementType == MovementType::Elastic && o != 0) {
        float speed = v;
        p = SmoothDamp(p, p + o, speed, _elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        v = speed;
      } else if (_inertia) {
        // Decay is per second, not per frame: at 0.135 a speed of 1000 is 135 after one second and
        // about 967 after 1/60 s. Below 1 it is cut to 0, or the glide would creep on for long.
        v *= std::pow(_decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (_movementType == MovementType::Clamped) {
      offset = CalculateOffset(position - _content->AnchoredPosition());
      position += offset;
    }
    SetContentPosition(position);
  }
  if (_dragging && _inertia && dt > 0) {
    Vector2 position = _content->AnchoredPosition();
    Vector2 newVelocity = _hasPrev ? (position - _prevPosition) / dt : Vector2();
    // Blends the measured speed in by dt * 10, a sixth at 1/60 s, so one uneven frame does not
    // decide the glide after release.
    _velocity = Vector2::LerpUnclamped(_velocity, newVelocity, std::min(1.0f, dt * 10));
  }
  _prevPosition = _content->AnchoredPosition();
  _hasPrev = true;
  Vector2 normalized = NormalizedPosition();
  // Comparing positions also catches changes made by SetNormalizedAxis or by resized content.
  // Listeners are called after the scrollbars are up to date.
  if (!Vector2::Approximately(normalized, _lastNormalized)) {
    _lastNormalized = normalized;
    UpdateScrollbars();
    _onValueChanged.Invoke(normalized);
  }
}

}  // namespace engine
