/*
 * Stores the flags and colours behind a control's look and leaves the drawing step open to
 * subclasses. CurrentSelectionState reads the flags and the group state, and DoStateTransition
 * applies the outcome. Setters for colours and transition refresh the look at once, whereas
 * SetTargetGraphic only stores the pointer, so a new graphic is tinted at the next Refresh.
 */
#pragma once
// Base of the interactive UI controls: interactable or not (also through
// canvas groups above), a visual state, and the colour-tint transition of its
// target graphic. Pointer handlers are virtual; the input system calls them.
#include "engine/Core/EnumNames.h"
#include "engine/Events/IDeselectHandler.h"
#include "engine/Events/IPointerDownHandler.h"
#include "engine/Events/IPointerEnterHandler.h"
#include "engine/Events/IPointerExitHandler.h"
#include "engine/Events/IPointerUpHandler.h"
#include "engine/Events/ISelectHandler.h"
#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"

namespace engine {

class Graphic;
class FieldList;

// Highlighted means hovered, and Selected means that OnSelect came without a later OnDeselect;
// neither shows while the control is not interactable.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint };

// One tint per state, each scaled by `colorMultiplier` before it goes to the graphic.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1);
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
  Color selectedColor = Color(0.96f, 0.96f, 0.96f, 1);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  // The control's own flag alone; IsInteractable also asks the canvas groups.
  bool Interactable() const { return _interactable; }
  virtual void SetInteractable(bool interactable);
  // Interactable itself and in every canvas group above it.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return _targetGraphic; }
  void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& c) {
    _colors = c;
    Refresh();
  }
  SelectableTransition Transition() const { return _transition; }
  // With None, DoStateTransition returns without touching the graphic.
  void SetTransition(SelectableTransition t) {
    _transition = t;
    Refresh();
  }
  SelectionState CurrentSelectionState() const;

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  // A press counts only while the pointer is over the control; sliding off suspends it until the
  // pointer returns or is released.
  bool IsPressed() const { return _pressed && _hovered; }

  // Re-applies the state's tint (after a change of canvas groups above).
  void Refresh();
  static void DeclareFields(FieldList& f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Override point for other looks; Refresh calls it even when the state is unchanged.
  virtual void DoStateTransition(SelectionState state);

  bool _interactable = true;
  // Awake fills this with a Graphic of the same object if it is null. The graphic may be destroyed
  // before the control, hence the IsAlive checks before use.
  Graphic* _targetGraphic = nullptr;
  ColorBlock _colors;
  SelectableTransition _transition = SelectableTransition::ColorTint;
  // Disabling the component clears the first two; `_selected` changes only in OnSelect and
  // OnDeselect.
  bool _pressed = false, _hovered = false, _selected = false;
};

}  // namespace engine

PD_ENUM_NAMES(engine::SelectableTransition, "Engine.SelectableTransition",
              {"None", engine::SelectableTransition::None},
              {"ColorTint", engine::SelectableTransition::ColorTint})
PD_ENUM_NAMES(engine::SelectionState, "Engine.SelectionState", {"Normal", engine::SelectionState::Normal},
              {"Highlighted", engine::SelectionState::Highlighted},
              {"Pressed", engine::SelectionState::Pressed}, {"Selected", engine::SelectionState::Selected},
              {"Disabled", engine::SelectionState::Disabled})
