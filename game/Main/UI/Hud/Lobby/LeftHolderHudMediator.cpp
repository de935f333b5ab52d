/*
 * Opens and closes the offer buttons along with the column. Show asks the HUD manager for each
 * button and puts those it gets under the column's layout; Hide closes them after the base has
 * run.
 */
#include "Main/UI/Hud/Lobby/LeftHolderHudMediator.h"

#include "Main/Managers/HudManager/HudManager.h"
#include "Main/UI/Hud/Lobby/NoAdsHudMediator.h"
#include "Main/UI/Hud/Lobby/PurchaseDealHudMediator.h"

namespace game {

void LeftHolderHudMediator::CollectInjectFields(Inject& inject) const {
  BaseLobbyHudMediator::CollectInjectFields(inject);
  inject.Fields(&LeftHolderHudMediator::_hudManager);
}

void LeftHolderHudMediator::Show() {
  BaseLobbyHudMediator::Show();
  auto deal = _hudManager->ShowAdditional<PurchaseDealHudMediator>();
  auto noAds = _hudManager->ShowAdditional<NoAdsHudMediator>();
  engine::Transform* layout = View() != nullptr ? View()->Layout() : nullptr;
  // The deal is put under the layout before no-ads, matching the column's order from the top.
  if (deal) deal->SetParent(layout);
  // The gems bank event's button comes with live-ops.
  if (noAds) noAds->SetParent(layout);
}

void LeftHolderHudMediator::Hide() {
  BaseLobbyHudMediator::Hide();
  _hudManager->HideAdditional<PurchaseDealHudMediator>();
  _hudManager->HideAdditional<NoAdsHudMediator>();
}

}  // namespace game
