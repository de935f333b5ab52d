/*
 * Adds the interstitial's own two signals to the base module's subscriptions and forwards each as
 * one analytics event.
 */
#include "Main/Managers/AnalyticManager/InterstitialAnalyticModule.h"

#include "Main/Core/Callback.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/AnalyticManager/AnalyticManager.h"

namespace game {

// The base call comes before the null check, so payments, windows and the rest are still followed
// when there is no ads service.
void InterstitialAnalyticModule::Initialize() {
  BaseAnalyticModule::Initialize();
  if (_adsManager == nullptr) return;
  _adsManager->INTERSTITAL_ADS_WATCHED.Add({this, &InterstitialAnalyticModule::OnInterstitialWatched});
  _adsManager->INTERSTITAL_ADS_CLICK.Add({this, &InterstitialAnalyticModule::OnInterstitialClick});
}

// Has to call the base version too, or the subscriptions made by the base Initialize would stay
// behind.
void InterstitialAnalyticModule::Dispose() {
  BaseAnalyticModule::Dispose();
  if (_adsManager == nullptr) return;
  _adsManager->INTERSTITAL_ADS_WATCHED.Remove({this, &InterstitialAnalyticModule::OnInterstitialWatched});
  _adsManager->INTERSTITAL_ADS_CLICK.Remove({this, &InterstitialAnalyticModule::OnInterstitialClick});
}

void InterstitialAnalyticModule::OnInterstitialWatched(std::string) {
  if (_analyticManager != nullptr) _analyticManager->EventInterstitialAdWatched();
}

void InterstitialAnalyticModule::OnInterstitialClick() {
  if (_analyticManager != nullptr) _analyticManager->EventInterstitialCalledByGame();
}

}  // namespace game
