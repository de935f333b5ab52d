// The bank's pages over the shipped pack rows: which rows each page holds,
// which packs are small, and which view types may name a template.
#include "Main/UI/Bank/BankPackPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "engine/Core/Paths.h"

namespace bankpackpagestest {

using game::BankPackPages;

// Loads every part once, on first use. The data folder has to be set before the first LoadOffline.
// The object is never deleted, so references to its rows stay valid for the whole run.
const game::GameConfig& Shipped() {
  static const game::GameConfig* config = [] {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    auto* loaded = new game::GameConfig();
    for (auto part : game::ConfigRanges::Parts()) loaded->LoadOffline(part);
    return loaded;
  }();
  return *config;
}

// Turns rows into pack names, so a failed comparison prints which packs differ and not pointers.
std::vector<std::string> Names(const std::vector<std::shared_ptr<const game::PacksInfo>>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(engine::EnumName(row->PackId));
  return names;
}

// MorePack is the last row of page 0 and belongs to it. Page 1 starts after it and holds the ten
// remaining rows, and a page beyond the end is empty, not an error.
TEST(BankPackPages, EveryMoreOfferEndsAPageWhateverTheRowsPlace) {
  const auto& rows = Shipped().Packs();
  EXPECT_EQ(Names(BankPackPages::PageRows(rows, 0)),
            (std::vector<std::string>{"StarterPack", "Gems100", "Gems600", "Gems1300", "Gems3400", "MorePack"}));
  EXPECT_EQ(Names(BankPackPages::PageRows(rows, 1)),
            (std::vector<std::string>{"Gems7000", "Gems14400", "MasterChefPack", "TopChefPack", "ChefHelperPack",
                                      "ApprenticePack", "BestDealPack", "UnlimitedLivesPack", "PiggyBank300",
                                      "PiggyBank500"}));
  EXPECT_TRUE(BankPackPages::PageRows(rows, 2).empty());
}

// "Small" is not tied to one exact name: VerySmallOne counts, and so does MorePack.
TEST(BankPackPages, SmallPacksAndTemplateNames) {
  game::PacksInfo row;
  for (auto [type, small] : {std::pair{"SmallPack", true}, std::pair{"MorePack", true}, std::pair{"VerySmallOne", true},
                             std::pair{"BigPack", false}, std::pair{"LivesPack", false}}) {
    row.PackViewType = type;
    EXPECT_EQ(BankPackPages::IsSmallPack(row), small) << type;
  }
  // Letters, digits and underscores pass. An empty name, a dot, a slash or a space fails, so an
  // accepted name cannot contain a path.
  for (auto [name, plain] : {std::pair{"SmallPack", true}, std::pair{"Pack_2", true}, std::pair{"../X", false},
                             std::pair{"", false}, std::pair{"Bank/BigPack", false}, std::pair{"Big Pack", false}}) {
    EXPECT_EQ(BankPackPages::IsPlainName(name), plain) << name;
  }
}

}  // namespace bankpackpagestest
