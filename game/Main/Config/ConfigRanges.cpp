/*
 * Supplies the ordered range list and the asset name of each configuration part. The lists are
 * built once and handed out by reference, so callers may keep the reference for the life of the
 * program. Two of them end with one generated range per entry of kRestaurants, so the order of
 * that array fixes positions just as the order of the literals does.
 */
#include "Main/Config/ConfigRanges.h"

namespace game {
namespace {

// The level and customer sheets are named after the restaurant kinds, in the
// order of RestaurantType's values.
const char* const kRestaurants[] = {"FastFood",    "HotdogsMeatballs", "Seafood",    "Juices",
                                    "RibsWaffles", "Mexican",          "FishChicken"};

// Positions 0 to 2 are the fixed sheets and the customer sheets follow from 3: "Seafood", index 2
// in kRestaurants, lands at position 5.
std::vector<std::string> InternalRanges() {
  std::vector<std::string> ranges = {"Dishes!A2:Z250", "Tutorial!B1:CA150", "TutorialLobby!B1:CA150"};
  for (const char* r : kRestaurants) ranges.push_back(std::string("Customers_") + r + "!A2:Z3000");
  return ranges;
}

// The 31 literal ranges take positions 0 to 30. Inserting or removing one shifts everything behind
// it, the restaurant sheets included.
std::vector<std::string> GeneralRanges() {
  std::vector<std::string> ranges = {
      "Main!A1:Z55",
      "ShopUpgrades!A2:J650",
      "Localization!B1:Z1",
      "Localization!A2:Z2000",
      "StartCurrency/NewRestaurantsRewards!A2:B100",
      "BankBoosters!A2:Z35",
      "Achievements!A2:Z35",
      "Customer/DailyBonus/AppleStorage!A3:D35",
      "Customer/DailyBonus/AppleStorage!F3:H100",
      "Customer/DailyBonus/AppleStorage!J3:V100",
      "TutorialHint!B1:BO100",
      "DailyAchievements!A2:I60",
      "Customer/DailyBonus/AppleStorage!X2:Y10",
      "WelcomeBackGift!A2:Z100",
      "StartCurrency/NewRestaurantsRewards!D2:G2",
      "LiveOps!J39:L40",
      "LiveOps!J44:S68",
      "LiveOps!B2:AJ16",
      "LiveOps!B20:AC24",
      "LiveOps!A27:C32",
      "LiveOps!A36:G400",
      "Bundles!A2:D21",
      "TournamentPrizes!A2:D35",
      "TournamentPrizes!F2:S6",
      "TournamentBotProgress!A2:H100",
      "TournamentPrizes!F11:H13",
      "TournamentBotNames!A2:A1200",
      "TournamentBotNames!B2:B1200",
      "TournamentProgressBar!A2:P200",
      "TournamentLeague!A2:P300",
      "PurchaseDealBoosters!A2:D21",
  };
  // Level sheets come last, so "Mexican", index 5, is at position 31 + 5 = 36.
  for (const char* r : kRestaurants) ranges.push_back(std::string(r) + "!B2:Z500");
  return ranges;
}

// The single RemoteConfig cells are not contiguous: B2 to H2 take positions 2 to 8, the two pack
// sheets 9 and 10, and I2 and J2 come after them at 11 and 12.
std::vector<std::string> AdsRanges() {
  return {"MainAds!A1:Z55",     "PurchaseDeal!A1:Z1",      "RemoteConfig!B2:B2", "RemoteConfig!C2:C2",
          "RemoteConfig!D2:D2", "RemoteConfig!E2:E2",      "RemoteConfig!F2:F2", "RemoteConfig!G2:G2",
          "RemoteConfig!H2:H2", "FameBucksPacks!A2:AA500", "Packs!A2:AA500",     "RemoteConfig!I2:I2",
          "RemoteConfig!J2:J2"};
}

// The ranges are 14 and 10 columns wide, the most cells that DDARatingInfo and DDAInfo read from a
// row.
std::vector<std::string> DDARanges() {
  return {"MainDDA!A2:N40", "DDA!A2:J850"};
}

}  // namespace

// The first call builds all four lists, whichever part it asks for; initialization of local
// statics is thread-safe.
const std::vector<std::string>& ConfigRanges::Of(RemoteConfig part) {
  static const std::vector<std::string> internal = InternalRanges();
  static const std::vector<std::string> general = GeneralRanges();
  static const std::vector<std::string> ads = AdsRanges();
  static const std::vector<std::string> dda = DDARanges();
  switch (part) {
    case RemoteConfig::Internal:
      return internal;
    case RemoteConfig::GeneralData:
      return general;
    case RemoteConfig::Ads:
      return ads;
    case RemoteConfig::DDA:
      return dda;
  }
  // Reached only by a value outside the four enumerators; a static empty list keeps the returned
  // reference valid.
  static const std::vector<std::string> none;
  return none;
}

std::string_view ConfigRanges::AssetName(RemoteConfig part) {
  switch (part) {
    case RemoteConfig::Internal:
      return "internal_config";
    case RemoteConfig::GeneralData:
      return "generaldata";
    case RemoteConfig::Ads:
      return "adsdata";
    case RemoteConfig::DDA:
      return "dda";
  }
  // A value without an asset gives an empty name instead of an error.
  return {};
}

const std::vector<RemoteConfig>& ConfigRanges::Parts() {
  static const std::vector<RemoteConfig> parts = {RemoteConfig::Internal, RemoteConfig::GeneralData,
                                                  RemoteConfig::Ads, RemoteConfig::DDA};
  return parts;
}

}  // namespace game
