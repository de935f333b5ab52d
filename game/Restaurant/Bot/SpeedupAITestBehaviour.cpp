/*
 * Picks level indexes from the configured level list, checks the restaurants for ingredients used
 * before their tools unlock, then plays the picked levels one after another. LevelList feeds both
 * passes: its `checked` entries drive ProcessLockedTools, and the full list drives the lobby, shop
 * and level steps. Both passes steer through the level index held by UserManager, so that index
 * has to be set before a step that reads the current level. The static functions work from their
 * arguments alone and can be called without a running bot.
 */
#include "Restaurant/Bot/SpeedupAITestBehaviour.h"

#include <algorithm>
#include <map>
#include <set>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/States/LobbyState.h"
#include "Restaurant/Bot/BotLevelPlayer.h"
#include "Restaurant/Bot/BotPathInput.h"
#include "Restaurant/Bot/Strategies/AIStrategy.h"
#include "engine/Core/Console.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/GameObject.h"

namespace game {

std::vector<int> SpeedupAITestBehaviour::LevelList(const std::vector<LevelInfo>& levels, std::vector<int>* checked,
                                                   std::vector<std::string>* warnings) {
  std::vector<int> list;
  // A list that opens with FastFood yields no entry for its first level. Another opening type
  // counts as a change at level 0 and only produces the warning.
  RestaurantType previous = RestaurantType::FastFood;
  const int n = static_cast<int>(levels.size());
  auto warn = [&](const std::string& text) {
    engine::Console::Warning(text);
    if (warnings != nullptr) warnings->push_back(text);
  };
  // With 20 levels, FastFood at 0 to 9 and Seafood from 10, the change at 10 gives 7 and the end
  // gives 17, so the list is {7, 17} and `checked` is {7}. Entries rise strictly, because each is
  // a later index minus three.
  for (int i = 0; i < n; ++i) {
    // Skipping leaves `previous` as it was, so the restaurant change is not lost but taken at the
    // next index that passes this test. If level 7 has no customers, a change at 10 is noticed at
    // 11 and gives 8.
    if (i > kOffset && levels[static_cast<size_t>(i - kOffset)].Customers.empty()) continue;
    const RestaurantType type = levels[static_cast<size_t>(i)].Type;
    if (type == previous) continue;
    if (i - kOffset < 0) {
      warn("The restaurant changes to " + engine::EnumName(type) + " at level " + std::to_string(i) +
           ", within the first three levels: no level before it is played");
    } else {
      list.push_back(i - kOffset);
      if (checked != nullptr) checked->push_back(i - kOffset);
    }
    previous = type;
  }
  if (n - kOffset >= 0) {
    list.push_back(n - kOffset);
  } else {
    warn("Fewer than three levels: the last restaurant's level is not played");
  }
  return list;
}

std::vector<std::string> SpeedupAITestBehaviour::LockedToolMessages(RestaurantType restaurant,
                                                                    const std::vector<LevelInfo>& levels,
                                                                    const std::vector<ShopUpgradeInfo>& upgrades,
                                                                    const AIStrategy& strategy) {
  std::map<Ingredient, int> unlockLevels;
  std::vector<std::string> messages;
  std::set<std::string> seen;
  for (const LevelInfo& level : levels) {
    if (level.Type != restaurant) continue;
    for (const CustomerRestaurantInfo& customer : level.Customers) {
      for (const DishInfo& dish : customer.Dishes) {
        for (Ingredient ingredient : dish.Ingredients) {
          if (unlockLevels.count(ingredient) == 0) {
            // An ingredient needs all its tools, so the highest unlock level counts: tools
            // unlocking at 2 and 5 give 5, and level 4 is reported while level 5 is not. A tool
            // without a shop row counts as 0 and holds nothing back.
            int highest = 0;
            for (ItemUpgradeType tool : strategy.GetToolsByIngredient(ingredient)) {
              auto row = std::find_if(upgrades.begin(), upgrades.end(), [&](const ShopUpgradeInfo& info) {
                return info.RestaurantType == restaurant && info.ItemType == tool;
              });
              highest = std::max(highest, row != upgrades.end() ? row->UnlockLevel : 0);
            }
            unlockLevels[ingredient] = highest;
          }
          if (level.NumberInRestaurant >= unlockLevels[ingredient]) continue;
          std::string message = "Detect locked ingredient for restaurant " + engine::EnumName(restaurant) +
                                " level " + std::to_string(level.NumberInRestaurant) + " stage " +
                                std::to_string(level.SubIndex) + ", " + engine::EnumName(ingredient) + " " +
                                dish.Name;
          // Two customers of one stage who order the same dish build the same text. The set stores
          // its own copy before the message is moved into the result.
          if (seen.insert(message).second) messages.push_back(std::move(message));
        }
      }
    }
  }
  return messages;
}

std::string SpeedupAITestBehaviour::SetLevelText(int x, const LevelInfo& level) {
  return "set level " + std::to_string(x - kOffset) + " " + std::to_string(level.Number) + " " +
         engine::EnumName(level.Type);
}

engine::Routine SpeedupAITestBehaviour::MainRoutine() { return ProcessSpeedupAI(); }

engine::Routine SpeedupAITestBehaviour::ProcessLockedTools(Context& context) {
  const RestaurantType restaurant = context.Get<UserManager>()->LevelInfo().Type;
  CreateStrategy(restaurant);
  auto* config = context.Get<GameConfig>();
  if (const AIStrategy* strategy = _player->Strategy()) {
    const std::vector<std::string> messages =
        LockedToolMessages(restaurant, config->Levels(), config->ShopUpgrades(), *strategy);
    if (!messages.empty()) {
      std::string text;
      for (const std::string& message : messages) text += message + "\n";
      Log::Warning(Channel::Config, text);
    }
  }
  // The function needs a co_yield to be a coroutine at all. Its frame keeps only a reference to
  // the context, which must outlive the routine.
  co_yield nullptr;
}

engine::Routine SpeedupAITestBehaviour::ProcessSpeedupAI() {
  const engine::DateTime start = engine::DateTime::Now();
  co_yield Opening();
  Context& context = *_context;
  auto* config = context.Get<GameConfig>();
  auto* storage = context.Get<StorageManager>();
  auto* user = context.Get<UserManager>();
  storage->UnlockAllChests();
  std::vector<int> checked;
  const std::vector<int> list = LevelList(config->Levels(), &checked);
  // The checks move the level index as they go; it is set again before play starts.
  for (int index : checked) {
    user->SetLevelIndex(index);
    co_yield ProcessLockedTools(context);
  }
  storage->Initialize(config);
  GrantEntities(context);
  if (engine::GameObject::Find(kSkipTutorialName) != nullptr)
    co_yield _input->ClickOnPath(kSkipTutorialButton, UnitTests::InputType::Touch);
  if (!list.empty()) user->SetLevelIndex(list.front());
  const int count = static_cast<int>(list.size());
  for (int x : list) {
    // Entries are distinct, so the search finds the position of x itself, which is the number of
    // levels already played: 0, then 1, for {7, 17}.
    const auto first = std::find(list.begin(), list.end(), x) - list.begin();
    ProcessTime(start, static_cast<float>(first), count);
    user->SetLevelIndex(x);
    const LevelInfo& info = config->Levels().at(static_cast<size_t>(x));
    context.Get<GameStateManager>()->SwitchToState(
        std::make_shared<LobbyState>(MapManager::GetMapByRestaurant(info.Type)));
    engine::Console::Warning(SetLevelText(x, user->LevelInfo()));
    co_yield WaitWhileLoading("ProcessSpeedupAI");
    co_yield ProcessLiveOps(context, x);
    co_yield ProcessShopWithMap(context, x, count);
    co_yield PlayLevel(context, x, count, false);
  }
  LogCompleted(start);
}

}  // namespace game
