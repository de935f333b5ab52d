#pragma once
// Kinds of special pack contents. The numbers coincide with the entity kinds
// Key, MoreOffer and NoAds; only EntityExtension::IsEntityEqualSpecialEntity
// compares entity kinds against them.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class PackExtraEntityType : int32_t {
  MoreOffer = 200,
  GoldenTicket = 201,
  UnlimitedLives = 202,
};

}  // namespace game

PD_ENUM_NAMES(game::PackExtraEntityType, "Game.Managers.PackExtraEntityType",
              {"MoreOffer", game::PackExtraEntityType::MoreOffer},
              {"GoldenTicket", game::PackExtraEntityType::GoldenTicket},
              {"UnlimitedLives", game::PackExtraEntityType::UnlimitedLives})
