#pragma once
// The analytics of the interstitial state: the base module's events, and the
// interstitial shown ("interstitial_called_by_game" when it starts) and
// watched (when it is hidden).
#include <string>

#include "Main/Managers/AnalyticManager/BaseAnalyticModule.h"

namespace game {

class InterstitialAnalyticModule final : public BaseAnalyticModule {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void OnInterstitialWatched(std::string placement);
  void OnInterstitialClick();
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::InterstitialAnalyticModule, "Game.Analytic.InterstitialAnalyticModule")
