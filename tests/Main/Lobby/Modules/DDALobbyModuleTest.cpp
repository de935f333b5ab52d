// The lobby's difficulty reset: every chest opened on the map while the
// lobby runs sets the rating to 0.
#include "Main/Lobby/Modules/DDALobbyModule.h"

#include <gtest/gtest.h>

#include <memory>

#include "Main/Managers/DDA/DDATestSupport.h"
#include "Main/Managers/MapManager/MapManager.h"

namespace {

class DDALobbyModuleTest : public ddatest::DDAFixture {};

TEST_F(DDALobbyModuleTest, AChestOpenedOnTheMapResetsTheRatingUntilTheLobbyEnds) {
  Boot();
  auto map = std::make_shared<game::MapManager>();  // only its chest event is used
  _context->Install(map);
  auto module = std::make_shared<game::DDALobbyModule>();
  _context->Get<game::Injector>()->Inject(module.get());
  module->Initialize();

  SetRating(42);
  map->FireOpenChest(1, 2, true);
  EXPECT_EQ(dda->Rating(), 0);
  EXPECT_EQ(RatingSlot(), "0");
  EXPECT_EQ(DDALines().back(), "Current rating: 0");

  SetRating(-7);
  map->FireOpenChest(0, 0, false);
  EXPECT_EQ(RatingSlot(), "0");

  module->Dispose();
  EXPECT_EQ(map->OPEN_CHEST.Count(), 0) << "the lobby went";
  SetRating(13);
  map->FireOpenChest(1, 3, false);
  EXPECT_EQ(dda->Rating(), 13);
}

}  // namespace
