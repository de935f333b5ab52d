#pragma once
// The numbered slots of the player profile. Each slot has one owner, the
// service that loads and saves it; numbers that are not listed name no slot
// and their entries stay null.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class DataType : int32_t {
  Customer = 0,                            // CustomerManager: list of integers
  Settings = 1,                            // SettingManager: SettingsModel
  Shop = 2,                                // ShopManager: list of ShopUpgradeItem
  NewUpgradeIds = 3,                       // ShopManager: set of integers
  Storage = 4,                             // StorageManager: StorageData
  Level = 5,                               // UserManager: int text
  CompletedSublevels = 6,                  // UserManager: set of integers
  Localization = 7,                        // LocalizationManager: int text
  Player = 8,                              // PlayerProfileManager: PlayerModel
  Lives = 9,                               // LivesManager: LivesModel
  Tutorial = 10,                           // TutorialManager: set of texts
  TimeData = 12,                           // DateTimeManager: time span
  Friends = 13,                            // FriendsManager (and the cover window): list of FriendsModel
  Achievements = 14,                       // AchievementsManager: list of AchievementsDataModel
  Sessions = 15,                           // SessionManager: SessionInfo
  RetentionDay = 16,                       // SessionManager: integer (JSON number)
  Transactions = 17,                       // StorageManager: list of Entity
  WelcomeBackGift = 18,                    // WelcomeBackGiftManager: WelcomeBackGiftModel
  RateUs = 20,                             // RateUsManager: flag
  ViewedCustomers = 21,                    // BadgeNotificationManager: list of CustomerType
  DailyBonus = 24,                         // DailyBonusManager: DailyBonusStruct
  DailyBonusPrizes = 25,                   // DailyBonusManager: set of integers
  DailyAchievements = 26,                  // DailyAchievementsManager: DailyAchievementsModel
  AppleTree = 27,                          // AppleTreeManager: AppleData
  PurchaseDeal = 28,                       // PurchaseDealManager: PurchaseDealData
  LiveOps = 29,                            // LiveOpsManager: map LiveOpsType -> LiveOpsModel
  FinishedLiveOps = 30,                    // LiveOpsManager: list of FinishedLiveOpData
  LiveOpCategories = 31,                   // LiveOpsManager: map LiveOpCategoryType -> date and time
  AdsSettings = 32,                        // AdsManager: AdsSettingsModel
  IsFirstPurchaseOccurred = 38,            // PaymentManager: int text
  FacebookManagerModel = 40,               // FacebookManager: FacebookManagerModel
  AuthorizationType = 41,                  // login services and account popups: LoginAppType
  IsFacebookLoginRewardWasCollected = 42,  // FacebookLoginRewardManager: int text (1 = collected)
  DoesFBLoginWasExecuted = 43,             // FacebookManager: int text (1 = a login happened)
  IsFBLikeUsRewardWasCollected = 44,       // FacebookLikeUsManager: int text (1 = collected)
  IsFirstMonopolyOpen = 45,                // MonopolyWindowMediator: flag
  WindowEvents = 47,                       // EventsManager: set of WindowPopUp ids
  DynamicDifficultyAdjustment = 48,        // DDAManager: int text
  IsFirstGardenParty = 50,                 // GardenPartyPopupMediator: flag
  FirstMaxLevelGardenParty = 51,           // LiveOpsManager and GardenPartyLevelHudMediator: flag
  PurchaseDealBoostersData = 52,           // PurchaseDealBoostersManager: PurchaseDealBoostersData
  TournamentData = 54,                     // TournamentManager: TournamentData
  ProcessedPurchases = 55,                 // PaymentManager: the last transaction ids granted
};

}  // namespace game

PD_ENUM_NAMES(game::DataType, "Game.Managers.DataType", {"Customer", game::DataType::Customer},
              {"Settings", game::DataType::Settings}, {"Shop", game::DataType::Shop},
              {"NewUpgradeIds", game::DataType::NewUpgradeIds}, {"Storage", game::DataType::Storage},
              {"Level", game::DataType::Level}, {"CompletedSublevels", game::DataType::CompletedSublevels},
              {"Localization", game::DataType::Localization}, {"Player", game::DataType::Player},
              {"Lives", game::DataType::Lives}, {"Tutorial", game::DataType::Tutorial},
              {"TimeData", game::DataType::TimeData}, {"Friends", game::DataType::Friends},
              {"Achievements", game::DataType::Achievements}, {"Sessions", game::DataType::Sessions},
              {"RetentionDay", game::DataType::RetentionDay}, {"Transactions", game::DataType::Transactions},
              {"WelcomeBackGift", game::DataType::WelcomeBackGift}, {"RateUs", game::DataType::RateUs},
              {"ViewedCustomers", game::DataType::ViewedCustomers},
              {"DailyBonus", game::DataType::DailyBonus},
              {"DailyBonusPrizes", game::DataType::DailyBonusPrizes},
              {"DailyAchievements", game::DataType::DailyAchievements},
              {"AppleTree", game::DataType::AppleTree}, {"PurchaseDeal", game::DataType::PurchaseDeal},
              {"LiveOps", game::DataType::LiveOps}, {"FinishedLiveOps", game::DataType::FinishedLiveOps},
              {"LiveOpCategories", game::DataType::LiveOpCategories},
              {"AdsSettings", game::DataType::AdsSettings},
              {"IsFirstPurchaseOccurred", game::DataType::IsFirstPurchaseOccurred},
              {"FacebookManagerModel", game::DataType::FacebookManagerModel},
              {"AuthorizationType", game::DataType::AuthorizationType},
              {"IsFacebookLoginRewardWasCollected", game::DataType::IsFacebookLoginRewardWasCollected},
              {"DoesFBLoginWasExecuted", game::DataType::DoesFBLoginWasExecuted},
              {"IsFBLikeUsRewardWasCollected", game::DataType::IsFBLikeUsRewardWasCollected},
              {"IsFirstMonopolyOpen", game::DataType::IsFirstMonopolyOpen},
              {"WindowEvents", game::DataType::WindowEvents},
              {"DynamicDifficultyAdjustment", game::DataType::DynamicDifficultyAdjustment},
              {"IsFirstGardenParty", game::DataType::IsFirstGardenParty},
              {"FirstMaxLevelGardenParty", game::DataType::FirstMaxLevelGardenParty},
              {"PurchaseDealBoostersData", game::DataType::PurchaseDealBoostersData},
              {"TournamentData", game::DataType::TournamentData},
              {"ProcessedPurchases", game::DataType::ProcessedPurchases})
