/*
 * Couples a stored value, size and direction to a handle rect that can be swapped at run time.
 * Changing direction, handle or size redraws the handle at once, while value changes go through
 * Set, which can also raise the event. Dragging calls the virtual SetValue, so a subclass that
 * overrides it sees dragged values as well.
 */
#pragma once
// A scrollbar: a value 0..1 and a handle of a relative size along its rect;
// dragging the handle moves the value. The game's scrollbar replaces the
// press handling (OnPointerDown is virtual).
#include "engine/Events/IBeginDragHandler.h"
#include "engine/Events/IDragHandler.h"
#include "engine/Events/IInitializePotentialDragHandler.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UIEvent.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  float Value() const { return _value; }
  virtual void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Size() const { return _size; }
  void SetSize(float size);
  int NumberOfSteps() const { return _numberOfSteps; }
  // Snaps the current value to the new steps and notifies if that changes it: 0.3 with 3 steps
  // becomes 0.5.
  void SetNumberOfSteps(int n) {
    _numberOfSteps = n;
    SetValue(_value);
  }
  SliderDirection Direction() const { return _direction; }
  void SetDirection(SliderDirection d) {
    _direction = d;
    UpdateVisuals();
  }
  RectTransform* HandleRect() const { return _handleRect; }
  void SetHandleRect(RectTransform* r) {
    _handleRect = r;
    UpdateVisuals();
  }
  UIEvent<float>& OnValueChanged() { return _onValueChanged; }

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void UpdateVisuals();
  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;
  bool Vertical() const {
    return _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
  }
  // Anchors grow rightwards and upwards, so these two directions place value 0 at the far end.
  bool Reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
  }

 private:
  void Set(float value, bool notify);
  // Size is the handle's share of the track, not a length in pixels.
  float _value = 0, _size = 0.2f;
  // Below 2 the value is continuous.
  int _numberOfSteps = 0;
  SliderDirection _direction = SliderDirection::LeftToRight;
  RectTransform* _handleRect = nullptr;
  Vector2 _dragOffset;
  UIEvent<float> _onValueChanged;
};

}  // namespace engine
