/*
 * Keeps a value and a handle size in 0..1 and shows them through the handle's anchors. Value
 * setters and drags meet in Set, which clamps, snaps to steps, redraws and then notifies if asked.
 * A drag turns the pointer's place in the handle's parent rect into a value.
 */
#include "engine/UI/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"

namespace engine {

void Scrollbar::DeclareFields(FieldList& f) {
  Selectable::DeclareFields(f);
  f.Add("handleRect", &Scrollbar::_handleRect);
  f.Add("direction", &Scrollbar::_direction);
  f.Add("value", &Scrollbar::_value);
  f.Add("size", &Scrollbar::_size);
  f.Add("numberOfSteps", &Scrollbar::_numberOfSteps);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::SetValue(float value) {
  Set(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Scrollbar::SetSize(float size) {
  _size = std::clamp(size, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
  value = std::clamp(value, 0.0f, 1.0f);
  // With 5 steps, 0.3 * 4 = 1.2 rounds to 1 and gives 0.25; a count of 0 or 1 skips this, which
  // also avoids dividing by zero.
  if (_numberOfSteps > 1) value = std::round(value * (_numberOfSteps - 1)) / (_numberOfSteps - 1);
  if (value == _value) {
    UpdateVisuals();
    return;
  }
  _value = value;
  UpdateVisuals();
  if (notify) _onValueChanged.Invoke(value);
}

void Scrollbar::UpdateVisuals() {
  if (!_handleRect || !Object::IsAlive(_handleRect)) return;
  // Size 0.2 and value 0.5 span 0.4 to 0.6; reversed, value 0.25 starts at 1 - 0.2 - 0.2 = 0.6.
  float start = _value * (1 - _size);
  if (Reversed()) start = 1 - start - _size;
  Vector2 mn = _handleRect->AnchorMin(), mx = _handleRect->AnchorMax();
  if (Vertical()) {
    mn.y = start;
    mx.y = start + _size;
  } else {
    mn.x = start;
    mx.x = start + _size;
  }
  _handleRect->SetAnchorMin(mn);
  _handleRect->SetAnchorMax(mx);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  _dragOffset = {};
  (void)e;
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !IsInteractable() || !_handleRect) return;
  auto* area = dynamic_cast<RectTransform*>(_handleRect->Parent());
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.PressEventCamera(),
                                                                local))
    return;
  Rect r = area->GetRect();
  float length = (Vertical() ? r.height : r.width) * (1 - _size);
  // A handle of full size leaves no travel to divide by.
  if (length <= 0) return;
  float handleLength = (Vertical() ? r.height : r.width) * _size;
  // Centres the handle on the pointer: in a track of 200 with size 0.2, a pointer at 120 gives
  // (120 - 20) / 160 = 0.625.
  float pos = (Vertical() ? local.y - r.YMin() : local.x - r.XMin()) - handleLength * 0.5f;
  float v = std::clamp(pos / length, 0.0f, 1.0f);
  SetValue(Reversed() ? 1 - v : v);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
  // Lets the drag start without first passing the movement threshold.
  e.useDragThreshold = false;
}

}  // namespace engine
