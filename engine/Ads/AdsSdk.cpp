#include "engine/Ads/AdsSdk.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

struct AdsState {
  std::optional<bool> hasConsent;
  int consentSets = 0;
  std::optional<std::string> consentFailure;
};

AdsState& S() {
  static AdsState state;
  return state;
}

}  // namespace

void AdsSdk::SetHasUserConsent(bool hasConsent) {
  AdsState& s = S();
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

void AdsSdk::SetConsentFailure(std::optional<std::string> message) {
  S().consentFailure = std::move(message);
}

void AdsSdk::Reset() {
  S() = AdsState();
}

}  // namespace engine
