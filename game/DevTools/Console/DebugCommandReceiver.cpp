#include "DevTools/Console/DebugCommandReceiver.h"

#include <map>

#include "DevTools/Recorder/RecordingText.h"
#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/States/GameReloadState.h"
#include "engine/Core/Preferences.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/MessageReceiver.h"

namespace game::DevTools {

namespace {

constexpr int kCurrencyAmount = 1000;
// Levels moved by one "NextLevel" or "PreviousLevel"; "CompleteLevel" goes through the user
// service's own step instead.
constexpr int kLevelStep = 3;

// The key is the tail of the command name: "Gems" yields both "AddGems" and "ResetGems". A
// currency added here is registered and handled without further code.
const std::map<std::string, EntityType>& Currencies() {
  static const std::map<std::string, EntityType> currencies = {
      {"CoinsUSA", EntityType::CoinsUSA},      {"CoinsFrance", EntityType::CoinsFrance},
      {"CoinsItaly", EntityType::CoinsItaly},  {"Gems", EntityType::Gems},
      {"FameBucks", EntityType::FameBucks},    {"TournamentCup", EntityType::TournamentCup}};
  return currencies;
}

// What the stand-ins of services not built yet would answer: the command
// names the service.
const std::map<std::string, std::string>& StandInCommands() {
  static const std::map<std::string, std::string> commands = {
      {"OnStartLiveOp", "live-ops"},           {"OnStartLiveOpWithBundleName", "live-ops"},
      {"OnDishPointsAdd", "live-ops"},         {"OnGemsBankPointsAdd", "live-ops"},
      {"OnCustomerPointsAdd", "live-ops"},     {"OnDiceCoinsAdd", "live-ops"},
      {"DicePointsReset", "live-ops"},         {"DishPointsReset", "live-ops"},
      {"OnCustomerPointsReset", "live-ops"},   {"GemsBankPointsReset", "live-ops"},
      {"WheelCoinsReset", "live-ops"},         {"DiceCoinsReset", "live-ops"},
      {"PizzaCoinsReset", "live-ops"},         {"AddWheelCoins", "live-ops"},
      {"OnPizzaCoinsAdd", "live-ops"},         {"OnDicePointsAdd", "live-ops"},
      {"CookingStreakPointsReset", "live-ops"}, {"OnCookingStreakPointsAdd", "live-ops"},
      {"OpenPurchaseDeal", "purchase-deal"},   {"FillProducts", "farm"},
      {"ResetBuildings", "farm"}};
  return commands;
}

}  // namespace

// A fixed name added here also needs a branch in Handle, or it ends in the "unknown command"
// warning; a branch without its name here is never reached by a message. The list is built once,
// on first use.
const std::vector<std::string>& DebugCommandReceiver::Commands() {
  static const std::vector<std::string> commands = [] {
    std::vector<std::string> names = {"AddLives", "SpendLife", "AddEnergy", "ResetEnergy", "ResetBoosters",
                                      "FullUpgrades", "PreviousLevel", "NextLevel", "CompleteLevel",
                                      "OnOpenRestaurant", "NextRatingValue", "PreviousRatingValue",
                                      "ResetRatingValue", "OnAddHour", "OnTenAddMinutes", "OnOneAddMinutes",
                                      "OnAddDay", "OnTwoAddDays", "OnTenAddDays", "OnReloadToRealTime",
                                      "ClearData", "SwitchToReload", "OpenAdsDebugger"};
    for (const auto& [name, type] : Currencies()) {
      names.push_back("Add" + name);
      names.push_back("Reset" + name);
    }
    for (const auto& [name, service] : StandInCommands()) names.push_back(name);
    return names;
  }();
  return commands;
}

void DebugCommandReceiver::Awake() {
  for (const std::string& command : Commands()) {
    // The handler captures this object, so its id is kept for OnDestroy to unregister. The name is
    // captured by value because the handler outlives the loop.
    _handlers.push_back(engine::MessageReceiver::Register(
        *GetGameObject(), command,
        [this, command](const std::vector<std::string>& args) { Handle(command, args); }));
  }
}

void DebugCommandReceiver::OnDestroy() {
  for (int id : _handlers) engine::MessageReceiver::Unregister(*GetGameObject(), id);
  _handlers.clear();
}

// Looked up for each command, not stored, so a command works with the context the game has at that
// moment. Null when this object has no GameStartBehaviour.
Context* DebugCommandReceiver::GameContext() const {
  auto* start = GetComponent<GameStartBehaviour>();
  return start != nullptr ? start->GetContext() : nullptr;
}

void DebugCommandReceiver::Warn(const std::string& command, const std::string& why) const {
  Log::Warning(Channel::Debug, "Console command " + command + ": " + why);
}

void DebugCommandReceiver::Handle(const std::string& command, const std::vector<std::string>& args) {
  // Checked once for all commands: the branches below, and MoveLevel and ClearData, use the
  // context without testing it again.
  Context* context = GameContext();
  if (context == nullptr) {
    Warn(command, "the game is not running");
    return;
  }
  if (auto it = StandInCommands().find(command); it != StandInCommands().end()) {
    Warn(command, "the " + it->second + " service is not built yet");
    return;
  }
  auto* storage = context->Get<StorageManager>();
  for (const auto& [name, type] : Currencies()) {
    if (command == "Add" + name) {
      // One press adds 1000 of a currency, but 100 of TournamentCup.
      storage->ImmediateAddEntities(
          {std::make_shared<Entity>(type, type == EntityType::TournamentCup ? 100 : kCurrencyAmount)});
      return;
    }
    if (command == "Reset" + name) {
      // A reset spends the whole balance, so 2500 gems are taken as one spend of 2500.
      storage->SpendEntity(type, storage->GetEntityCount(type));
      return;
    }
  }
  // Both names are registered but absent from Currencies(), so they get here and are answered with
  // a more exact reason than "unknown command".
  if (command == "AddEnergy" || command == "ResetEnergy") {
    Warn(command, "no such currency");
  } else if (command == "ResetBoosters") {
    for (BoosterType type : engine::EnumValues<BoosterType>()) {
      // The cast relies on a booster having the same number in both enums. None is skipped, and so
      // is a booster the player does not hold.
      const auto entity = static_cast<EntityType>(type);
      if (type != BoosterType::None && storage->HasEntity(entity))
        storage->SpendEntity(entity, storage->GetEntityCount(entity));
    }
  } else if (command == "AddLives") {
    context->Get<LivesManager>()->Add();
  } else if (command == "SpendLife") {
    context->Get<LivesManager>()->Spend();
  } else if (command == "FullUpgrades") {
    context->Get<ShopManager>()->UpgradeAllToTop();
  } else if (command == "PreviousLevel") {
    MoveLevel(-kLevelStep);
  } else if (command == "NextLevel") {
    MoveLevel(kLevelStep);
  } else if (command == "CompleteLevel") {
    auto* user = context->Get<UserManager>();
    user->NextLevel();
    // The index is read back from the service after the step, so the preference stores what the
    // service settled on.
    engine::Preferences::SetInt("Level", user->GetLevelIndex());
    engine::Preferences::Save();
  } else if (command == "OnOpenRestaurant") {
    // A missing argument and a text that is no number both end as an empty value, and so in the
    // same warning.
    std::optional<int> kind = args.empty() ? std::nullopt : RecordingText::ParseInt(args[0]);
    if (!kind) {
      Warn(command, "needs the restaurant kind's number");
      return;
    }
    auto* user = context->Get<UserManager>();
    // Jumps to the first level of the restaurant, as the user service reports it, not to a level
    // reached there before.
    user->SetLevelIndex(user->GetMinLevelInfoByRestaurant(static_cast<RestaurantType>(*kind)).Index);
    engine::Preferences::SetInt("Level", user->GetLevelIndex());
    engine::Preferences::Save();
  } else if (command == "NextRatingValue") {
    context->Get<DDAManager>()->NextRatingValue();
  } else if (command == "PreviousRatingValue") {
    context->Get<DDAManager>()->PreviousRatingValue();
  } else if (command == "ResetRatingValue") {
    context->Get<DDAManager>()->ResetRating();
  } else if (command == "OnAddHour" || command == "OnTenAddMinutes" || command == "OnOneAddMinutes") {
    // The three commands differ only in the minutes they add: 60, 10 or 1.
    const int minutes = command == "OnAddHour" ? 60 : command == "OnTenAddMinutes" ? 10 : 1;
    context->Get<DateTimeManager>()->AddMinutes(minutes);
  } else if (command == "OnAddDay" || command == "OnTwoAddDays" || command == "OnTenAddDays") {
    const int days = command == "OnAddDay" ? 1 : command == "OnTwoAddDays" ? 2 : 10;
    context->Get<DateTimeManager>()->AddDays(days);
  } else if (command == "OnReloadToRealTime") {
    context->Get<DateTimeManager>()->ReloadTime();
  } else if (command == "OpenAdsDebugger") {
    context->Get<AdsManager>()->OpenAdsDebugger();
  } else if (command == "ClearData") {
    ClearData();
  } else if (command == "SwitchToReload") {
    Reload();
  } else {
    Warn(command, "unknown command");
  }
}

void DebugCommandReceiver::MoveLevel(int delta) {
  auto* user = GameContext()->Get<UserManager>();
  // Stops at index 0: from level index 2, a step of -3 gives -1 and is raised to 0.
  user->SetLevelIndex(std::max(0, user->GetLevelIndex() + delta));
  engine::Preferences::SetInt("Level", user->GetLevelIndex());
  engine::Preferences::Save();
}

void DebugCommandReceiver::ClearData() {
  // A second "ClearData" during a running deletion is dropped, so the data manager is not disposed
  // twice for one clear.
  if (_clearing) return;
  GameContext()->Get<DataManager>()->Dispose();
  // Raised before DeleteAll is called: if the callback ran inside that call, setting the flag
  // afterwards would leave it up for good and block later clears and reloads.
  _clearing = true;
  // The deletion may finish after this component is destroyed; the weak reference then turns the
  // callback into a no-op.
  engine::WeakRef<DebugCommandReceiver> self(this);
  // The profile's mirror on the server is not reached from here: a linked
  // profile's server copy stays (DeleteAll reports it).
  DataManager::DeleteAll(nullptr, [self](const std::optional<std::string>& error) {
    DebugCommandReceiver* receiver = self.Get();
    if (receiver == nullptr) return;
    if (error) Log::Warning(Channel::Debug, "Console command ClearData: " + *error);
    // Lowered after a failure too, so the command can be tried again. It must come before Reload,
    // which would otherwise only postpone itself once more.
    receiver->_clearing = false;
    if (receiver->_reloadAfterClear) {
      receiver->_reloadAfterClear = false;
      receiver->Reload();
    }
  });
}

void DebugCommandReceiver::Reload() {
  // A reload during the deletion is remembered and run by its callback. Several requests in that
  // time give one reload.
  if (_clearing) {
    _reloadAfterClear = true;
    return;
  }
  GameContext()->Get<GameStateManager>()->SwitchToState<GameReloadState>();
}

}  // namespace game::DevTools
