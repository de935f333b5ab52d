#pragma once
// The attribution service's side of the analytics. The service is not wired:
// the analytics modules call these operations at the moments where
// attribution events belong, and they send nothing. The named ones return
// the event name they stand for ("day_3", "purchaser_5dollars",
// "rewarded_ads_10").
#include <string>
#include <string_view>

#include "Main/Core/Manager.h"

namespace game {

class SingularSDKManager : public Manager {
 public:
  static constexpr std::string_view kEventID_purchase_deal_main = "purchase_deal_main";
  static constexpr std::string_view kEventID_purchase_noads = "purchase_noads";
  static constexpr std::string_view kEventID_purchase_noads_bundle = "purchase_noads_bundle";
  static constexpr std::string_view kEventID_purchase_piggy_bank = "purchase_piggy_bank";
  static constexpr std::string_view kEventID_purchase_unlimited_lives = "purchase_unlimited_lives";
  static constexpr std::string_view kEventID_purchase_bank = "purchase_bank";
  // The view template of the service's scene object; nothing loads it.
  static constexpr std::string_view kPathConfigObject = "SDK/SingularSDKObject";

  SingularSDKManager() = default;

  void Initialize(const GameConfig* gameConfig) override { Manager::Initialize(gameConfig); }
  void Dispose() override {}

  std::string SendEventDay(int days) const { return "day_" + std::to_string(days); }
  std::string SendEventPurchaserDollars(int count) const {
    return "purchaser_" + std::to_string(count) + "dollars";
  }
  std::string SendEventRewardedAds(int count) const { return "rewarded_ads_" + std::to_string(count); }
  // An event id of the kEventID_ list, or any other event record.
  template <class T>
  void SendEvent(const T&) const {}
  // A completed purchase (the payment result).
  template <class T>
  void SendEventIAPBougth(const T&) const {}
  void SendEventFirstPurchase() const {}
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SingularSDKManager, "Game.Managers.SingularSDKManager")
