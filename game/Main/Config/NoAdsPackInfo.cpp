/*
 * Builds a no-ads pack from a text map in a fixed order: shared members first, then the pack id,
 * then the entities.
 */
#include "Main/Config/NoAdsPackInfo.h"

namespace game {

std::shared_ptr<NoAdsPackInfo> NoAdsPackInfo::Parse(const PackTextMap& map) {
  auto pack = std::make_shared<NoAdsPackInfo>();
  pack->ReadMap(map);
  // StoreId is filled by ReadMap, so this comparison must come after it.
  pack->PackId = pack->StoreId == kNoAds ? game::PackId::NoAds : game::PackId::NoAdsPack;
  pack->Entities = GetEntities(*pack);
  if (pack->PackId == game::PackId::NoAds)
    pack->Entities.push_back(std::make_shared<Entity>(EntityType::NoAds, 1));
  return pack;
}

}  // namespace game
