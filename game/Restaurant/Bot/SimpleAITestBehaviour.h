#pragma once
// The play bot: the game plays itself through the scene objects a player
// taps. Once the composition root has started it logs in through the cover,
// grants itself currencies and boosters, and then, level by level from the
// player's current level to the last configured one, clears the lobby of
// popups, walks the map to the level's point, buys the kitchen upgrades it
// can afford, and plays the level to its win (BotLevelPlayer). From the login
// on the game's Timer advances only by the bot's forced ticks (BotClock), and
// the engine runs at time scale 100.
//
//   auto* bot = object->AddComponent<SimpleAITestBehaviour>();   // the app does this on --bot play
//   bot->SetReportFile("r.json");
//   ...                      // the run quits the app when it ends
//   return bot->ExitCode();  // 0 only when every level was won
//
// Beyond the plain walk: a lost level (the lost-customer goal-failed popup)
// is answered, counted and tried again up to three more times before the run
// fails; out of lives the bot refills them; the rate-us and new-restaurant
// popups are closed whenever they are open; the offline popup is closed while
// the game is in its error state; a profile left mid-run (levels already won,
// a chest still short of keys) is played on from where it stands; the cover's play button is tapped only
// while it exists. Every wait gives up at BotWait's limit. The component does
// not remove itself on its first frame: the app adds it only to play.
//
// The decisions (buying rule, remaining-time text, map-point path) are
// static so tests check them on small fixtures. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Core/BehaviourComponent.h"
#include "Main/Managers/MapManager/MapType.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Restaurant/Bot/BotClock.h"
#include "Restaurant/Bot/BotRunReport.h"
#include "Restaurant/Bot/IBotRun.h"
#include "engine/Core/DateTime.h"
#include "engine/Runtime/Routine.h"
#include "engine/Scene/Object.h"

namespace game {

class AIStrategy;
class BotLevelPlayer;
class BotPathInput;
class Context;
class GameConfig;
class GameStartBehaviour;

class SimpleAITestBehaviour : public BehaviourComponent, public IBotRun {
 public:
  static constexpr float kTimeScale = 100.0f;
  static constexpr int kMainTestLevels = 15;
  static constexpr int kShopFromNumber = 5;
  // Tries of one level after its first, lost to a lost customer.
  static constexpr int kLevelRetries = 3;
  // Unlimited lives granted when the lives ran out.
  static constexpr int kUnlimitedLivesMinutes = 60;

  static constexpr const char* kCoverPlayButton = "CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton";
  static constexpr const char* kPurchaseDealClose = "CanvasUI/WindowLayer/PurchaseDeal(Clone)/Content/Close_button";
  static constexpr const char* kAchievementNotificationClose =
      "CanvasUI/WindowLayer/AchievementNotification(Clone)/Close_button";
  static constexpr const char* kDailyBonusOk = "CanvasUI/WindowLayer/DailyBonus(Clone)/Content/back/Buttons/Ok";
  static constexpr const char* kDailyAchievementsClose =
      "CanvasUI/WindowLayer/DailyAchievements(Clone)/Content/CloseButton";
  static constexpr const char* kFacebookLoginRewardClose =
      "CanvasUI/WindowLayer/FacebookLoginReward(Clone)/Content/Close_button";
  static constexpr const char* kFacebookLikeUsClose = "CanvasUI/WindowLayer/FacebookLikeUs(Clone)/Content/Close_button";
  static constexpr const char* kFoodRushClose = "CanvasUI/WindowLayer/FoodRush(Clone)/BtnClose";
  static constexpr const char* kGemsBankClose = "CanvasUI/WindowLayer/GemsBank(Clone)/BtnClose";
  static constexpr const char* kCollectRewardClose = "CanvasUI/WindowLayer/CollectReward(Clone)/CloseButton";
  static constexpr const char* kRateUsClose = "CanvasUI/WindowLayer/RateUs(Clone)/Content/Close_button";
  static constexpr const char* kNewRestaurantClose =
      "CanvasUI/WindowLayer/NewRestaurantOpened(Clone)/Content/Close_button";
  static constexpr const char* kShopButton =
      "CanvasUI/WindowLayer/LevelStart(Clone)/PopupAnimator/Content/back/Buttons/UpgradeHolder/Upgrade Button";
  static constexpr const char* kShopItemPrefix = "CanvasUI/WindowLayer/Shop(Clone)/Background/ShopUpgradeTool(Clone)/";
  static constexpr const char* kUpgradeBuyButton = "CanvasUI/WindowLayer/ShopUpgrade(Clone)/PopupContent/BuyButton";
  static constexpr const char* kShopClose = "CanvasUI/WindowLayer/Shop(Clone)/Close";
  static constexpr const char* kWantMoreCoinsClose = "CanvasUI/WindowLayer/WantMoreCoins(Clone)/Content/Close_button";
  static constexpr const char* kWantMoreDiamondsClose =
      "CanvasUI/WindowLayer/WantMoreDiamonds(Clone)/Content/Close_button";
  static constexpr const char* kOfflineClose = "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button";
  static constexpr const char* kGoalFailedClose =
      "CanvasUI/WindowLayer/LevelGoalFailed(Clone)/PopupAnimator/Content/Close_button";
  static constexpr const char* kLevelFailedClose =
      "CanvasUI/WindowLayer/LevelFailed(Clone)/PopupAnimator/Content/Close_button";
  static constexpr const char* kUnlockChestFind =
      "CanvasUI/WindowLayer/UnlockChestOnMap(Clone)/Content/Buttons/Find/FindButton";
  static constexpr const char* kFindJobFind = "CanvasUI/WindowLayer/FindJob(Clone)/Content/Buttons/Find/FindButton";
  static constexpr const char* kGameEndContinue =
      "CanvasUI/WindowLayer/GameEnd(Clone)/Content/Buttons/Continue/ContinueButton";

  SimpleAITestBehaviour();
  ~SimpleAITestBehaviour() override;

  // Where the report goes at the end of the run (none when empty).
  void SetReportFile(std::string path) override { _reportFile = std::move(path); }
  // Quit the app when the run ends (the app's bot run; tests leave it off).
  void SetQuitWhenDone(bool quit) override { _quitWhenDone = quit; }

  bool Finished() const override { return _finished; }
  // Writes the report of a run cut short (it fails).
  void EndNow() override { EndRun(); }
  // 0 when every level was won and nothing failed, else 1.
  int ExitCode() const override;
  const BotRunReport& Report() const { return _report; }
  BotClock& Clock() { return _clock; }

  // --- Decisions ---
  // The remaining-time warning for progress currentIndex / total after
  // `elapsed` (" estimated remaining time: hh:mm:ss"); empty when nothing is logged.
  static std::string ProcessTimeText(engine::TimeSpan elapsed, float currentIndex, int total);
  // "Lobby/Map/{map}(Clone)/LevelDots/{Type}_{Number}/PointTransform/{marker}(Clone)".
  static std::string MapPointPath(MapType map, const LevelInfo& level, const std::string& marker);
  // "Current" when the map's current level (purpleIndex, -1 for none) has the level's Number, else "Active".
  static std::string ChooseMarker(int purpleIndex, const std::vector<LevelInfo>& levels, const LevelInfo& level);
  // An item with fewer than two types, or one of whose other types is unlocked (level >= 0).
  static bool IsItemAvailable(ItemUpgradeType type, const std::vector<ItemUpgradeType>& types,
                              const std::function<int(ItemUpgradeType)>& levelOf);
  // The buying rule: upgrade level 0 or 1, affordable and available.
  static bool ShouldBuy(int level, int price, int coins, bool available);
  // One shop item as the buying rule sees it.
  struct ShopItem {
    ItemUpgradeType type = ItemUpgradeType::None;
    std::vector<ItemUpgradeType> types;
  };
  // The first position from `from` on whose item the rule buys now, or -1.
  // After a purchase the same position is examined again, so an item at
  // level 0 is bought twice in a row.
  static int NextToBuy(size_t from, const std::vector<ShopItem>& items, int coins,
                       const std::function<int(ItemUpgradeType)>& levelOf,
                       const std::function<int(ItemUpgradeType)>& priceOf);

  // What the driver does after a level routine ended.
  enum class LevelAnswer { Won, Retry, GiveUp, Broken };
  // Won; lost to a customer on attempt `attempt` (from 1): Retry while
  // attempts remain, else GiveUp; anything else is Broken.
  static LevelAnswer AnswerLevel(bool won, bool lostToLoseCustomer, int attempt);
  // A resumed profile may hold levels won before the stop, which the map no
  // longer opens: the run skips them, but visits a won last sub-level of a
  // main level whose next level is not won (or that is the last level): its
  // point answers with the find-job or game-end popup.
  enum class WonLevelStep { Play, Skip, Visit };
  // The earliest level not won below the player's level index, else the index.
  static int FirstLevelToPlay(int levelIndex, const std::function<bool(int)>& isWon);
  static WonLevelStep StepForLevel(int index, int levels, const std::function<bool(int)>& isWon);

 protected:
  void OnStart() override;
  void Update() override;

  // The run's main routine; the speed-up bot plays another list.
  virtual engine::Routine MainRoutine();

  engine::Routine ProcessSimpleAI();
  // Steps shared by every bot's opening: context and configuration, update
  // state, login at the cover, initialise state, frame forwarding off.
  engine::Routine Opening();
  // Grants the currencies and boosters, in their order.
  void GrantEntities(Context& context);
  void ProcessTime(engine::DateTime start, float currentIndex, int total);
  engine::Routine ProcessLiveOps(Context& context, int levelIndex);
  engine::Routine ProcessShopWithMap(Context& context, int levelIndex, int totalLevels);
  engine::Routine CloseActionWindows(Context& context);
  std::string FindClickMapPointPath(Context& context, const LevelInfo& levelInfo, const std::string& markerName);
  engine::Routine TryToCloseChestCollect(Context& context, const LevelInfo& info);
  // After a tap on a won level's point: the find-job popup's find button or
  // the game-end popup's continue, whichever opened, and its close waited for.
  engine::Routine AnswerWonLevelPopup(Context& context);
  // The lobby after a level shows the map of the level just played. The
  // first level of the next region lies on another map: with no world map to
  // pick it from, the bot opens the lobby on that map as the world map's pick
  // would. True when it went there.
  bool TravelToLevelMap(Context& context, const LevelInfo& info);
  // The rate-us and new-restaurant popups, closed whenever they are open.
  engine::Routine TryCloseRateUsWindows(Context& context);
  engine::Routine TryCloseNewRestaurantWindows(bool isMainTest, Context& context);
  engine::Routine WaitOnPopupClosed(WindowPopUp popup, Context& context);
  engine::Routine WaitWhileLoading(std::string what);
  // One level to its win: the level player, then, after a lost customer,
  // the goal-failed and final failed popups answered and the lobby phase
  // again, up to kLevelRetries more times. `withMap`: the map-point lobby
  // phase (ProcessShopWithMap) before each retry; the first attempt's lobby
  // phase is the caller's.
  engine::Routine PlayLevel(Context& context, int levelIndex, int totalLevels, bool withMap);
  void CreateStrategy(RestaurantType type);
  void LogCompleted(engine::DateTime start);

  // Taps the path now when it exists; false when it does not.
  bool TapIfPresent(const std::string& path);

  BotClock _clock;
  std::unique_ptr<BotPathInput> _input;
  std::unique_ptr<BotLevelPlayer> _player;
  std::unique_ptr<AIStrategy> _strategy;
  engine::WeakRef<GameStartBehaviour> _start;
  Context* _context = nullptr;
  BotRunReport _report;
  // The machine's clock at the start, for the report's wall time (the
  // "Completed" line reads the engine's clock, virtual when headless).
  double _wallStart = 0.0;

 private:
  engine::Routine Run();
  void EndRun();

  engine::RoutineHandle _main;
  std::string _reportFile;
  bool _quitWhenDone = false;
  bool _routineEnded = false;
  bool _finished = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SimpleAITestBehaviour, "Game.Restaurant.UnitTests.SimpleAITestBehaviour")
