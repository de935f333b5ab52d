/*
 * Fills packs from two sources. For a sheet row, Parse reads the fixed cells and ParseEntity then
 * adds the entity pairs as a separate step. For a text map, a derived class calls ReadMap to fill
 * the count fields and then GetEntities to turn them into an entity list. The count fields stay 0
 * in a row-read pack, so GetEntities would give an empty list for it.
 */
#include "Main/Config/PacksInfo.h"

namespace game {

std::shared_ptr<PacksInfo> PacksInfo::Parse(const ConfigRow& values) {
  using C = ConfigCells;
  auto pack = std::make_shared<PacksInfo>();
  // Cells past the row's end are absent; an absent name or place is an error.
  auto present = [&](size_t i) { return i < values.size(); };
  pack->PackId = C::Strict<game::PackId>(values, 0);
  pack->StoreId = std::string(C::CellOrEmpty(values, 1));
  pack->StoreIdIOS = std::string(C::CellOrEmpty(values, 2));
  pack->PackViewType = std::string(C::CellOrEmpty(values, 3));
  // Cell 4 is tested first so that a short row gives 0 here; the strict reads of cells 0 and 5
  // have no such fallback.
  pack->Discount = present(4) ? C::Float(values, 4) : 0.0f;
  pack->PurchasesPlace = C::Strict<game::PurchasesPlace>(values, 5);
  pack->Price = present(6) ? C::Float(values, 6) : 0.0f;
  return pack;
}

void PacksInfo::TryToParseEntityList(const ConfigRow& values, size_t index) {
  ConfigCells::TryAddEntity(Entities, values, index);
}

void PacksInfo::ParseEntity(const ConfigRow& values) {
  // Nine pairs at most: the last i is 23, with its count in cell 24. Calling this twice on one
  // pack adds the pairs twice, as nothing clears Entities.
  for (size_t i = 7; i <= 23; i += 2) TryToParseEntityList(values, i);
}

EntityList PacksInfo::GetEntities(const PacksInfo& pack) {
  // The order of this table is the order of the resulting entities.
  const std::pair<EntityType, int32_t> counts[] = {
      {EntityType::Gems, pack.Gems},
      {EntityType::UnlimitedLives, pack.UnlimitedLivesM},
      {EntityType::SecondChance, pack._secondChance},
      {EntityType::ThreeCustomers, pack._threeCustomers},
      {EntityType::ThirtySeconds, pack._thirtySeconds},
      {EntityType::Apple, pack._apple},
      {EntityType::IceCream, pack._iceCream},
      {EntityType::BurnProofer, pack._burnProofer},
      {EntityType::DoubleCoins, pack._doubleCoins},
      {EntityType::InstantCook, pack._instantCook},
      {EntityType::EasyCombo, pack._easyCombo},
      {EntityType::HelpingHand, pack._helpingHand},
  };
  EntityList list;
  for (const auto& [type, count] : counts) {
    // Only zero is dropped, so a negative count would still make an entity. With Gems 100, _apple
    // 2 and the rest 0, the list holds two entities, gems first.
    if (count != 0) list.push_back(std::make_shared<Entity>(type, count));
  }
  return list;
}

// The result refers to the text inside the map, so it is valid only while the map and that entry
// live.
const std::string& PacksInfo::Member(const PackTextMap& map, std::string_view name) {
  auto it = map.find(name);
  if (it == map.end()) throw ConfigParseError("the pack member \"" + std::string(name) + "\" is missing");
  return it->second;
}

// PackId, PurchasesPlace and Entities are not touched here; the derived Parse methods deal with
// them afterwards. A missing member throws midway and leaves the earlier fields filled.
void PacksInfo::ReadMap(const PackTextMap& map) {
  using C = ConfigCells;
  StoreId = Member(map, kIdGooglePlay);
  // The map has one store id, which serves both platforms.
  StoreIdIOS = StoreId;
  Discount = C::ParseFloat(Member(map, kDiscountPercentage));
  Price = C::ParseFloat(Member(map, kValueToSendToEvent));
  Gems = C::ParseInt(Member(map, kGems));
  UnlimitedLivesM = C::ParseInt(Member(map, kUnlimitedLivesM));
  _secondChance = C::ParseInt(Member(map, kSecondChance));
  _threeCustomers = C::ParseInt(Member(map, k3Customers));
  _thirtySeconds = C::ParseInt(Member(map, k30Seconds));
  _apple = C::ParseInt(Member(map, kAppleBooster));
  _iceCream = C::ParseInt(Member(map, kIceCreamBooster));
  _burnProofer = C::ParseInt(Member(map, kBurnProofer));
  _doubleCoins = C::ParseInt(Member(map, kDoubleCoins));
  _instantCook = C::ParseInt(Member(map, kInstantCook));
  _easyCombo = C::ParseInt(Member(map, kEasyCombo));
  _helpingHand = C::ParseInt(Member(map, kHelpingHand));
  PackViewType = std::string(kNullViewType);
}

}  // namespace game
