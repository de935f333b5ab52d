/*
 * Simulates an ads service from one shared state object: requests change that state at once and
 * post their answers through PostAfter, which later reach the registered listener through Tell.
 * Scripted outcomes are taken from the front of two queues, one entry per load or show, with a
 * fill and a watched ad as the defaults. A show needs an earlier filled load of the same format
 * and unit, and only one show runs at a time. Reset starts a new generation, which cancels the
 * answers still waiting.
 */
#include "engine/Ads/AdsSdk.h"

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/DelayedCall.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace engine {

namespace {

constexpr const char* kNetworkName = "StandInNetwork";

struct LoadScript {
  AdLoadOutcome outcome;
  double delay;
};

struct AdsState {
  std::optional<bool> hasConsent;
  int consentSets = 0;
  std::optional<std::string> consentFailure;
  // Posted calls remember this number and are dropped once it differs, so it must change on each
  // reset.
  int generation = 0;
  IAdsListener* listener = nullptr;
  bool initialized = false;
  std::string sdkKey;
  std::string userId;
  bool personalised = false;
  // Keyed by format and unit together; a missing entry means not ready, the same as false.
  std::map<std::pair<AdFormat, std::string>, bool> ready;
  std::map<AdFormat, int> loads;
  std::deque<LoadScript> loadScript;
  std::deque<AdShowOutcome> showScript;
  bool showing = false;
  // On the Clock::MonotonicSeconds scale; it only feeds the countdown, while the delayed call in
  // ShowAd ends the show.
  double showEnd = 0.0;
  std::unique_ptr<Scene> overlay;
  // Points into the overlay scene, so it is valid only while `overlay` lives.
  Text* overlayText = nullptr;
};

AdsState& S() {
  static AdsState state;
  return state;
}

// Looks the listener up at the moment of the call, so one removed between request and answer, or
// by an earlier callback of the same show, is not called any more.
template <typename F>
void Tell(F&& call) {
  if (S().listener != nullptr) call(*S().listener);
}

// Runs `work` once `delay` seconds have passed, `waiting` on the frames
// before; dropped after a reset.
void PostAfter(double delay, std::function<void()> work, std::function<void()> waiting = {}) {
  const int generation = S().generation;
  DelayedCall::Post(delay, [generation] { return S().generation != generation; }, std::move(work),
                    std::move(waiting));
}

void ShowOverlay() {
  AdsState& s = S();
  s.overlay = std::make_unique<Scene>("Ads");
  GameObject* root = s.overlay->CreateGameObjectWithRect("AdOverlay");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  // The high order is meant to keep the ad above the game's own canvases.
  canvas->SetSortingOrder(32000);
  auto* cover = root->AddComponent<Image>();
  cover->SetColor(Color(0.05f, 0.05f, 0.08f, 1.0f));
  // The full cover takes the taps, so they do not reach the game beneath it.
  cover->SetRaycastTarget(true);
  GameObject* label = s.overlay->CreateGameObjectWithRect("Label", root->GetTransform());
  RectTransform* rect = label->GetRectTransform();
  // Anchors at opposite corners with a zero size delta stretch the label over its whole parent,
  // which centres the text on the screen.
  rect->SetAnchorMin(Vector2(0, 0));
  rect->SetAnchorMax(Vector2(1, 1));
  rect->SetSizeDelta(Vector2(0, 0));
  s.overlayText = label->AddComponent<Text>();
  s.overlayText->SetHorizontalAlignment(TextHorizontalAlign::Center);
  s.overlayText->SetVerticalAlignment(TextVerticalAlign::Middle);
  s.overlayText->SetFontSize(64);
  s.overlayText->SetColor(Color(1, 1, 1, 1));
}

void UpdateOverlay() {
  if (S().overlayText != nullptr) S().overlayText->SetText("Ad " + std::to_string(AdsSdk::ShowSecondsLeft()));
}

void HideOverlay() {
  // Cleared before the scene that owns the text is destroyed, so UpdateOverlay never follows a
  // dangling pointer.
  S().overlayText = nullptr;
  S().overlay.reset();
  S().showing = false;
}

const char* FormatName(AdFormat format) {
  return format == AdFormat::Rewarded ? "REWARDED" : "INTER";
}

}  // namespace

void AdsSdk::SetHasUserConsent(bool hasConsent) {
  AdsState& s = S();
  // Thrown before anything changes: the earlier consent and the count stay as they were.
  if (s.consentFailure) throw std::runtime_error(*s.consentFailure);
  s.hasConsent = hasConsent;
  ++s.consentSets;
}

std::optional<bool> AdsSdk::HasUserConsent() {
  return S().hasConsent;
}

int AdsSdk::ConsentSetCount() {
  return S().consentSets;
}

void AdsSdk::SetListener(IAdsListener* listener) {
  S().listener = listener;
}

void AdsSdk::RemoveListener(IAdsListener* listener) {
  if (S().listener == listener) S().listener = nullptr;
}

void AdsSdk::Initialize(const std::string& sdkKey, const std::string& userId) {
  AdsState& s = S();
  s.sdkKey = sdkKey;
  // Consent is sampled here, and an unset one counts as refused. A later SetHasUserConsent changes
  // neither this flag nor the user id until Initialize runs again.
  s.personalised = s.hasConsent.value_or(false);
  s.userId = s.personalised ? userId : std::string();
  PostAfter(0, [] {
    S().initialized = true;
    Tell([](IAdsListener& l) { l.OnSdkInitialized(); });
  });
}

bool AdsSdk::IsInitialized() {
  return S().initialized;
}

bool AdsSdk::HasSdkKey() {
  return !S().sdkKey.empty();
}

const std::string& AdsSdk::UserId() {
  return S().userId;
}

bool AdsSdk::IsPersonalised() {
  return S().personalised;
}

void AdsSdk::LoadAd(AdFormat format, const std::string& unit) {
  AdsState& s = S();
  // Counts requests, so loads that end without a fill are included.
  ++s.loads[format];
  LoadScript next{AdLoadOutcome::Fill, kLoadSeconds};
  if (!s.loadScript.empty()) {
    next = s.loadScript.front();
    s.loadScript.pop_front();
  }
  // The outcome is fixed at the request, and only the answer waits. A load without a fill leaves
  // the ready flag alone, so an ad filled earlier for this unit can still be shown.
  PostAfter(next.delay, [format, unit, outcome = next.outcome] {
    if (outcome == AdLoadOutcome::Fill) {
      S().ready[{format, unit}] = true;
      Tell([&](IAdsListener& l) { l.OnAdLoaded(format, unit); });
    } else {
      Tell([&](IAdsListener& l) { l.OnAdLoadFailed(format, unit, kNoFillErrorCode); });
    }
  });
}

bool AdsSdk::IsAdReady(AdFormat format, const std::string& unit) {
  auto it = S().ready.find({format, unit});
  return it != S().ready.end() && it->second;
}

void AdsSdk::ShowAd(AdFormat format, const std::string& unit, const std::string& placement) {
  AdsState& s = S();
  AdShowOutcome outcome = AdShowOutcome::Watched;
  // The scripted outcome is used up even when the show is then refused because no ad is ready or
  // another one is showing.
  if (!s.showScript.empty()) {
    outcome = s.showScript.front();
    s.showScript.pop_front();
  }
  // A refused show returns before the ready flag is cleared, so an ad that was ready stays ready
  // for another try.
  if (!IsAdReady(format, unit) || s.showing || outcome == AdShowOutcome::FailedToShow) {
    PostAfter(0, [format, unit, placement] {
      Tell([&](IAdsListener& l) { l.OnAdDisplayFailed(format, unit, placement); });
    });
    return;
  }
  // One fill serves one show; the unit must be loaded again before the next.
  s.ready[{format, unit}] = false;
  s.showing = true;
  s.showEnd = Clock::MonotonicSeconds() + kShowSeconds;
  ShowOverlay();
  UpdateOverlay();
  // Every show that starts also reports a click, whatever its outcome.
  PostAfter(0, [format, unit] { Tell([&](IAdsListener& l) { l.OnAdClicked(format, unit); }); });
  PostAfter(
      kShowSeconds,
      [format, unit, placement, outcome] {
        // Taken down before the listener hears anything, so a callback already sees IsShowing()
        // false and may start another show.
        HideOverlay();
        // The screen is freed all the same; only the closing callbacks are left out.
        if (outcome == AdShowOutcome::NeverReports) return;
        const AdInfo info{unit, placement, kNetworkName, FormatName(format),
                          format == AdFormat::Rewarded ? 0.012 : 0.006};
        // Revenue is reported for skipped ads too, while the reward needs a rewarded ad watched to
        // its end. The hidden report comes last, so by then the listener knows whether a reward
        // was earned.
        Tell([&](IAdsListener& l) { l.OnAdRevenuePaid(format, info); });
        if (format == AdFormat::Rewarded && outcome == AdShowOutcome::Watched)
          Tell([&](IAdsListener& l) { l.OnAdReceivedReward(unit, placement); });
        Tell([&](IAdsListener& l) { l.OnAdHidden(format, unit, placement); });
      },
      UpdateOverlay);
}

void AdsSdk::OpenMediationDebugger() {
  Console::Log("AdsSdk: the stand-in ads have no mediation debugger; units loaded: " +
               std::to_string(S().loads[AdFormat::Rewarded] + S().loads[AdFormat::Interstitial]));
}

void AdsSdk::SetConsentFailure(std::optional<std::string> message) {
  S().consentFailure = std::move(message);
}

void AdsSdk::ScriptNextLoad(AdLoadOutcome outcome, double delaySeconds) {
  S().loadScript.push_back({outcome, delaySeconds});
}

void AdsSdk::ScriptNextShow(AdShowOutcome outcome) {
  S().showScript.push_back(outcome);
}

bool AdsSdk::IsShowing() {
  return S().showing;
}

int AdsSdk::ShowSecondsLeft() {
  if (!S().showing) return 0;
  // Rounds up, so 4.2 s left shows 5 and the count reaches 0 only at the end. The tiny subtraction
  // absorbs floating-point residue: 3.0000000001 gives 3, not 4.
  return std::max(0, static_cast<int>(std::ceil(S().showEnd - Clock::MonotonicSeconds() - 1e-9)));
}

int AdsSdk::LoadCount(AdFormat format) {
  return S().loads[format];
}

void AdsSdk::Reset() {
  // The next number is saved across the wipe, which would otherwise put the counter back to 0 and
  // let old posted calls match again. Going from 0 to 1, a call posted under 0 is dropped.
  const int generation = S().generation + 1;
  HideOverlay();
  // Also forgets the listener, the consent and both scripts, so callers must register again.
  S() = AdsState();
  S().generation = generation;
}

}  // namespace engine
