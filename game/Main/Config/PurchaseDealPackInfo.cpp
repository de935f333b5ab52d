/*
 * Builds a purchase deal from a text map: the shared pack members, the deal's own members, then
 * the entities. Each member is required, and a missing one throws a ConfigParseError before a pack
 * is returned.
 */
#include "Main/Config/PurchaseDealPackInfo.h"

namespace game {

std::shared_ptr<PurchaseDealPackInfo> PurchaseDealPackInfo::Parse(const PackTextMap& map) {
  using C = ConfigCells;
  auto pack = std::make_shared<PurchaseDealPackInfo>();
  pack->ReadMap(map);
  pack->TitleKey = Member(map, kTitleKey);
  pack->LevelStart = C::ParseInt(Member(map, kLevelStart));
  pack->DurationH = C::ParseFloat(Member(map, kDurationH));
  pack->PopupDesign = C::ParseInt(Member(map, kPopupDesign));
  pack->PauseIfBought = C::ParseInt(Member(map, kPauseIfBoughtInH));
  pack->PauseIfNotBought = C::ParseInt(Member(map, kPauseIfNotBoughtInH));
  pack->NextPDPurchased = Member(map, kPurchased);
  pack->NextPDNotPurchased = Member(map, kNotPurchased);
  // The map names neither the id nor the place, so both are fixed here.
  pack->PackId = game::PackId::PurchaseDeal;
  pack->PurchasesPlace = game::PurchasesPlace::PurchaseDeals;
  // Needs the counts that ReadMap has filled.
  pack->Entities = GetEntities(*pack);
  return pack;
}

}  // namespace game
