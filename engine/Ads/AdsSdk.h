#pragma once
// The ads mediation service. There is no ads service on this machine: this
// stand-in loads and shows ads of its own. It answers on the main-thread
// queue, never inside the call: a start on the next frame, a load filled
// 1 s after it was asked for, and a show that covers the screen (an "Ad"
// panel counting its seconds down, swallowing every tap) for 5 s, then pays
// a rewarded ad and reports it hidden. Tests script other answers (no fill,
// skipped, failed to show, never reporting).
//
// It also keeps the user's consent to personalised ads, which the consent
// steps set. Without consent the service gets no user id and serves only
// non-personalised ads. The SDK key is kept, never logged.
//
//   engine::AdsSdk::SetListener(this);
//   engine::AdsSdk::Initialize(key, userId);            // OnSdkInitialized next frame
//   engine::AdsSdk::LoadAd(AdFormat::Rewarded, unit);   // OnAdLoaded 1 s later
//   if (engine::AdsSdk::IsAdReady(AdFormat::Rewarded, unit)) engine::AdsSdk::ShowAd(..., unit, "more_coins");
//
// Main thread only.
#include <optional>
#include <string>

#include "engine/Ads/AdFormat.h"
#include "engine/Ads/AdLoadOutcome.h"
#include "engine/Ads/AdShowOutcome.h"
#include "engine/Ads/IAdsListener.h"

namespace engine {

class AdsSdk {
 public:
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kShowSeconds = 5.0;
  static constexpr int kNoFillErrorCode = 204;

  // Throws std::runtime_error with the scripted failure, if any.
  static void SetHasUserConsent(bool hasConsent);
  // Absent until first set.
  static std::optional<bool> HasUserConsent();
  static int ConsentSetCount();

  static void SetListener(IAdsListener* listener);
  static void RemoveListener(IAdsListener* listener);
  // userId is dropped unless the user consented; the answer comes next frame.
  static void Initialize(const std::string& sdkKey, const std::string& userId);
  static bool IsInitialized();
  static bool HasSdkKey();
  // The user id the service was started with (empty without consent).
  static const std::string& UserId();
  static bool IsPersonalised();
  static void LoadAd(AdFormat format, const std::string& unit);
  static bool IsAdReady(AdFormat format, const std::string& unit);
  static void ShowAd(AdFormat format, const std::string& unit, const std::string& placement);
  // One log line: the stand-in has no mediation debugger to open.
  static void OpenMediationDebugger();

  // --- The stand-in's controls ---
  // Every SetHasUserConsent fails with this message while it is set.
  static void SetConsentFailure(std::optional<std::string> message);
  // The answers to the next loads and shows, in order (then the defaults).
  static void ScriptNextLoad(AdLoadOutcome outcome, double delaySeconds = kLoadSeconds);
  static void ScriptNextShow(AdShowOutcome outcome);
  // A show covers the screen; seconds left of it (0 when none).
  static bool IsShowing();
  static int ShowSecondsLeft();
  static int LoadCount(AdFormat format);
  static void Reset();
};

}  // namespace engine
