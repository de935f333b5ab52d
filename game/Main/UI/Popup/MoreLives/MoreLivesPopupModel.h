#pragma once
// What the more-lives popup shows: its texts (already in the player's
// language), the lives and their timers, the refill price, the unlimited
// pack's prices and cool-down, whether a life for an ad is still allowed
// today, and the running purchase deal's side offer (or none).
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/UI/Bank/BankPackModel.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class MoreLivesPopupModel : public Observable {
 public:
  static constexpr const char* kLocalizationKeyMoreLives = "more_lives!";
  static constexpr const char* kLocalizationKeyTimerTitle = "time_to_the_next_life";
  static constexpr const char* kLocalizationStart = "wheel_start";
  static constexpr const char* kRefillLives = "refill_lives";
  static constexpr const char* kLocalizationKeyFreeLives = "life_for_ad_btn_txt";
  static constexpr const char* kLocalizationKeyDailyLimit = "daily_limit";
  static constexpr const char* kLocalizationKeyUnlimitedLives = "unlimited_lives";
  static constexpr const char* kLocalizationKeyOfUnlimitedLives = "of_unlimited_lives";
  static constexpr const char* kLocalizationKeyLives = "lives";
  static constexpr const char* kLocalizationKeyFull = "full";
  static constexpr const char* kLocalizationKeyGet = "get";

  std::string LocalizationMoreLivesTitle;
  std::string LocalizationMoreLivesTimerTitle;
  std::string LocalizationStart;
  std::string LocalizationMoreLivesFreeLives;
  std::string LocalizationUnlimitedTitle;
  std::string LocalizationUnlimitedDailyLimit;
  // "Lives Full" (the texts of "lives" and "full").
  std::string LocalizationLivesFull;
  std::string LocalizationOfUnlimitedLives;
  std::string kLocalizationRefillLives;
  // The caption of the side offer's contents.
  std::string LocalizationGet;

  // Gems for a refill.
  int MorePrice = 0;
  // Shown as text only.
  int UnlimitedLivesDailyLimit = 0;
  int LivesCount = 0;
  // The maximum is reached (or passed).
  bool LivesFull = false;
  // To the next life; while unlimited lives run, the unlimited time left.
  engine::TimeSpan RespawnTime;
  bool UnlimitedActive = false;
  // Until the unlimited pack may be bought again (zero or less: now).
  engine::TimeSpan UnlimitedRespawnTime;
  // False when the configuration has no unlimited-lives pack: its panel
  // hides and its button does nothing.
  bool HasUnlimitedPack = false;
  float UnlimitedDiscount = 0.0f;
  std::string UnlimitedCurrentPrice;
  std::string UnlimitedOldPrice;
  // Another life for an ad is allowed today.
  bool RewardAdsAviable = false;
  // The running purchase deal's offer, or none.
  std::shared_ptr<game::BankPackModel> BankPackModel;
};

}  // namespace game
