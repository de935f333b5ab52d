#pragma once
// A scrollbar whose press jumps the handle to the pressed point: the value
// follows the vertical axis from the rectangle's bottom (0) to its top (1).
#include "engine/UI/Scrollbar.h"

namespace game {

class ExtendedScrollbar : public engine::Scrollbar {
 public:
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ExtendedScrollbar, "Game.UI.ExtendedScrollbar")
