/*
 * Numbers the purchasable packs from 0 to 27 without gaps and ties each number to a name text.
 * Row-read packs take their id from cell 0 in PacksInfo::Parse. Map-read packs carry no id member:
 * NoAdsPackInfo and PurchaseDealPackInfo set theirs in code.
 */
#pragma once
// Which purchasable pack a pack row is.
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class PackId : int32_t {
  // This is also the default of PacksInfo::PackId, so a pack whose id was never set looks like a
  // MorePack.
  MorePack = 0,
  UnlimitedLivesPack = 1,
  BestDealPack = 2,
  MasterChefPack = 3,
  TopChefPack = 4,
  ChefHelperPack = 5,
  ApprenticePack = 6,
  StarterPack = 7,
  Gems100 = 8,
  Gems600 = 9,
  Gems1300 = 10,
  Gems3400 = 11,
  Gems7000 = 12,
  Gems14400 = 13,
  PiggyBank300 = 14,
  PiggyBank500 = 15,
  // NoAdsPackInfo::Parse picks between this and NoAdsPack by the store id, and adds a NoAds entity
  // for this one only.
  NoAds = 16,
  NoAdsPack = 17,
  Invitations = 18,
  InvitationsVip = 19,
  FameBucks225 = 20,
  FameBucks450 = 21,
  FameBucks900 = 22,
  // PurchaseDealPackInfo::Parse gives this id to each deal it reads, so the id alone does not tell
  // two deals apart.
  PurchaseDeal = 23,
  PurchaseDealBoosters = 24,
  WeekendDeal1 = 25,
  WeekendDeal2 = 26,
  WeekendDeal3 = 27,
};

}  // namespace game

// A new pack needs an enumerator and a pair here with the same spelling as its sheet name.
PD_ENUM_NAMES(game::PackId, "Game.Config.PackId", {"MorePack", game::PackId::MorePack},
              {"UnlimitedLivesPack", game::PackId::UnlimitedLivesPack},
              {"BestDealPack", game::PackId::BestDealPack}, {"MasterChefPack", game::PackId::MasterChefPack},
              {"TopChefPack", game::PackId::TopChefPack}, {"ChefHelperPack", game::PackId::ChefHelperPack},
              {"ApprenticePack", game::PackId::ApprenticePack}, {"StarterPack", game::PackId::StarterPack},
              {"Gems100", game::PackId::Gems100}, {"Gems600", game::PackId::Gems600},
              {"Gems1300", game::PackId::Gems1300}, {"Gems3400", game::PackId::Gems3400},
              {"Gems7000", game::PackId::Gems7000}, {"Gems14400", game::PackId::Gems14400},
              {"PiggyBank300", game::PackId::PiggyBank300}, {"PiggyBank500", game::PackId::PiggyBank500},
              {"NoAds", game::PackId::NoAds}, {"NoAdsPack", game::PackId::NoAdsPack},
              {"Invitations", game::PackId::Invitations}, {"InvitationsVip", game::PackId::InvitationsVip},
              {"FameBucks225", game::PackId::FameBucks225}, {"FameBucks450", game::PackId::FameBucks450},
              {"FameBucks900", game::PackId::FameBucks900}, {"PurchaseDeal", game::PackId::PurchaseDeal},
              {"PurchaseDealBoosters", game::PackId::PurchaseDealBoosters},
              {"WeekendDeal1", game::PackId::WeekendDeal1}, {"WeekendDeal2", game::PackId::WeekendDeal2},
              {"WeekendDeal3", game::PackId::WeekendDeal3})
