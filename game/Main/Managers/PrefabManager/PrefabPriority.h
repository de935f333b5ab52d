#pragma once
// Load order of asynchronous templates: lower values advance first, and only
// one level advances per frame. Templates are asked for at Normal, sprites at
// BelowNormal.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class PrefabPriority : int32_t {
  High = 0,
  AboveNormal = 1,
  Normal = 2,
  BelowNormal = 3,
  Low = 4,
};

}  // namespace game

PD_ENUM_NAMES(game::PrefabPriority, "Game.Managers.PrefabPriority", {"High", game::PrefabPriority::High},
              {"AboveNormal", game::PrefabPriority::AboveNormal}, {"Normal", game::PrefabPriority::Normal},
              {"BelowNormal", game::PrefabPriority::BelowNormal}, {"Low", game::PrefabPriority::Low})
