#pragma once
// The pause HUD's view ("Huds/Pause"): the pause button on the level
// screen. A click of "_pauseBtn" raises PAUSE_CLICK while the view is shown.
#include "Main/Core/Event.h"
#include "Main/UI/BaseHud.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class PauseHudView : public BaseHud {
 public:
  Event<> PAUSE_CLICK;

  engine::Button* PauseButton() const { return _pauseBtn; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  engine::Button* _pauseBtn = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PauseHudView, "Game.Restaurant.PauseHudView")
