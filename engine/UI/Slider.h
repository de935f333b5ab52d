/*
 * Holds a slider's range, value, direction and the two rects that show it. Setters that affect the
 * permitted value store their setting and feed the current value back through SetValue, so it is
 * limited again and listeners hear of a change. Setters for direction and rects only redraw.
 */
#pragma once
// A slider: a value between a minimum and a maximum shown by a fill rect and
// a handle; dragging or pressing on it sets the value.
#include "engine/Core/EnumNames.h"
#include "engine/Events/IDragHandler.h"
#include "engine/Events/IInitializePotentialDragHandler.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  float Value() const { return _value; }
  // Virtual, and also called by the range and whole-number setters, so an override sees those
  // adjustments too.
  virtual void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return _minValue; }
  // The bounds change one at a time, so order matters. Moving 0..1 to 10..20 with a value of 0.5,
  // setting the minimum first clamps to 1 (range 1 to 10), then setting the maximum clamps to 10,
  // raising two events.
  void SetMinValue(float v) {
    _minValue = v;
    SetValue(_value);
  }
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float v) {
    _maxValue = v;
    SetValue(_value);
  }
  bool WholeNumbers() const { return _wholeNumbers; }
  // Turning this on rounds at once, so 2.6 in a range of 0 to 10 becomes 3 and raises the event.
  // Turning it off does not bring the fraction back.
  void SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    SetValue(_value);
  }
  float NormalizedValue() const;
  void SetNormalizedValue(float v);
  SliderDirection Direction() const { return _direction; }
  void SetDirection(SliderDirection d) {
    _direction = d;
    UpdateVisuals();
  }
  RectTransform* FillRect() const { return _fillRect; }
  void SetFillRect(RectTransform* r) {
    _fillRect = r;
    UpdateVisuals();
  }
  RectTransform* HandleRect() const { return _handleRect; }
  void SetHandleRect(RectTransform* r) {
    _handleRect = r;
    UpdateVisuals();
  }
  UIEvent<float>& OnValueChanged() { return _onValueChanged; }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void UpdateVisuals();
  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  void UpdateDrag(const PointerEventData& e);
  float _value = 0, _minValue = 0, _maxValue = 1;
  bool _wholeNumbers = false;
  SliderDirection _direction = SliderDirection::LeftToRight;
  // Plain pointers that the slider does not own. Null is allowed, and UpdateVisuals then skips
  // that part.
  RectTransform* _fillRect = nullptr;
  RectTransform* _handleRect = nullptr;
  UIEvent<float> _onValueChanged;
};

}  // namespace engine

// A new direction needs its pair here as well as a place in the vertical and reversed tests in
// UpdateVisuals and UpdateDrag.
PD_ENUM_NAMES(engine::SliderDirection, "Engine.SliderDirection",
              {"LeftToRight", engine::SliderDirection::LeftToRight},
              {"RightToLeft", engine::SliderDirection::RightToLeft},
              {"BottomToTop", engine::SliderDirection::BottomToTop},
              {"TopToBottom", engine::SliderDirection::TopToBottom})
