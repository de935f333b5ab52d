#pragma once
// A currency flight into the slots of the lobby's dropdown HUD, which slides
// in over an open window: the dropdown HUD builds it, hands it to
// FireEffectAdd and slides its slots out again when RELEASE_EFFECT reports
// no icon left. Each kind flies from the camera to its slot's fly target (a
// kind without a slot: the warning, and the first slot); the slot's sliding
// part is put off screen, from where the HUD slides it in.
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudAction.h"
#include "Main/Managers/EffectManager/Effects/IDropdownHudSlots.h"

namespace game {

class CurrencyFlyToDropdownHud : public CurrencyFlyToHudAction {
 public:
  static constexpr const char* kNameApple = "ApplePopup";

  CurrencyFlyToDropdownHud(IDropdownHudSlots* mediator, EntityList entities, bool isSimultaneously);

 protected:
  engine::Sequence RunEntity(const Entity& entity) override;

 private:
  IDropdownHudSlots* _mediator;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CurrencyFlyToDropdownHud, "Game.Managers.CurrencyFlyToDropdownHud")
