#pragma once
// One purchasable pack. Packs are shared objects: the tables hold pointers.
// Row-read packs come from the pack sheets; map-read packs (no-ads packs and
// purchase deals) from flat JSON objects held in single cells.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Main/Config/ConfigCells.h"
#include "Main/Config/PackId.h"
#include "Main/Config/PurchasesPlace.h"

namespace game {

// One map-read pack: member name -> member text.
using PackTextMap = std::map<std::string, std::string, std::less<>>;

class PacksInfo {
 public:
  static constexpr std::string_view kIdGooglePlay = "id_google_play";
  static constexpr std::string_view kDiscountPercentage = "discount_percentage";
  static constexpr std::string_view kValueToSendToEvent = "value_to_send_to_event";
  static constexpr std::string_view kGems = "gems";
  static constexpr std::string_view kUnlimitedLivesM = "unlimited_lives_m";
  static constexpr std::string_view kSecondChance = "second_chance";
  static constexpr std::string_view k3Customers = "3_customers";
  static constexpr std::string_view k30Seconds = "30_seconds";
  static constexpr std::string_view kAppleBooster = "apple_booster";
  static constexpr std::string_view kIceCreamBooster = "ice_cream_booster";
  static constexpr std::string_view kBurnProofer = "burn_proofer";
  static constexpr std::string_view kDoubleCoins = "double_coins";
  static constexpr std::string_view kInstantCook = "instant_cook";
  static constexpr std::string_view kEasyCombo = "easy_combo";
  static constexpr std::string_view kHelpingHand = "helping_hand";
  // The view type of every map-read pack.
  static constexpr std::string_view kNullViewType = "Null";
  static constexpr size_t kMinRowCells = 8;

  virtual ~PacksInfo() = default;

  std::string StoreId;
  std::string StoreIdIOS;
  float Price = 0;     // sent with analytics events
  float Discount = 0;  // percent
  game::PackId PackId = game::PackId::MorePack;
  game::PurchasesPlace PurchasesPlace = game::PurchasesPlace::Bank;
  std::string PackViewType;
  EntityList Entities;
  int32_t Gems = 0;
  int32_t UnlimitedLivesM = 0;
  int32_t _secondChance = 0;
  int32_t _threeCustomers = 0;
  int32_t _thirtySeconds = 0;
  int32_t _apple = 0;
  int32_t _iceCream = 0;
  int32_t _burnProofer = 0;
  int32_t _doubleCoins = 0;
  int32_t _instantCook = 0;
  int32_t _easyCombo = 0;
  int32_t _helpingHand = 0;

  // A row-read pack with an empty entity list; rows shorter than 8 cells read
  // their missing cells as absent (discount and price 0, the place required).
  static std::shared_ptr<PacksInfo> Parse(const ConfigRow& values);
  // Adds the pair at `index`, `index` + 1 when the row reaches its count cell.
  void TryToParseEntityList(const ConfigRow& values, size_t index);
  // The pairs at cells 7, 9, ..., 23.
  void ParseEntity(const ConfigRow& values);
  // The contents of a map-read pack from its integer fields, zero counts left out.
  static EntityList GetEntities(const PacksInfo& pack);

 protected:
  // Fills the members shared by every map-read pack; a missing member is a parse error.
  void ReadMap(const PackTextMap& map);
  static const std::string& Member(const PackTextMap& map, std::string_view name);
};

using PacksInfoPtr = std::shared_ptr<const PacksInfo>;

}  // namespace game
