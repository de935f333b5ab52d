/*
 * Plays the game from its start screens to the last level by tapping scene objects, as one chain
 * of nested routines. Opening waits for the game's context and passes the start states;
 * ProcessSimpleAI then walks the levels, and for each one clears popups, taps its map point,
 * visits the shop and hands play to the level player. Waiting loops count their frames in a
 * BotWait, so a stuck screen ends in a failure on the shared clock. Update notices when the main
 * routine has stopped and lets EndRun write the report. The decisions are kept in functions that
 * work only on their arguments.
 */
#include "Restaurant/Bot/SimpleAITestBehaviour.h"

#include <charconv>
#include <cstdio>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Context.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Lobby/LobbyManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/States/GameAgreementState.h"
#include "Main/States/GameAuthorizationState.h"
#include "Main/States/GameErrorState.h"
#include "Main/States/GameInitializeState.h"
#include "Main/States/GameUpdateState.h"
#include "Main/States/LobbyState.h"
#include "Main/UI/Loading/LoadingView.h"
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedPopupView.h"
#include "Main/UI/Popups/CollectReward/CollectRewardPopupView.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "Main/UI/Shop/ShopToolsView.h"
#include "Restaurant/Bot/BotGrants.h"
#include "Restaurant/Bot/BotLevelPlayer.h"
#include "Restaurant/Bot/BotPathInput.h"
#include "Restaurant/Bot/BotWait.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/EnumNames.h"
#include "engine/Events/EventSystem.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/ComponentSearch.h"
#include "engine/Scene/GameObject.h"

namespace game {

namespace {

using UnitTests::InputType;

// Gives null for a service the context does not hold, so callers can ask before the game has set
// it up.
template <class T>
T* Service(Context& context) {
  return context.Contains<T>() ? context.Get<T>() : nullptr;
}

// Also matches states derived from TState. Without a state manager or a current state the answer
// is false, so a loop that waits while in a state ends at once.
template <class TState>
bool InState(Context& context) {
  auto* states = Service<GameStateManager>(context);
  return states != nullptr && dynamic_cast<TState*>(states->Current()) != nullptr;
}

// Without a window manager every popup counts as closed.
bool IsOpen(Context& context, WindowPopUp popup) {
  auto* windows = Service<WindowManager>(context);
  return windows != nullptr && windows->IsOpen(popup);
}

template <class T>
bool Exists() {
  return engine::ComponentSearch::FindFirstActive<T>() != nullptr;
}

// A double in its shortest round-trip text form.
std::string NumberText(double value) {
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

// Pads to at least two digits: 7 becomes "07", while 123 stays "123".
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// The initialisers use _clock and *_input, and members are built in the order the class declares
// them. The clock must therefore be declared before the input, and the input before the player.
SimpleAITestBehaviour::SimpleAITestBehaviour()
    : _input(std::make_unique<BotPathInput>(_clock)), _player(std::make_unique<BotLevelPlayer>(_clock, *_input)) {}

// Defined here because destroying the owned input and player needs their full types, which this
// file includes.
SimpleAITestBehaviour::~SimpleAITestBehaviour() = default;

// Finishing is not enough, since EndNow or an error can also finish a run: the routine must have
// reached its end and the clock must hold no failure. An empty report counts as all won, so a run
// with nothing left to play gives 0.
int SimpleAITestBehaviour::ExitCode() const {
  return _finished && _routineEnded && !_clock.Failed() && _report.AllWon() ? 0 : 1;
}

// --- Decisions ---

std::string SimpleAITestBehaviour::ProcessTimeText(engine::TimeSpan elapsed, float currentIndex, int total) {
  // Assumes the remaining levels take as long on average as those done. With 10 of 40 done in 600
  // s, p is 0.25 and the rest is 600 * 0.75 / 0.25 = 1800 s, shown as 00:30:00.
  const double p = total == 0 ? 0.0 : static_cast<double>(currentIndex) / total;
  // Zero progress would divide by zero below, and p != p is true only for NaN. Both give an empty
  // text, which ProcessTime does not log.
  if (p < 0.0 || p == 0.0 || p != p) return {};
  const double progress = p > 1.0 ? 1.0 : p;
  const engine::TimeSpan remaining = engine::TimeSpan::FromSeconds(elapsed.TotalSeconds() * (1.0 - progress) / progress);
  return " estimated remaining time: " + TwoDigits(remaining.Hours()) + ":" + TwoDigits(remaining.Minutes()) + ":" +
         TwoDigits(remaining.Seconds());
}

// The scene path must match the object names exactly, including the "(Clone)" that instantiated
// objects carry. Number is the main level, so all its sub-levels share one point.
std::string SimpleAITestBehaviour::MapPointPath(MapType map, const LevelInfo& level, const std::string& marker) {
  return "Lobby/Map/" + engine::EnumName(map) + "(Clone)/LevelDots/" + engine::EnumName(level.Type) + "_" +
         std::to_string(level.Number) + "/PointTransform/" + marker + "(Clone)";
}

std::string SimpleAITestBehaviour::ChooseMarker(int purpleIndex, const std::vector<LevelInfo>& levels,
                                                const LevelInfo& level) {
  // Compares main level numbers and not indexes, so every sub-level of the main level that
  // purpleIndex falls in gets "Current". An index outside the list gives "Active".
  const bool current = purpleIndex >= 0 && purpleIndex < static_cast<int>(levels.size()) &&
                       levels[static_cast<size_t>(purpleIndex)].Number == level.Number;
  return current ? "Current" : "Active";
}

// An item that shares its place with others depends on them and not on itself: with types A and B,
// A is available once B's level is 0 or more. A list of fewer than two types sets no condition.
bool SimpleAITestBehaviour::IsItemAvailable(ItemUpgradeType type, const std::vector<ItemUpgradeType>& types,
                                            const std::function<int(ItemUpgradeType)>& levelOf) {
  if (types.size() < 2) return true;
  for (ItemUpgradeType other : types) {
    if (other != type && levelOf(other) >= 0) return true;
  }
  return false;
}

bool SimpleAITestBehaviour::ShouldBuy(int level, int price, int coins, bool available) {
  // Only the steps from level 0 and level 1 are bought. A negative level or one of 2 and above is
  // refused, whatever the coins; a price equal to the coins is accepted.
  return (level == 0 || level == 1) && price <= coins && available;
}

int SimpleAITestBehaviour::NextToBuy(size_t from, const std::vector<ShopItem>& items, int coins,
                                     const std::function<int(ItemUpgradeType)>& levelOf,
                                     const std::function<int(ItemUpgradeType)>& priceOf) {
  // The search starts at `from` itself, so an item just bought is looked at again for its next
  // level. Items before `from` are not revisited, even if they were passed over for their price.
  for (size_t k = from; k < items.size(); ++k) {
    const ShopItem& item = items[k];
    if (ShouldBuy(levelOf(item.type), priceOf(item.type), coins, IsItemAvailable(item.type, item.types, levelOf)))
      return static_cast<int>(k);
  }
  return -1;
}

SimpleAITestBehaviour::LevelAnswer SimpleAITestBehaviour::AnswerLevel(bool won, bool lostToLoseCustomer, int attempt) {
  if (won) return LevelAnswer::Won;
  if (!lostToLoseCustomer) return LevelAnswer::Broken;
  // Attempts count from 1, so a level is played at most kLevelRetries + 1 times: the loss on
  // attempt kLevelRetries still gives Retry, the next one GiveUp.
  return attempt <= kLevelRetries ? LevelAnswer::Retry : LevelAnswer::GiveUp;
}

int SimpleAITestBehaviour::FirstLevelToPlay(int levelIndex, const std::function<bool(int)>& isWon) {
  // With a current index of 7 and level 4 not won, the run starts at 4. Levels from levelIndex on
  // are not asked about.
  for (int index = 0; index < levelIndex; ++index)
    if (!isWon(index)) return index;
  return levelIndex;
}

SimpleAITestBehaviour::WonLevelStep SimpleAITestBehaviour::StepForLevel(int index, int levels,
                                                                     const std::function<bool(int)>& isWon) {
  if (!isWon(index)) return WonLevelStep::Play;
  // Only a main level won to its last sub-level answers with a popup.
  const bool lastOfMainLevel = (index + 1) % GameConfig::kSubLevelsCount == 0;
  // The popup is worth a visit only while the next main level has not been won. If a main level
  // had 3 sub-levels, index 5 would be the last of its group, visited when there is no index 6 or
  // 6 is not won, and skipped otherwise.
  return lastOfMainLevel && (index + 1 >= levels || !isWon(index + 1)) ? WonLevelStep::Visit : WonLevelStep::Skip;
}

// --- Lifecycle ---

void SimpleAITestBehaviour::OnStart() {
  _wallStart = engine::Clock::WallSeconds();
  engine::Time::SetTimeScale(kTimeScale);
  _main = StartRoutine(Run());
}

void SimpleAITestBehaviour::Update() {
  // The routine stops both when it completes and when an error ends it, so this one check covers
  // both. EndRun works out which it was.
  if (!_finished && !IsRoutineRunning(_main)) EndRun();
}

engine::Routine SimpleAITestBehaviour::Run() {
  co_yield MainRoutine();
  // Reached only after the nested routine has completed. EndRun and ExitCode use the flag to tell
  // a full run from one that was cut short.
  _routineEnded = true;
}

void SimpleAITestBehaviour::EndRun() {
  if (_finished) return;
  // Set before the rest so that a second call, from EndNow or Update, neither writes the report
  // again nor quits twice.
  _finished = true;
  std::string failure = _clock.Failure();
  // The clock's own failure text comes first because it names the cause; this general text is used
  // only when the run stopped without one.
  if (failure.empty() && !_routineEnded) failure = "The bot's run stopped before its end";
  // Both run times must be in the report before WriteFile turns it into text.
  _report.SetRunLevelClockSeconds(_clock.LevelClockSeconds());
  _report.SetRunWallSeconds(engine::Clock::WallSeconds() - _wallStart);
  if (!_reportFile.empty()) _report.WriteFile(_reportFile, failure);
  if (_quitWhenDone) engine::Application::Quit();
}

engine::Routine SimpleAITestBehaviour::MainRoutine() { return ProcessSimpleAI(); }

// --- Routines ---

engine::Routine SimpleAITestBehaviour::Opening() {
  {
    // No tick is forced in this loop, so the frame limit is what ends it if the configuration does
    // not arrive.
    BotWait wait(_clock, "Opening", "the start object's context and configuration");
    while (true) {
      auto* start = engine::ComponentSearch::FindFirstActive<GameStartBehaviour>();
      Context* context = start != nullptr ? start->GetContext() : nullptr;
      if (context != nullptr && context->Contains<GameConfig>()) {
        // Kept for the end of Opening, where this component is switched off, and for the routines
        // that follow, which take the context from _context.
        _start = start;
        _context = context;
        break;
      }
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  Context& context = *_context;
  {
    // The consent step comes before the update check; both are waited out.
    BotWait wait(_clock, "Opening", "the update state");
    while (InState<GameUpdateState>(context) || InState<GameAgreementState>(context) ||
           InState<GameErrorState>(context)) {
      // The error state can come up between the others. Its window is closed here and the loop
      // then checks the state again, so a repeated error is answered each time.
      if (InState<GameErrorState>(context)) co_yield _input->ClickOnPath(kOfflineClose, InputType::Touch);
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  {
    // On a first session the cover opens and closes within one call: the
    // button is tapped only while it exists, and the state checked every frame.
    BotWait wait(_clock, "Opening", kCoverPlayButton);
    // -1 means not tapped yet. A tap sets 0, each later frame adds one, and from 60 on the button
    // may be tapped again, so a tap that had no effect is repeated without tapping on every frame.
    int sinceTap = -1;
    while (InState<GameAuthorizationState>(context) || InState<GameErrorState>(context)) {
      if (InState<GameErrorState>(context)) {
        co_yield _input->ClickOnPath(kOfflineClose, InputType::Touch);
      } else if ((sinceTap < 0 || sinceTap >= 60) && _input->IsPathExists(kCoverPlayButton)) {
        _input->ImmediateClickOnPath(kCoverPlayButton, InputType::Touch);
        sinceTap = 0;
      } else if (sinceTap >= 0) {
        ++sinceTap;
      }
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  // Lets the app go on running when its window loses the focus.
  engine::Application::SetRunInBackground(true);
  {
    BotWait wait(_clock, "Opening", "the initialise state");
    while (InState<GameInitializeState>(context)) {
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  // From here on the game's Timer moves only by forced ticks.
  if (GameStartBehaviour* start = _start.Get()) start->SetEnabled(false);
  _clock.SetContext(_context);
}

void SimpleAITestBehaviour::GrantEntities(Context& context) {
  // The grant is sized by the number of levels in the configuration, so the configuration must be
  // loaded first; Opening waits for that.
  context.Get<StorageManager>()->ImmediateAddEntities(BotGrants::Entities(context.Get<GameConfig>()->LevelsCount()));
}

engine::Routine SimpleAITestBehaviour::ProcessSimpleAI() {
  const engine::DateTime start = engine::DateTime::Now();
  // _context is set in here, so nothing that needs the context may be moved above this line.
  co_yield Opening();
  Context& context = *_context;
  auto* config = context.Get<GameConfig>();
  context.Get<StorageManager>()->UnlockAllChests();
  const int levels = config->LevelsCount();
  GrantEntities(context);
  auto* user = context.Get<UserManager>();
  user->Initialize(config);
  user->SetLevelIndex(user->GetLevelIndex());
  // A stop between a win and the move of the progress can leave a level
  // behind the current one unplayed: the run starts at the earliest.
  const int first = FirstLevelToPlay(user->GetLevelIndex(), [user](int index) { return user->IsSubLevelCompleted(index); });
  config->SetBankBoostersOpenLevel(0);
  const auto isWon = [user](int index) { return user->IsSubLevelCompleted(index); };
  for (int i = first; i < levels; ++i) {
    // Decided when the loop reaches the level and not in advance, so wins gained earlier in this
    // run count.
    const WonLevelStep step = StepForLevel(i, levels, isWon);
    if (step == WonLevelStep::Skip) continue;
    // Progress is measured over this run's share only: starting at 10 of 110 levels, index 35
    // counts as 25 of 100. At the first level it is 0 and no estimate is logged.
    ProcessTime(start, static_cast<float>(i - first), levels - first);
    co_yield WaitWhileLoading("ProcessSimpleAI");
    co_yield ProcessLiveOps(context, i);
    // This also taps the level's map point. For a Visit step that tap and its popup are all there
    // is to do, so PlayLevel is left out below.
    co_yield ProcessShopWithMap(context, i, levels);
    if (step == WonLevelStep::Play) co_yield PlayLevel(context, i, levels, true);
  }
  LogCompleted(start);
}

void SimpleAITestBehaviour::LogCompleted(engine::DateTime start) {
  const double seconds = (engine::DateTime::Now() - start).TotalSeconds();
  engine::Console::Warning("Completed. Process took " + NumberText(seconds) + " seconds");
}

void SimpleAITestBehaviour::ProcessTime(engine::DateTime start, float currentIndex, int total) {
  const std::string text = ProcessTimeText(engine::DateTime::Now() - start, currentIndex, total);
  if (!text.empty()) engine::Console::Warning(text);
}

// Returns without waiting a frame when no loading view is active. The name is taken by value
// because the routine outlives the caller's temporary string.
engine::Routine SimpleAITestBehaviour::WaitWhileLoading(std::string what) {
  BotWait wait(_clock, what, "LoadingView");
  while (Exists<LoadingView>()) {
    _clock.ForceUpdate();
    wait.CountFrame();
    co_yield nullptr;
  }
}

bool SimpleAITestBehaviour::TapIfPresent(const std::string& path) {
  // The immediate tap fails the run on a path that does not resolve, so existence is checked
  // first.
  if (!_input->IsPathExists(path)) return false;
  _input->ImmediateClickOnPath(path, InputType::Touch);
  return true;
}

engine::Routine SimpleAITestBehaviour::CloseActionWindows(Context& context) {
  struct Row {
    WindowPopUp popup;
    const char* button;
  };
  static const Row rows[] = {
      {WindowPopUp::PurchaseDealPopup, kPurchaseDealClose},
      {WindowPopUp::AchievementNotification, kAchievementNotificationClose},
      {WindowPopUp::DailyBonus, kDailyBonusOk},
      {WindowPopUp::DailyAchievementsPopup, kDailyAchievementsClose},
      {WindowPopUp::FacebookLoginRewardPopup, kFacebookLoginRewardClose},
      {WindowPopUp::FacebookLikeUsPopup, kFacebookLikeUsClose},
      {WindowPopUp::FoodRushPopUp, kFoodRushClose},
      {WindowPopUp::DiamondsBankPopUp, kGemsBankClose},
      {WindowPopUp::WantMoreDiamondsPopup, kWantMoreDiamondsClose},
  };
  // Each row asks afresh whether its popup is open, so one opened by closing an earlier row is
  // still caught if its row comes later. Others are left to the next call, which the waiting loops
  // of ProcessShopWithMap make on every frame.
  for (const Row& row : rows) {
    if (!IsOpen(context, row.popup)) continue;
    co_yield _input->ClickOnPath(row.button, InputType::Touch);
    _clock.ForceUpdate();
    // The daily bonus takes two taps on the same button, with a forced tick in between so that the
    // first one is processed.
    if (row.popup == WindowPopUp::DailyBonus) {
      co_yield _input->ClickOnPath(row.button, InputType::Touch);
      _clock.ForceUpdate();
    }
  }
}

engine::Routine SimpleAITestBehaviour::ProcessLiveOps(Context& context, int /*levelIndex*/) {
  engine::Console::Warning("START LIVEOPS");
  // The forced ticks between the steps let the game act on the last tap before the next popup is
  // asked about.
  _clock.ForceUpdate();
  if (IsOpen(context, WindowPopUp::RewardsCollectPopup))
    co_yield _input->ClickOnPath(kCollectRewardClose, InputType::Touch);
  _clock.ForceUpdate();
  if (IsOpen(context, WindowPopUp::FoodRushPopUp)) co_yield _input->ClickOnPath(kFoodRushClose, InputType::Touch);
  _clock.ForceUpdate();
  // If the popup is still open after its close button was tapped, a reward is taken to be in front
  // of it: the reward is closed first and then the popup again.
  if (IsOpen(context, WindowPopUp::FoodRushPopUp)) {
    co_yield _input->ClickOnPath(kCollectRewardClose, InputType::Touch);
    _clock.ForceUpdate();
    co_yield _input->ClickOnPath(kFoodRushClose, InputType::Touch);
    _clock.ForceUpdate();
  }
  if (IsOpen(context, WindowPopUp::DailyAchievementsPopup)) {
    co_yield _input->ClickOnPath(kDailyAchievementsClose, InputType::Touch);
    _clock.ForceUpdate();
  }
  engine::Console::Warning("END LIVEOPS");
}

engine::Routine SimpleAITestBehaviour::TryCloseRateUsWindows(Context& context) {
  if (IsOpen(context, WindowPopUp::RateUsPopup)) co_yield _input->ClickOnPath(kRateUsClose, InputType::Touch);
}

engine::Routine SimpleAITestBehaviour::TryCloseNewRestaurantWindows(bool isMainTest, Context& context) {
  // A run with fewer than kMainTestLevels levels leaves this popup alone; the caller works out
  // isMainTest from the total.
  if (isMainTest || !IsOpen(context, WindowPopUp::NewRestaurantOpened)) co_return;
  engine::Console::Warning("START NEW RESTAURANT");
  co_yield _input->ClickOnPath(kNewRestaurantClose, InputType::Touch);
  _clock.ForceUpdate();
  if (IsOpen(context, WindowPopUp::RewardsCollectPopup))
    co_yield _input->ClickOnPath(kCollectRewardClose, InputType::Touch);
  BotWait wait(_clock, "TryCloseNewRestaurantWindows", "NewRestaurantOpenedPopupView");
  while (Exists<NewRestaurantOpenedPopupView>()) {
    _clock.ForceUpdate();
    wait.CountFrame();
    co_yield nullptr;
  }
  engine::Console::Warning("END NEW RESTAURANT");
}

// Returns at once when the popup is not open. No tick is forced here, so only the frame limit can
// end a popup that stays.
engine::Routine SimpleAITestBehaviour::WaitOnPopupClosed(WindowPopUp popup, Context& context) {
  BotWait wait(_clock, "WaitOnPopupClosed", engine::EnumName(popup));
  while (IsOpen(context, popup)) {
    wait.CountFrame();
    co_yield nullptr;
  }
}

std::string SimpleAITestBehaviour::FindClickMapPointPath(Context& context, const LevelInfo& levelInfo,
                                                         const std::string& markerName) {
  auto* map = context.Get<MapManager>();
  std::string marker = markerName;
  // An empty name asks for the marker the point should carry now; "Chest" and "Current" are passed
  // in when the caller looks for that one.
  if (marker.empty()) {
    bool isFinishGroup = false;
    marker = ChooseMarker(map->FindCurrentPurpleMapIndex(isFinishGroup), context.Get<GameConfig>()->Levels(), levelInfo);
  }
  return MapPointPath(map->CurrentMap(), levelInfo, marker);
}

bool SimpleAITestBehaviour::TravelToLevelMap(Context& context, const LevelInfo& info) {
  auto* map = context.Get<MapManager>();
  const MapType target = MapManager::GetMapByRestaurant(info.Type);
  // False also when the wanted map is still locked: the caller then goes on with the map that is
  // showing.
  if (target == map->CurrentMap() || !map->IsUnlockedMap(target)) return false;
  engine::Console::Warning("Go to the map " + engine::EnumName(target));
  context.Get<GameStateManager>()->SwitchToState(std::make_shared<LobbyState>(target));
  return true;
}

engine::Routine SimpleAITestBehaviour::TryToCloseChestCollect(Context& context, const LevelInfo& info) {
  if (info.ChestNumber == 0) co_return;
  const std::string chest = FindClickMapPointPath(context, info, "Chest");
  // The map shows a chest only on a point beyond the current level: a level
  // about to be played has none to open.
  if (!_input->IsPathExists(chest)) co_return;
  engine::Console::Warning(chest);
  // The path was found just above with no frame in between, so the immediate tap can resolve it.
  _input->ImmediateClickOnPath(chest, InputType::Click);
  {
    BotWait wait(_clock, "TryToCloseChestCollect", "CollectRewardPopupView");
    while (!Exists<CollectRewardPopupView>()) {
      if (IsOpen(context, WindowPopUp::UnlockChestOnMapPopUp)) {
        // Keys are missing (a stop before their level's rewards flew): the
        // find button points at the level that holds one, which the run plays.
        co_yield _input->ClickOnPath(kUnlockChestFind, InputType::Touch);
        co_yield WaitOnPopupClosed(WindowPopUp::UnlockChestOnMapPopUp, context);
        // Leaves without waiting for a reward or for the current marker, since the chest stays
        // closed.
        co_return;
      }
      _clock.ForceUpdate();
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  co_yield _input->ClickOnPath(kCollectRewardClose, InputType::Touch);
  const std::string current = FindClickMapPointPath(context, info, "Current");
  engine::Console::Warning(current);
  // ProcessShopWithMap later taps the point with an immediate tap, which fails the run if the
  // marker is not there yet, so the change of marker is waited for here.
  BotWait wait(_clock, "TryToCloseChestCollect", current);
  // A point holds one body: after the chest it is the current level's marker.
  while (!_input->IsPathExists(current)) {
    _clock.ForceUpdate();
    wait.CountFrame();
    co_yield nullptr;
  }
}

engine::Routine SimpleAITestBehaviour::ProcessShopWithMap(Context& context, int levelIndex, int totalLevels) {
  auto* config = context.Get<GameConfig>();
  // A copy, held in the routine's frame across all the waits below; at() throws on an index
  // outside the list.
  const LevelInfo info = config->Levels().at(static_cast<size_t>(levelIndex));
  {
    BotWait wait(_clock, "ProcessShopWithMap", "the event system and running effects");
    auto* effects = Service<EffectManager>(context);
    // Popups can hold up the start of the lobby, so they are closed on each pass and not just once
    // before the wait.
    while (engine::EventSystem::Current() == nullptr || (effects != nullptr && effects->EffectsCount() > 0)) {
      co_yield CloseActionWindows(context);
      _clock.ForceUpdate();
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  co_yield CloseActionWindows(context);
  co_yield TryCloseRateUsWindows(context);
  {
    BotWait wait(_clock, "ProcessShopWithMap", "active input");
    auto* input = context.Get<InputManager>();
    while (!input->IsActive()) {
      co_yield CloseActionWindows(context);
      co_yield TryCloseRateUsWindows(context);
      _clock.ForceUpdate();
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  // After a change of map everything above has to be waited for again, so the routine runs itself
  // from the top. The inner run finds the target map showing, does not travel again and does the
  // whole job, which is why this one returns.
  if (TravelToLevelMap(context, info)) {
    co_yield WaitWhileLoading("ProcessShopWithMap");
    co_yield ProcessShopWithMap(context, levelIndex, totalLevels);
    co_return;
  }
  engine::Console::Warning("Level Index: " + std::to_string(info.Index) + ", Level Number: " +
                           std::to_string(info.Number) + ", Level SubIndex: " + std::to_string(info.SubIndex));
  const bool isMainTest = totalLevels < kMainTestLevels;
  co_yield ProcessLiveOps(context, levelIndex);
  co_yield TryToCloseChestCollect(context, info);
  co_yield TryCloseNewRestaurantWindows(isMainTest, context);
  // Built after the chest step, which can change the marker on the point.
  const std::string point = FindClickMapPointPath(context, info, "");
  engine::Console::Warning(point);
  {
    BotWait wait(_clock, "ProcessShopWithMap", "the lobby's start actions and open windows");
    auto* lobby = Service<LobbyManager>(context);
    auto* windows = context.Get<WindowManager>();
    while ((lobby != nullptr && lobby->IsProcessStartActions()) || windows->CountOpened() > 0) {
      // Repeated on every pass because the lobby's start actions may open further windows. The tap
      // on the point must wait until none is open.
      windows->CloseAll();
      _clock.ForceUpdate();
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  _input->ImmediateClickOnPath(point, InputType::Click);
  // The Visit case: the tap on a won level opens a popup to answer, and there is nothing to buy or
  // play.
  if (context.Get<UserManager>()->IsSubLevelCompleted(levelIndex)) {
    co_yield AnswerWonLevelPopup(context);
    co_return;
  }
  // Below this main level the shop is left out and the routine ends with the point tapped.
  if (info.Number < kShopFromNumber) co_return;

  co_yield _input->ClickOnPath(kShopButton, InputType::Touch);
  co_yield WaitWhileLoading("ProcessShopWithMap");
  CreateStrategy(info.Type);
  auto* shop = context.Get<ShopManager>();
  auto* storage = context.Get<StorageManager>();
  auto* user = context.Get<UserManager>();
  auto* map = context.Get<MapManager>();
  {
    BotWait wait(_clock, "ProcessShopWithMap", "ShopToolsView");
    while (!Exists<ShopToolsView>()) {
      _clock.ForceUpdate();
      wait.CountFrame();
      co_yield nullptr;
    }
  }
  // The shop may rebuild its item views after a purchase: the items are
  // looked up afresh every time.
  const auto levelOf = [&](ItemUpgradeType type) { return shop->GetLevel(type, user->LevelInfo()); };
  const auto priceOf = [&](ItemUpgradeType type) { return shop->GetUpgradePrice(type, user->LevelInfo().Type); };
  // k has no increment of its own; NextToBuy moves it. With 250 coins, an item at level 0 costing
  // 100 is bought; at level 1, now costing 200 against 150 coins, it is refused and the search
  // moves on.
  for (size_t k = 0;;) {
    const auto* tools = engine::ComponentSearch::FindFirstActive<ShopToolsView>();
    if (tools == nullptr) break;
    std::vector<ShopItem> items;
    // A null view still adds an entry, so that k means the same place in `items` and in
    // tools->Items.
    for (const ShopItemView* view : tools->Items)
      items.push_back(view != nullptr ? ShopItem{view->Type(), view->Types()} : ShopItem{});
    const int next = NextToBuy(k, items, storage->GetCoins(map->GetCurrentCoinsType()), levelOf, priceOf);
    if (next < 0) break;
    k = static_cast<size_t>(next);
    const ItemUpgradeType type = items[k].type;
    // Read before the taps so that the check after the purchase can compare against it.
    const int level = levelOf(type);
    co_yield _input->ClickOnPath(kShopItemPrefix + tools->Items[k]->GetGameObject()->Name(), InputType::Touch);
    co_yield _input->ClickOnPath(kUpgradeBuyButton, InputType::Touch);
    // The level is compared only after the popup has closed, when the purchase is done.
    co_yield WaitOnPopupClosed(WindowPopUp::ShopUpgradePopup, context);
    // A purchase that did not raise the level would be examined for ever.
    if (levelOf(type) == level)
      _clock.Fail("The shop did not upgrade " + engine::EnumName(type) + " from level " + std::to_string(level));
  }
  co_yield _input->ClickOnPath(kShopClose, InputType::Touch);
  co_yield WaitOnPopupClosed(WindowPopUp::ShopWindow, context);
  // Leaving the shop without an upgrade may offer more coins for an ad.
  _clock.ForceUpdate();
  if (IsOpen(context, WindowPopUp::WantMoreCoinsPopup)) {
    co_yield _input->ClickOnPath(kWantMoreCoinsClose, InputType::Touch);
    co_yield WaitOnPopupClosed(WindowPopUp::WantMoreCoinsPopup, context);
  }
}

engine::Routine SimpleAITestBehaviour::AnswerWonLevelPopup(Context& context) {
  WindowPopUp popup = WindowPopUp::FindJobPopup;
  {
    BotWait wait(_clock, "AnswerWonLevelPopup", "FindJobPopup or GameEndPopup");
    while (!IsOpen(context, WindowPopUp::FindJobPopup) && !IsOpen(context, WindowPopUp::GameEndPopup)) {
      _clock.ForceUpdate();
      wait.CountFrame();
      co_yield nullptr;
    }
    // GameEndPopup wins if both are open, and the choice also decides which button is tapped and
    // which popup must close.
    if (IsOpen(context, WindowPopUp::GameEndPopup)) popup = WindowPopUp::GameEndPopup;
  }
  co_yield _input->ClickOnPath(popup == WindowPopUp::GameEndPopup ? kGameEndContinue : kFindJobFind, InputType::Touch);
  co_yield WaitOnPopupClosed(popup, context);
}

void SimpleAITestBehaviour::CreateStrategy(RestaurantType type) { _player->CreateStrategy(type); }

engine::Routine SimpleAITestBehaviour::PlayLevel(Context& context, int levelIndex, int totalLevels, bool withMap) {
  const LevelInfo info = context.Get<GameConfig>()->Levels().at(static_cast<size_t>(levelIndex));
  // The loop has no end condition: it is left by co_return on a win or by the error that Fail
  // throws. Only those paths add an entry, so a level that is lost and then won appears once, with
  // its attempt count.
  for (int attempt = 1;; ++attempt) {
    if (withMap) {
      co_yield _player->ProcessLevelWithMap(context, levelIndex);
    } else {
      co_yield _player->ProcessLevel(context);
    }
    const BotLevelOutcome outcome = _player->Outcome();
    BotRunReport::Level entry;
    entry.index = info.Index;
    entry.label = std::to_string(info.Number) + "-" + std::to_string(info.SubIndex);
    entry.kind = engine::EnumName(outcome.restaurant != RestaurantType::None ? outcome.restaurant : info.Type);
    entry.won = outcome.won;
    entry.attempts = attempt;
    entry.goalReached = outcome.mainGoalReached;
    // A negative target means the outcome holds none, so the configured goal stands in.
    entry.goalTarget = outcome.mainGoalTarget >= 0 ? outcome.mainGoalTarget : info.MainGoalValue;
    entry.coinsWon = outcome.coinsWon;
    entry.levelClockSeconds = outcome.levelClockSeconds;
    entry.frames = outcome.frames;
    const LevelAnswer answer = AnswerLevel(outcome.won, outcome.lostToLoseCustomer, attempt);
    if (answer == LevelAnswer::Won) {
      _report.Add(entry);
      co_return;
    }
    if (answer == LevelAnswer::Broken) {
      // Added before Fail, because Fail throws and the entry would otherwise not reach the report.
      _report.Add(entry);
      _clock.Fail("Level " + std::to_string(levelIndex) + " ended neither won nor lost to a customer");
    }
    // The goal-failed popup is still open: decline it, close the final failed
    // popup and go back to the lobby.
    engine::Console::Warning("Level " + std::to_string(levelIndex) + " lost a customer, attempt " +
                             std::to_string(attempt));
    co_yield _input->ClickOnPath(kGoalFailedClose, InputType::Touch);
    co_yield _input->ClickOnPath(kLevelFailedClose, InputType::Touch);
    {
      BotWait wait(_clock, "PlayLevel", "the lobby after a lost level");
      // Both conditions are needed: the lobby state must be current and the level's root object
      // gone before the map is used again.
      while (!InState<LobbyState>(context) || engine::GameObject::Find(BotLevelPlayer::kLevelRoot) != nullptr) {
        _clock.ForceUpdate();
        wait.CountFrame();
        co_yield nullptr;
      }
    }
    // Checked only after the popups are closed and the lobby is back, so a level given up also
    // leaves the game in the lobby.
    if (answer == LevelAnswer::GiveUp) {
      _report.Add(entry);
      _clock.Fail("Level " + std::to_string(levelIndex) + " (" + entry.label + " " + entry.kind + ") lost " +
                  std::to_string(attempt) + " times");
    }
    // Out of lives the bot grants itself some, as it granted its currencies.
    if (auto* lives = Service<LivesManager>(context); lives != nullptr && lives->IsLivesEmpty() &&
                                                       !lives->IsUnlimitedActive()) {
      // Must come before the map point is tapped again for the next attempt.
      context.Get<StorageManager>()->ImmediateAddEntities({std::make_shared<Entity>(EntityType::UnlimitedLives, kUnlimitedLivesMinutes)});
    }
    co_yield WaitWhileLoading("PlayLevel");
    co_yield ProcessLiveOps(context, levelIndex);
    // Taps the map point again, which the next attempt needs, and may buy upgrades with the coins
    // held by now, so a retry can be better equipped.
    co_yield ProcessShopWithMap(context, levelIndex, totalLevels);
  }
}

}  // namespace game
