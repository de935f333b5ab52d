#pragma once
// Shared set-up of the difficulty tests: the profile fixture plus the
// progress and difficulty services on one context, over the shipped levels
// and a difficulty part of the test's own (a band table and additions rows,
// given as sheet rows).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Managers/DDA/DDARating.h"
#include "Main/Managers/ProfileTestSupport.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "engine/Core/Paths.h"

namespace ddatest {

using Rows = std::vector<std::vector<std::string>>;

// FastFood level group 1: contiguous bands over 0..100. Group 2: a gap from
// 40 to 49. No other restaurant has a band table.
inline Rows BandRows() {
  return {
      {"FastFood", "1", "0", "9", "10", "29", "30", "49", "50", "69", "70", "89", "90", "100"},
      {"FastFood", "2", "0", "9", "10", "29", "30", "39", "50", "69", "70", "89", "90", "100"},
  };
}

// Additions of the coins goal (RestaurantType, Group, WaitingPercent,
// BetweenPercent, ExtraCoins, LevelGoal, RatingSubtract, LevelGroup,
// RatingAdd, AdditionalObjectiveTime).
inline Rows AdditionRows() {
  return {
      {"FastFood", "Blocked", "0", "0", "0", "Coins", "0", "1", "7", "0"},
      {"FastFood", "VeryEasy", "20", "25", "10", "Coins", "5", "1", "10", "10"},
      {"FastFood", "Easy", "10", "15", "5", "Coins", "5", "1", "10", "5"},
      {"FastFood", "Normal", "0", "0", "0", "Coins", "10", "1", "10", "0"},
      {"FastFood", "Hard", "-10", "7.5", "0", "Coins", "10", "1", "5", "0"},
      {"FastFood", "VeryHard", "-20", "15", "0", "Coins", "15", "1", "5", "0"},
      {"FastFood", "Normal", "0", "0", "3", "Coins", "4", "2", "6", "0"},
      {"HotdogsMeatballs", "Blocked", "50", "50", "50", "Coins", "9", "1", "9", "9"},
  };
}

class DDAFixture : public profiletest::ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  }
  void TearDown() override {
    Release();
    ProfileFixture::TearDown();
  }

  // The shipped parts with the difficulty part replaced by the given rows.
  static std::unique_ptr<game::GameConfig> Config(const Rows& bands = BandRows(),
                                                  const Rows& additions = AdditionRows()) {
    auto config = std::make_unique<game::GameConfig>();
    for (auto part : game::ConfigRanges::Parts()) {
      if (!config->LoadOffline(part)) throw std::runtime_error("The shipped configuration does not load");
    }
    const nlohmann::json reply = {
        {"spreadsheetId", "dda-test"},
        {"valueRanges",
         {{{"range", "MainDDA!A2:N40"}, {"majorDimension", "ROWS"}, {"values", bands}},
          {{"range", "DDA!A2:J850"}, {"majorDimension", "ROWS"}, {"values", additions}}}}};
    if (!config->LoadOnline(game::RemoteConfig::DDA, reply.dump())) {
      throw std::runtime_error("The test's difficulty part does not load");
    }
    return config;
  }

  // A start over the profile in the folder: the profile loaded, the progress
  // and difficulty services made, installed, injected and initialised.
  void Boot() {
    Release();
    if (!_config) _config = Config();
    StartAndInitialize();
    user = std::make_shared<game::UserManager>();
    dda = std::make_shared<game::DDAManager>();
    _context->Install(user, dda);
    auto* injector = _context->Get<game::Injector>();
    injector->Inject(user);
    injector->Inject(dda);
    user->Initialize(_config.get());
    dda->Initialize(_config.get());
  }
  // The rating slot as the profile holds it now.
  std::string RatingSlot() const {
    return _data->CurrentUser()
        .Datas[static_cast<size_t>(game::DataType::DynamicDifficultyAdjustment)]
        .value_or("(empty)");
  }
  void SetRating(int rating) { game::DDARating::Value = rating; }

  // The difficulty channel's lines since the start, their texts only.
  std::vector<std::string> DDALines() const {
    static const std::string kMark = "[DynamicDifficultyAdjustment]</b>: ";
    std::lock_guard lock(_mutex);
    std::vector<std::string> texts;
    for (const auto& line : _lines) {
      const size_t at = line.find(kMark);
      if (at != std::string::npos) texts.push_back(line.substr(at + kMark.size()));
    }
    return texts;
  }
  void ClearLines() {
    std::lock_guard lock(_mutex);
    _lines.clear();
  }

  // A shipped row (index 0 and 1 are mandatory, 2 is optional) set to the
  // given restaurant, level group and coins goal.
  game::LevelInfo Level(int index, game::RestaurantType type = game::RestaurantType::FastFood,
                        int levelGroup = 1) const {
    game::LevelInfo level = _config->GetLevel(index);
    level.Type = type;
    level.LevelGroup = levelGroup;
    level.MainGoal = game::MainGoalType::Coins;
    return level;
  }

  void Release() {
    dda.reset();
    user.reset();
  }

  std::unique_ptr<game::GameConfig> _config;
  std::shared_ptr<game::UserManager> user;
  std::shared_ptr<game::DDAManager> dda;
};

}  // namespace ddatest
