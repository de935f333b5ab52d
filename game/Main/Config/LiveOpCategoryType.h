/*
 * Gives each live-op category a fixed number and ties it to its name text.
 * LiveOpsCategoryInfo::Parse reads a category from cell 0 of its row, while LiveOpsInfo::Parse
 * leaves the field at None.
 */
#pragma once
// The calendar column (category) a scheduled live-op runs in.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class LiveOpCategoryType : int32_t {
  None = 0,
  CategoryA = 1,
  CategoryB = 2,
  CategoryC = 3,
  CategoryD = 4,
  CategoryE = 5,
  CategoryF = 6,
};

}  // namespace game

// A new enumerator needs its own entry here as well, since the pairs are written out by hand.
PD_ENUM_NAMES(game::LiveOpCategoryType, "Game.Config.LiveOpCategoryType",
              {"None", game::LiveOpCategoryType::None}, {"CategoryA", game::LiveOpCategoryType::CategoryA},
              {"CategoryB", game::LiveOpCategoryType::CategoryB},
              {"CategoryC", game::LiveOpCategoryType::CategoryC},
              {"CategoryD", game::LiveOpCategoryType::CategoryD},
              {"CategoryE", game::LiveOpCategoryType::CategoryE},
              {"CategoryF", game::LiveOpCategoryType::CategoryF})
