#pragma once
// Where a reward popup's gift box is: no box (the rewards popup), closed and
// waiting for a tap, open with more items to show, or everything shown.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class GiftState : int32_t {
  None = 0,
  GetGift = 1,
  InProgress = 2,
  Exit = 3,
};

}  // namespace game

PD_ENUM_NAMES(game::GiftState, "Game.UI.GiftState", {"None", game::GiftState::None},
              {"GetGift", game::GiftState::GetGift}, {"InProgress", game::GiftState::InProgress},
              {"Exit", game::GiftState::Exit})
