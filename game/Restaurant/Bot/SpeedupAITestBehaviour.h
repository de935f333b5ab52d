#pragma once
// The speed-up bot: the play bot's opening, lobby phase and level player on
// one level per restaurant: the level three places before the next
// restaurant begins, and the one three before the end of the game. Before it
// plays it checks the configuration for ingredients that a restaurant's
// levels ask for before the kitchen tool that makes them is unlocked, and
// logs what it finds on the Config channel.
//
//   object->AddComponent<SpeedupAITestBehaviour>();   // the app does this on --bot speedup
//
// A restaurant change within the first three levels would give a level
// index below 0: that entry is skipped with a warning. Main thread only.
#include <string>
#include <vector>

#include "Main/Config/LevelInfo.h"
#include "Main/Config/ShopUpgradeInfo.h"
#include "Restaurant/Bot/SimpleAITestBehaviour.h"

namespace game {

class AIStrategy;

class SpeedupAITestBehaviour : public SimpleAITestBehaviour {
 public:
  static constexpr int kOffset = 3;
  static constexpr const char* kSkipTutorialName = "SkipTutorialDebugButton(Clone)";
  static constexpr const char* kSkipTutorialButton = "CanvasUI/EffectPool/SkipTutorialDebugButton(Clone)";

  // The levels to play, in order. `checked` gets the entries after which the
  // locked-tool check runs (every entry but the last); `warnings` the
  // skipped restaurant changes.
  static std::vector<int> LevelList(const std::vector<LevelInfo>& levels, std::vector<int>* checked = nullptr,
                                    std::vector<std::string>* warnings = nullptr);
  // "set level {x - 3} {Number} {Type}" for entry x, whose row is `level`.
  static std::string SetLevelText(int x, const LevelInfo& level);
  // The locked-ingredient messages for restaurant `restaurant`, each once, in
  // the order found.
  static std::vector<std::string> LockedToolMessages(RestaurantType restaurant, const std::vector<LevelInfo>& levels,
                                                     const std::vector<ShopUpgradeInfo>& upgrades,
                                                     const AIStrategy& strategy);

 protected:
  engine::Routine MainRoutine() override;
  engine::Routine ProcessSpeedupAI();
  // The locked-tool check for the restaurant of UserManager::LevelInfo.
  engine::Routine ProcessLockedTools(Context& context);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SpeedupAITestBehaviour, "Game.Restaurant.UnitTests.SpeedupAITestBehaviour")
