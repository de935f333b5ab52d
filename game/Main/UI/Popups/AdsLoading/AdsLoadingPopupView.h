#pragma once
// The waiting screen before an ad shows: a panel over everything that
// catches every tap; it has no close button.
#include "Main/UI/Popups/AdsLoading/AdsLoadingInput.h"
#include "Main/UI/Popups/AdsLoading/AdsLoadingModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace game {

class AdsLoadingPopupView : public BaseWindowViewWithModel<AdsLoadingModel, AdsLoadingInput> {
 protected:
  void OnModelChanged(AdsLoadingModel* model) override { (void)model; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AdsLoadingPopupView, "Game.UI.AdsLoadingPopupView")
