#pragma once
// The ads mediation service, as far as the game uses it so far: the user's
// consent to personalised ads. There is no ads service on this machine: the
// stand-in keeps the flag and counts the calls. A test can make the next
// calls fail, as a service that is not ready would.
//
// Main thread only.
#include <optional>
#include <string>

namespace engine {

class AdsSdk {
 public:
  // Throws std::runtime_error with the scripted failure, if any.
  static void SetHasUserConsent(bool hasConsent);
  // Absent until first set.
  static std::optional<bool> HasUserConsent();
  static int ConsentSetCount();

  // --- The stand-in's controls ---
  // Every SetHasUserConsent fails with this message while it is set.
  static void SetConsentFailure(std::optional<std::string> message);
  static void Reset();
};

}  // namespace engine
