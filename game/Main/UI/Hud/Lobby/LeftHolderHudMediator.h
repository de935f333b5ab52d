#pragma once
// The left column of offers: shows the purchase deal and no-ads buttons and
// lays them out, from the top: purchase deal, the gems bank event's button
// (while that event runs; not asked while live-ops is a stand-in), no-ads.
// Hiding the column hides them; each returns to its own parent.
//
// Injected: HudManager, LiveOpsManager (looked up; and the base's services).
#include <memory>

#include "Main/UI/Hud/Lobby/BaseLobbyHudMediator.h"
#include "Main/UI/Hud/Lobby/LeftHolderHudView.h"

namespace game {

class HudManager;
class NoAdsHudMediator;
class PurchaseDealHudMediator;

class LeftHolderHudMediator : public BaseLobbyHudMediator<LeftHolderHudView> {
 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  HudManager* _hudManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LeftHolderHudMediator, "Game.UI.LeftHolderHudMediator")
