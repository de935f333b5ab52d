#pragma once
// The no-ad popup (AdsNoInventory), opened by the ads service with
// [placement] when a rewarded video was asked for and none is ready. Try
// again asks for the video again and closes once one is ready (the ad then
// plays under the ad-loading popup); without one the popup stays. The close
// button and the back key close it and, unless a try-again found a video in
// this opening, the ad-loading popup (AdsLoading) with it. A tap on the
// dimmer does nothing.
//
// Injected: LocalizationManager, AdsManager.
#include <any>
#include <optional>
#include <string>

#include "Main/Core/Inject.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/AdsNoInventory/AdsNoInventoryPopupView.h"

namespace game {

class AdsManager;
class LocalizationManager;

class AdsNoInventoryPopupMediator : public BaseWindowMediator<AdsNoInventoryPopupView> {
 public:
  static constexpr const char* kLocalizationTitle = "ads_no_inventory_title";
  static constexpr const char* kLocalizationTryAgain = "ads_no_inventory_try_again";
  static constexpr const char* kLocalizationTopDescription = "ads_no_inventory_top_description";
  static constexpr const char* kLocalizationBottomDescription = "ads_no_inventory_bottom_description";

  bool IsAccessClose() const override { return false; }
  // args[0]: the placement (a string); anything else leaves none.
  void Initialize(const Arguments& args) override;

  const std::optional<std::string>& Key() const { return _key; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void OnCLOSE_CLICKED() override;

 private:
  void OnInputReceived(AdsNoInventoryInput input, const std::any& argument);

  LocalizationManager* _localizationManager = nullptr;
  AdsManager* _adsManager = nullptr;
  std::optional<std::string> _key;
  bool _isTryAgain = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AdsNoInventoryPopupMediator, "Game.Restaurant.AdsNoInventoryPopupMediator")
