#pragma once
// Configuration fixtures of the level's models: a GameConfig holding only the
// given parameters, the shipped configuration, and small level rows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/CustomerRestaurantInfo.h"
#include "Main/Config/DishInfo.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/LevelInfo.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace game::test {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// The level parameters the models read, with a serving bonus of 5 s.
inline Parameters LevelParameters() {
  return {{"ComboTimer", "7"}, {"DurationServingDish", "5"}, {"WalkingSpeed", "2"}};
}

// A configuration whose parameter table holds exactly `parameters` (loaded as
// the ads part's parameter sheet; every other table is empty).
inline std::unique_ptr<GameConfig> ConfigWithParameters(const Parameters& parameters = LevelParameters()) {
  const std::string path = std::string(PD_TEST_DATA_DIR) + "/Config/" +
                           std::string(ConfigRanges::AssetName(RemoteConfig::Ads)) + ".json";
  auto text = engine::Files::ReadText(path);
  EXPECT_TRUE(text.has_value()) << path;
  auto reply = nlohmann::json::parse(text.value_or("{}"));
  nlohmann::json names = nlohmann::json::array();
  nlohmann::json values = nlohmann::json::array();
  for (const auto& [name, value] : parameters) {
    names.push_back(name);
    values.push_back(value);
  }
  reply["valueRanges"][0]["values"] = {names, values};
  auto config = std::make_unique<GameConfig>();
  EXPECT_TRUE(config->LoadOnline(RemoteConfig::Ads, reply.dump()));
  return config;
}

// Every shipped part, as the game loads them offline.
inline std::unique_ptr<GameConfig> ShippedConfig() {
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  auto config = std::make_unique<GameConfig>();
  for (RemoteConfig part : ConfigRanges::Parts()) EXPECT_TRUE(config->LoadOffline(part));
  engine::Paths::Reset();
  return config;
}

// Loads the shipped part into `config` again with the rows of the ranges
// whose name starts with `range` changed by `change`.
inline void ReloadShippedPart(GameConfig& config, RemoteConfig part, const std::string& range,
                              const std::function<void(nlohmann::json&)>& change) {
  const std::string path =
      std::string(PD_TEST_DATA_DIR) + "/Config/" + std::string(ConfigRanges::AssetName(part)) + ".json";
  auto text = engine::Files::ReadText(path);
  ASSERT_TRUE(text.has_value()) << path;
  auto reply = nlohmann::json::parse(*text);
  bool found = false;
  for (auto& entry : reply["valueRanges"])
    if (entry["range"].get<std::string>().rfind(range, 0) == 0) {
      change(entry["values"]);
      found = true;
    }
  ASSERT_TRUE(found) << range;
  ASSERT_TRUE(config.LoadOnline(part, reply.dump()));
}

// The ads placement cells of the ads part.
inline constexpr const char* kGoalFailedSecondsAdCell = "RemoteConfig!E2";
inline constexpr const char* kGoalFailedCustomersAdCell = "RemoteConfig!F2";

// The shipped ads part with the "Reward" of the placement at `cell` set.
inline void SetAdReward(GameConfig& config, const std::string& cell, int reward) {
  ReloadShippedPart(config, RemoteConfig::Ads, cell, [reward](nlohmann::json& values) {
    auto placement = nlohmann::json::parse(values[0][0].get<std::string>());
    placement["Reward"] = reward;
    values[0][0] = placement.dump();
  });
}

// The ingredients of the dishes the level tests serve.
inline constexpr Ingredient kBun = Ingredient::Lettuce;
inline constexpr Ingredient kSteak = Ingredient::SteakHouseSteak;
inline constexpr Ingredient kSauce = Ingredient::LettuceSauce;
inline constexpr Ingredient kJuice = Ingredient::SteakHouseJuice;

inline DishInfo Dish(std::string name, std::vector<Ingredient> bottomUp) {
  return DishInfo{std::move(name), std::move(bottomUp)};
}

inline CustomerRestaurantInfo Record(std::vector<DishInfo> dishes, int level = 1, int subLevel = 1) {
  return CustomerRestaurantInfo{level, subLevel, std::move(dishes)};
}

// A coins level paying 10 per full order, 20 s of patience.
inline LevelInfo CoinsLevel() {
  LevelInfo level;
  level.Type = RestaurantType::FastFood;
  level.Number = 1;
  level.MainGoal = MainGoalType::Coins;
  level.EarningsPerFullOrder = 10;
  level.EarningsPerLikeOrDish = 2;
  level.WaitingFailTime = 20;
  level.DelayTime = 3;
  level.RedTimerValue = 4;
  level.DurationObjectiveValue = 6;
  return level;
}

}  // namespace game::test
