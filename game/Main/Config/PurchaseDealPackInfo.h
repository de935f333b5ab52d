/*
 * Extends a map-read pack with the level, timing and follow-up texts of a deal. The constants are
 * the map's member names, and Parse looks each of them up beside those that PacksInfo declares.
 */
#pragma once
// A timed purchase deal, read from a flat JSON object.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Main/Config/PacksInfo.h"

namespace game {

class PurchaseDealPackInfo : public PacksInfo {
 public:
  static constexpr std::string_view kTitleKey = "title_key";
  static constexpr std::string_view kLevelStart = "level_start";
  // The duration is read as a float, so it may hold a fraction; both pauses are read as whole
  // numbers.
  static constexpr std::string_view kDurationH = "duration_h";
  static constexpr std::string_view kPopupDesign = "popup_design";
  static constexpr std::string_view kPauseIfBoughtInH = "pause_if_bought_in_h";
  static constexpr std::string_view kPauseIfNotBoughtInH = "pause_if_not_bought_in_h";
  static constexpr std::string_view kPurchased = "purchased";
  static constexpr std::string_view kNotPurchased = "not_purchased";

  std::string TitleKey;  // localisation key of the title
  int32_t LevelStart = 0;
  float DurationH = 0;
  int32_t PopupDesign = 0;
  int32_t PauseIfBought = 0;     // hours
  int32_t PauseIfNotBought = 0;  // hours
  // Taken as plain text from the member "purchased", and the next field from "not_purchased";
  // Parse does not check what they name.
  std::string NextPDPurchased;
  std::string NextPDNotPurchased;

  static std::shared_ptr<PurchaseDealPackInfo> Parse(const PackTextMap& map);
};

}  // namespace game
