#pragma once
// The consent-management service, as the game sees it: an update of the
// consent information, whether a form is available, loading it, and the
// consent status. There is no such service on this machine: this stand-in
// answers from a script (ConsentScript), at once by default, and records
// what was asked so tests can see it. Callbacks run on the main thread,
// inside the call when answered at once, else inside Answer.
//
//   engine::ConsentInformation::SetScript(engine::ConsentScript::Silent());  // never answers
//   engine::ConsentInformation::Update({}, [](auto error) { ... });
//
// Main thread only.
#include <functional>
#include <memory>
#include <optional>

#include "engine/Consent/ConsentError.h"
#include "engine/Consent/ConsentForm.h"
#include "engine/Consent/ConsentRequestParameters.h"
#include "engine/Consent/ConsentScript.h"
#include "engine/Consent/ConsentStatus.h"

namespace engine {

class ConsentInformation {
 public:
  using UpdateCallback = std::function<void(std::optional<ConsentError> error)>;
  using LoadCallback =
      std::function<void(std::shared_ptr<ConsentForm> form, std::optional<ConsentError> error)>;

  static void Update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated);
  static bool IsConsentFormAvailable();
  static ConsentStatus Status();
  static void LoadConsentForm(LoadCallback onLoaded);

  // --- The stand-in's controls ---
  static void SetScript(const ConsentScript& script);
  static const ConsentScript& Script();
  // Releases the oldest held callback; false when none is held.
  static bool Answer();
  static size_t HeldCount();
  static int UpdateCount();
  static int LoadCount();
  static int ShowCount();
  // The parameters of the last update request.
  static ConsentRequestParameters LastParameters();
  // Back to the default script, nothing held, nothing counted.
  static void Reset();

 private:
  friend class ConsentForm;
  static void ShowForm(ConsentForm::DismissedCallback onDismissed);
};

}  // namespace engine
