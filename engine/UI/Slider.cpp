/*
 * Turns pointer positions into a value within a range, and the value into anchors for a fill rect
 * and a handle. A press or drag goes through UpdateDrag, SetNormalizedValue and SetValue to Set,
 * which limits the value, stores it, redraws and raises the event. DeclareFields binds the members
 * themselves, so loaded data bypasses Set until OnEnable passes the stored value through it.
 */
#include "engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"

namespace engine {

void Slider::DeclareFields(FieldList& f) {
  Selectable::DeclareFields(f);
  f.Add("fillRect", &Slider::_fillRect);
  f.Add("handleRect", &Slider::_handleRect);
  f.Add("direction", &Slider::_direction);
  f.Add("minValue", &Slider::_minValue);
  f.Add("maxValue", &Slider::_maxValue);
  f.Add("wholeNumbers", &Slider::_wholeNumbers);
  f.Add("value", &Slider::_value);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a loaded value into its range without an event, since enabling is not a change made by
  // the user.
  Set(_value, false);
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  // Equal bounds would divide by zero. An inverted range still works: with bounds 10 and 0, a
  // value of 7 gives -3 / -10 = 0.3.
  if (_maxValue == _minValue) return 0;
  return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
  // The fraction is not limited here; Set does that. With a range of 0 to 10, 1.5 becomes 15 and
  // is stored as 10.
  SetValue(_minValue + (_maxValue - _minValue) * v);
}
void Slider::SetValue(float value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Slider::Set(float value, bool notify) {
  // std::clamp needs its lower bound first, so the bounds are sorted in case the minimum exceeds
  // the maximum.
  float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
  value = std::clamp(value, lo, hi);
  if (_wholeNumbers) value = std::round(value);
  if (value == _value) {
    // An unchanged value may still need redrawing because the range may have moved: a value of 5
    // sits at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
    return;
  }
  // Stored before the event, so listeners read the new value, and one that sets the same value
  // again stops at the equality check above.
  _value = value;
  UpdateVisuals();
  if (notify) _onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
  float n = NormalizedValue();
  bool vertical = _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
  bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
  int axis = vertical ? 1 : 0;
  auto set = [&](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (_fillRect && Object::IsAlive(_fillRect)) {
    // Both anchors are read first because only the slider's axis is replaced; the other axis keeps
    // its layout. At n = 0.3 a reversed fill spans 0.7 to 1 and the handle sits at 0.7.
    Vector2 mn = _fillRect->AnchorMin(), mx = _fillRect->AnchorMax();
    if (reversed) {
      set(mn, 1 - n);
      set(mx, 1);
    } else {
      set(mn, 0);
      set(mx, n);
    }
    _fillRect->SetAnchorMin(mn);
    _fillRect->SetAnchorMax(mx);
  }
  if (_handleRect && Object::IsAlive(_handleRect)) {
    Vector2 mn = _handleRect->AnchorMin(), mx = _handleRect->AnchorMax();
    float p = reversed ? 1 - n : n;
    set(mn, p);
    set(mx, p);
    _handleRect->SetAnchorMin(mn);
    _handleRect->SetAnchorMax(mx);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* area = nullptr;
  // The handle's parent is preferred as the track. The fill's parent serves only when there is no
  // handle with a parent.
  if (_handleRect && _handleRect->Parent())
    area = dynamic_cast<RectTransform*>(_handleRect->Parent());
  else if (_fillRect && _fillRect->Parent())
    area = dynamic_cast<RectTransform*>(_fillRect->Parent());
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.PressEventCamera(),
                                                                local))
    return;
  Rect r = area->GetRect();
  bool vertical = _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
  bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
  // With XMin -100, width 200 and local x -40, t is 60 / 200 = 0.3, which a right-to-left slider
  // turns into 0.7. An area without size skips the division.
  float t = vertical ? (r.height > 0 ? (local.y - r.YMin()) / r.height : 0)
                     : (r.width > 0 ? (local.x - r.XMin()) / r.width : 0);
  t = std::clamp(t, 0.0f, 1.0f);
  SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
  // Without a threshold, even a small movement counts as a drag, so the handle follows the pointer
  // from the start.
  e.useDragThreshold = false;
}

}  // namespace engine
