#pragma once
// The pause HUD's view ("Huds/Pause"). For now it shows nothing: the HUD
// only keeps the pause rule of the level (PauseHudMediator).
#include "Main/UI/BaseHud.h"

namespace game {

class PauseHudView : public BaseHud {
 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override {}
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PauseHudView, "Game.Restaurant.PauseHudView")
