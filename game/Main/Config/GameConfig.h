#pragma once
// The whole game configuration: the parameter table keyed by GameParam and
// one table per design sheet. It is filled from four parts, each a reply of
// spreadsheet ranges identified by position (ConfigRanges), downloaded or
// shipped in the data folder's "Config" folder, and read by every service.
//
// Loading a part is all or nothing: the part is parsed into a fresh set of
// tables and swapped in only when every range parsed; a failed load leaves
// every table and parameter of the configuration as it was. Internal must be
// loaded before GeneralData (the level sheets take their customers from it).
// Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Main/Config/ADSInfo.h"
#include "Main/Config/AchievementsInfo.h"
#include "Main/Config/AppleStorageInfo.h"
#include "Main/Config/BankBoostersInfo.h"
#include "Main/Config/BundleInfo.h"
#include "Main/Config/ConfigCulture.h"
#include "Main/Config/CustomerInfo.h"
#include "Main/Config/CustomerRestaurantInfo.h"
#include "Main/Config/DDAInfo.h"
#include "Main/Config/DDARatingInfo.h"
#include "Main/Config/DailyAchievementsInfo.h"
#include "Main/Config/DailyBonusInfo.h"
#include "Main/Config/DailyBonusPrizeInfo.h"
#include "Main/Config/DiamondsBankInfo.h"
#include "Main/Config/DishInfo.h"
#include "Main/Config/ExcelRequestData.h"
#include "Main/Config/GameParam.h"
#include "Main/Config/GardenPartyInfo.h"
#include "Main/Config/LevelInfo.h"
#include "Main/Config/LiveOpsCategoryInfo.h"
#include "Main/Config/LiveOpsInfo.h"
#include "Main/Config/LocalizationLanguageInfo.h"
#include "Main/Config/MonopolyBoardRewardEntity.h"
#include "Main/Config/NewRestaurantsRewardsInfo.h"
#include "Main/Config/NoAdsPackInfo.h"
#include "Main/Config/PacksInfo.h"
#include "Main/Config/PurchaseDealBoostersSettingsInfo.h"
#include "Main/Config/PurchaseDealPackInfo.h"
#include "Main/Config/RemoteConfig.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Config/ShopUpgradeInfo.h"
#include "Main/Config/StartCurrencyInfo.h"
#include "Main/Config/TournamentBotAvatarInfo.h"
#include "Main/Config/TournamentBotNamesInfo.h"
#include "Main/Config/TournamentBotsLoops.h"
#include "Main/Config/TournamentBotsProgressInfo.h"
#include "Main/Config/TournamentLeagueName.h"
#include "Main/Config/TournamentPrizesInfo.h"
#include "Main/Config/TournamentPrizesPacksInfo.h"
#include "Main/Config/TournamentProgressBar.h"
#include "Main/Config/TutorialHintInfo.h"
#include "Main/Config/TutorialInfo.h"
#include "Main/Config/WelcomeBackGiftsInfo.h"
#include "Main/Core/Module.h"
#include "engine/Math/Vector2.h"

namespace engine {
class Component;
}

namespace game {

class Context;

// GetValue / GetStringValue of a parameter that no loaded sheet named; the
// message is the parameter's name.
class GameParamNotFoundError : public std::out_of_range {
 public:
  explicit GameParamNotFoundError(const std::string& name) : std::out_of_range(name) {}
};

class GameConfig {
 public:
  using ExcelRequestData = game::ExcelRequestData;
  using ExcelRangeRequestData = game::ExcelRangeRequestData;
  // Creates the tool module that drives one kitchen tool view of a level;
  // the level's context gives it the level's services (the GameManager and
  // its kitchens).
  using ToolModuleFactory = std::function<std::shared_ptr<Module<>>(engine::Component& view, Context& context)>;

  static constexpr int kCountRestaurants = 7;
  static constexpr int kSubLevelsCount = 3;
  static constexpr std::string_view kTournamentCupsPrefix = TournamentPrizesInfo::kTournamentCupsPrefix;
  static constexpr std::string_view kTournamentChestPrefix = TournamentPrizesInfo::kTournamentChestPrefix;
  static constexpr std::string_view kForceVersion = "ForceVersion";
  static constexpr std::string_view kNotForceVersion = "NotForceVersion";
  static constexpr std::string_view kUpdateAppLink = "UpdateAppLink";
  static constexpr int kLiveopsHoursOffset = 10;
  // The folder of the shipped parts inside the data folder.
  static constexpr std::string_view kOfflineFolder = "Config";

  // The en-US culture of every number and date of the configuration.
  static const ConfigCulture& Culture();
  // The restaurant kinds in the order of their level and customer sheets.
  static const std::array<RestaurantType, kCountRestaurants>& RestaurantTypes();
  // The parameters the game reads as texts; every other one is read as a number.
  static const std::vector<GameParam>& TextParameters();
  static bool IsTextParameter(GameParam param);

  GameConfig();

  // Parses one part from a reply text fetched over the network; true when the
  // whole part parsed. An empty text logs "Can`t load config" and sets
  // IsLoaded false; a text that fails to parse logs the error on the Parse
  // channel, returns false and leaves IsLoaded true.
  bool LoadOnline(RemoteConfig remoteConfig, std::string_view json);
  // Parses one part from the copy shipped in the data folder. Every shipped
  // asset must be non-empty. With no "Config" folder, or one that holds no
  // part, nothing loads and the result is true (a warning names the folder).
  // Once every part is in, the load that completed the set (or changed a
  // parameter sheet of a complete one) also runs CheckParameters: on failure
  // it returns false, with the part's tables loaded.
  bool LoadOffline(RemoteConfig remoteConfig);
  bool IsLoaded() const { return _isLoaded; }
  void SetIsLoaded(bool isLoaded) { _isLoaded = isLoaded; }
  // Whether a load of this part has succeeded.
  bool IsPartLoaded(RemoteConfig part) const;

  // True when every parameter is present and every one the game reads as a
  // number is a finite number that an int32 holds (GetValue's float in
  // [-2^31, 2^31)). Each one that is not is logged on the Config channel,
  // naming the part that lacks it or that gave the value.
  bool CheckParameters() const;

  // The parameter's text read as an en-US number on every call.
  // GameParamNotFoundError when no sheet named it, std::invalid_argument when
  // its text is no number.
  float GetValue(GameParam param) const;
  // GameParamNotFoundError when no sheet named it.
  const std::string& GetStringValue(GameParam param) const;
  bool HasValue(GameParam param) const;
  // Reads "x y" (braces, quotes and line breaks removed, split at each
  // blank); false when x or y is no number.
  static bool TryParseVector2(std::string_view value, engine::Vector2& vector);

  // Levels.
  const std::vector<LevelInfo>& Levels() const { return Get(_tables.levels); }
  int32_t LevelsCount() const { return static_cast<int32_t>(Levels().size()); }
  // std::out_of_range outside the list.
  LevelInfo GetLevel(int32_t index) const;
  // An empty LevelInfo (Type None, every number 0) when no level has the kind.
  LevelInfo GetFirstLevelForRestaurantType(RestaurantType type) const;
  LevelInfo GetLastLevelForRestaurantType(RestaurantType type) const;

  // Tables: the configuration's own (read-only) tables; empty while their part
  // is not loaded.
  const std::vector<DishInfo>& Dishes() const { return Get(_tables.dishes); }
  const std::vector<ShopUpgradeInfo>& ShopUpgrades() const { return Get(_tables.shopUpgrades); }
  const std::vector<BankBoostersInfo>& BankBoosters() const { return Get(_tables.bankBoosters); }
  // Sets OpenLevel of every bank booster row, in memory only (the play bot opens them all).
  void SetBankBoostersOpenLevel(int32_t level);
  const std::vector<StartCurrencyInfo>& StartCurrency() const { return Get(_tables.startCurrency); }
  const std::vector<CustomerInfo>& Customers() const { return Get(_tables.customers); }
  const std::vector<DailyBonusInfo>& DailyBonus() const { return Get(_tables.dailyBonus); }
  const std::vector<DailyBonusPrizeInfo>& DailyBonusPrize() const { return Get(_tables.dailyBonusPrize); }
  DailyAchievementsInfo DailyAchievements() const { return Get(_tables.dailyAchievements); }
  const std::vector<AchievementsInfo>& Achievements() const { return Get(_tables.achievements); }
  const std::vector<AppleStorageInfo>& AppleStorage() const { return Get(_tables.appleStorage); }
  const std::vector<WelcomeBackGiftsInfo>& WelcomeBackGifts() const { return Get(_tables.welcomeBackGifts); }
  game::NewRestaurantsRewardsInfo NewRestaurantsRewardsInfo() const {
    return Get(_tables.newRestaurantsRewards);
  }
  const std::vector<LocalizationLanguageInfo>& Localizations() const { return Get(_tables.localizations); }
  const std::vector<DDAInfo>& DynamicDifficultyAdjustment() const {
    return Get(_tables.dynamicDifficultyAdjustment);
  }
  const std::vector<DDARatingInfo>& DynamicDifficultyAdjustmentRatings() const {
    return Get(_tables.dynamicDifficultyAdjustmentRatings);
  }
  const std::vector<std::shared_ptr<const PacksInfo>>& Packs() const { return Get(_tables.packs); }
  const std::vector<std::shared_ptr<const PacksInfo>>& FameBucksPacks() const {
    return Get(_tables.fameBucksPacks);
  }
  const std::vector<std::shared_ptr<const PurchaseDealPackInfo>>& PurchaseDeal() const {
    return Get(_tables.purchaseDeal);
  }
  const std::vector<std::shared_ptr<const NoAdsPackInfo>>& NoAds() const { return Get(_tables.noAds); }
  game::PurchaseDealBoostersSettingsInfo PurchaseDealBoostersSettingsInfo() const {
    return Get(_tables.purchaseDealBoostersSettingsInfo);
  }
  ADSInfo WantMoreCoinsInfo() const { return Get(_tables.wantMoreCoinsInfo); }
  ADSInfo WantMoreDiamondsInfo() const { return Get(_tables.wantMoreDiamondsInfo); }
  ADSInfo GoalFailedSecondsInfo() const { return Get(_tables.goalFailedSecondsInfo); }
  ADSInfo GoalFailedCustomersInfo() const { return Get(_tables.goalFailedCustomersInfo); }
  ADSInfo LevelWinDoubleCoinsInfo() const { return Get(_tables.levelWinDoubleCoinsInfo); }
  ADSInfo InterstitialInfo() const { return Get(_tables.interstitialInfo); }
  ADSInfo SecondChanceInfo() const { return Get(_tables.secondChanceInfo); }
  ADSInfo LevelStartAdsInfo() const { return Get(_tables.levelStartAdsInfo); }
  const std::vector<LiveOpsInfo>& OnlineLiveOps() const { return Get(_tables.onlineLiveOps); }
  const std::vector<LiveOpsInfo>& OfflineLiveOps() const { return Get(_tables.offlineLiveOps); }
  DiamondsBankInfo GemsBank() const { return Get(_tables.gemsBankInfo); }
  const std::vector<std::vector<MonopolyBoardRewardEntity>>& MonopolyBoardRewards() const {
    return Get(_tables.monopolyBoardRewards);
  }
  const std::vector<BundleInfo>& Bundles() const { return Get(_tables.bundles); }
  const std::vector<TournamentPrizesPacksInfo>& TournamentPrizesPacks() const {
    return Get(_tables.tournamentPrizesPacks);
  }
  TournamentPrizesInfo TournamentPrizes() const { return Get(_tables.tournamentPrizes); }
  const std::vector<TournamentBotsProgressInfo>& TournamentBotsProgress() const {
    return Get(_tables.tournamentBotsProgress);
  }
  const std::vector<TournamentBotNamesInfo>& TournamentBotNames() const {
    return Get(_tables.tournamentBotNames);
  }
  const std::vector<TournamentBotAvatarInfo>& TournamentBotAvatars() const {
    return Get(_tables.tournamentBotAvatars);
  }
  const std::vector<TournamentProgressBar>& TournamentProgressBars() const {
    return Get(_tables.tournamentProgressBar);
  }
  const std::vector<TournamentBotsLoops>& TournamentBotLoops() const {
    return Get(_tables.tournamentBotLoops);
  }
  const std::vector<TournamentLeagueName>& TournamentLeagueNames() const {
    return Get(_tables.tournamentLeagueNames);
  }
  const std::vector<TutorialInfo>& TutorialSteps() const { return Get(_tables.tutorialSteps); }
  const std::vector<TutorialHintInfo>& TutorialHintSteps() const { return Get(_tables.tutorialHintSteps); }
  // The customer table of one restaurant kind (Internal part); empty when absent.
  const std::vector<CustomerRestaurantInfo>& CustomersRestaurantInfo(RestaurantType type) const;

  // The win-streak steps of a garden-party event, cached by name (the same
  // list every time); empty for a name without an online definition.
  const std::vector<GardenPartyInfo>& GetGardenPartyInfoByEventName(const std::string& eventName);

  // Kitchen tool view class -> factory of its tool module; filled by the
  // restaurant module whenever the game initialises, read by the level.
  std::unordered_map<std::type_index, ToolModuleFactory> ToolViewToModuleMap;

  // Parsing steps, public for the tests and tools.
  static std::vector<LocalizationLanguageInfo> ParseLocalization(const ExcelRangeRequestData& data,
                                                                 const ExcelRangeRequestData& data2);
  static std::vector<TutorialInfo> ParseTutorial(const ExcelRangeRequestData& data);
  static std::vector<TutorialHintInfo> ParseTutorialHint(const ExcelRangeRequestData& data);
  static std::vector<LiveOpsInfo> ParseCalendarLiveOps(
      const ExcelRangeRequestData& data, std::vector<LiveOpsInfo> liveOps,
      const std::map<LiveOpCategoryType, LiveOpsCategoryInfo>& categories);
  // The rows of a parameter sheet into `params` (names in one row, values in
  // the same cells of the next).
  static void ParseMainConfig(const ExcelRangeRequestData& data, std::map<GameParam, std::string>& params);

 private:
  template <class T>
  using Table = std::shared_ptr<const T>;

  // Everything one load may replace; copied (cheaply: the tables are shared)
  // before a load and swapped in after it.
  struct Tables {
    std::map<GameParam, std::string> params;
    std::map<GameParam, RemoteConfig> paramParts;  // the part whose sheet gave each value
    Table<std::vector<DishInfo>> dishes;
    Table<std::vector<LevelInfo>> levels;
    Table<std::vector<LocalizationLanguageInfo>> localizations;
    Table<std::vector<BankBoostersInfo>> bankBoosters;
    Table<std::vector<AchievementsInfo>> achievements;
    Table<std::vector<DDAInfo>> dynamicDifficultyAdjustment;
    Table<std::vector<DDARatingInfo>> dynamicDifficultyAdjustmentRatings;
    Table<std::vector<StartCurrencyInfo>> startCurrency;
    Table<std::vector<ShopUpgradeInfo>> shopUpgrades;
    Table<std::vector<std::shared_ptr<const PacksInfo>>> packs;
    Table<std::vector<std::shared_ptr<const PacksInfo>>> fameBucksPacks;
    Table<std::vector<CustomerInfo>> customers;
    Table<std::vector<DailyBonusInfo>> dailyBonus;
    Table<std::vector<DailyBonusPrizeInfo>> dailyBonusPrize;
    Table<DailyAchievementsInfo> dailyAchievements;
    Table<std::vector<AppleStorageInfo>> appleStorage;
    Table<std::vector<WelcomeBackGiftsInfo>> welcomeBackGifts;
    Table<game::NewRestaurantsRewardsInfo> newRestaurantsRewards;
    Table<std::vector<TutorialInfo>> tutorialSteps;
    Table<std::vector<TutorialHintInfo>> tutorialHintSteps;
    Table<std::vector<std::shared_ptr<const PurchaseDealPackInfo>>> purchaseDeal;
    Table<std::vector<LiveOpsInfo>> offlineLiveOps;
    Table<std::vector<LiveOpsInfo>> onlineLiveOps;
    Table<DiamondsBankInfo> gemsBankInfo;
    Table<std::vector<std::shared_ptr<const NoAdsPackInfo>>> noAds;
    Table<std::vector<std::vector<MonopolyBoardRewardEntity>>> monopolyBoardRewards;
    Table<std::vector<BundleInfo>> bundles;
    Table<ADSInfo> wantMoreCoinsInfo, wantMoreDiamondsInfo, goalFailedSecondsInfo, secondChanceInfo,
        goalFailedCustomersInfo, levelWinDoubleCoinsInfo, interstitialInfo, levelStartAdsInfo;
    Table<std::vector<TournamentPrizesPacksInfo>> tournamentPrizesPacks;
    Table<TournamentPrizesInfo> tournamentPrizes;
    Table<std::vector<TournamentBotsProgressInfo>> tournamentBotsProgress;
    Table<std::vector<TournamentBotNamesInfo>> tournamentBotNames;
    Table<std::vector<TournamentBotAvatarInfo>> tournamentBotAvatars;
    Table<std::vector<TournamentProgressBar>> tournamentProgressBar;
    Table<std::vector<TournamentBotsLoops>> tournamentBotLoops;
    Table<std::vector<TournamentLeagueName>> tournamentLeagueNames;
    Table<std::map<RestaurantType, std::vector<CustomerRestaurantInfo>>> customersRestaurantInfo;
    Table<game::PurchaseDealBoostersSettingsInfo> purchaseDealBoostersSettingsInfo;
    uint32_t loadedParts = 0;  // bit per RemoteConfig value
  };

  template <class T>
  static const T& Get(const Table<T>& table) {
    static const T empty{};
    return table ? *table : empty;
  }

  // Parses `json` as `part` into a copy of the tables and swaps it in on
  // success; logs and returns false otherwise.
  bool LoadPart(RemoteConfig part, std::string_view json);
  static void LoadDataInternal(const ExcelRequestData& data, Tables& tables);
  static void LoadDataGeneral(const ExcelRequestData& data, Tables& tables);
  static void LoadDataAds(const ExcelRequestData& data, Tables& tables);
  static void LoadDataDDA(const ExcelRequestData& data, Tables& tables);
  static bool CheckParameters(const std::map<GameParam, std::string>& params,
                              const std::map<GameParam, RemoteConfig>& parts);
  // A parameter sheet into `params`, noting in `parts` which part gave each value.
  static void ReadParameterSheet(const ExcelRangeRequestData& data, RemoteConfig part,
                                 std::map<GameParam, std::string>& params,
                                 std::map<GameParam, RemoteConfig>& parts);

  Tables _tables;
  bool _isLoaded = false;
  std::unordered_map<std::string, std::vector<GardenPartyInfo>> _eventNameToInfoList;
};

}  // namespace game
