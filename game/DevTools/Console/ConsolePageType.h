/*
 * Lists the console's pages and gives each one a text name for the engine's enum name table.
 */
#pragma once
// The page the developer console shows.
#include "engine/Core/EnumNames.h"

namespace game::DevTools {

// The numbers are written out, so moving a line does not change a page's value. ConsoleActivator
// starts on Main.
enum class ConsolePageType {
  Main = 0,
  Dropbox = 1,
  Entity = 2,
  Game = 3,
  DDA = 4,
  RestaurantType = 5,
  TimeManagerType = 6,
  LiveOpsEntity = 7,
  LiveOpsScheduler = 8,
  ResetEntity = 9,
  Farm = 10,
  PurchaseDeal = 11,
};

}  // namespace game::DevTools

// The pairs are written by hand, not derived from the enum: a new page needs its entry here too.
PD_ENUM_NAMES(game::DevTools::ConsolePageType, "Game.DevTools.ConsolePageType",
              {"Main", game::DevTools::ConsolePageType::Main}, {"Dropbox", game::DevTools::ConsolePageType::Dropbox},
              {"Entity", game::DevTools::ConsolePageType::Entity}, {"Game", game::DevTools::ConsolePageType::Game},
              {"DDA", game::DevTools::ConsolePageType::DDA},
              {"RestaurantType", game::DevTools::ConsolePageType::RestaurantType},
              {"TimeManagerType", game::DevTools::ConsolePageType::TimeManagerType},
              {"LiveOpsEntity", game::DevTools::ConsolePageType::LiveOpsEntity},
              {"LiveOpsScheduler", game::DevTools::ConsolePageType::LiveOpsScheduler},
              {"ResetEntity", game::DevTools::ConsolePageType::ResetEntity},
              {"Farm", game::DevTools::ConsolePageType::Farm},
              {"PurchaseDeal", game::DevTools::ConsolePageType::PurchaseDeal})
