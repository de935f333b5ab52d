#pragma once
// A button that asks for a window: while enabled, a click raises
// OPEN_WINDOW(_type) for whoever opens windows from this view (a HUD's
// mediator, the lobby). "isAdditional" marks a window that opens on top of
// the current one rather than in its place; both raise the same event.
//
// Template fields: "_type" (a WindowPopUp name), "_transitionButton",
// "isAdditional".
#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/Event.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class TransitionBehaviour : public BehaviourComponent {
 public:
  Event<WindowPopUp> OPEN_WINDOW;

  WindowPopUp Type() const { return _type; }
  bool IsAdditional() const { return isAdditional; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  void SetWindow() { OPEN_WINDOW.Invoke(_type); }
  void SetAdditionalWindow() { OPEN_WINDOW.Invoke(_type); }

  WindowPopUp _type = WindowPopUp::None;
  engine::Button* _transitionButton = nullptr;
  bool isAdditional = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TransitionBehaviour, "Game.UI.TransitionBehaviour")
