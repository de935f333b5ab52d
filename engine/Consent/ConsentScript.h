#pragma once
// How the consent stand-in answers (ConsentInformation::SetScript). The
// default answers every request at once: no error, no form, consent not
// required. A held step keeps its callback until ConsentInformation::Answer
// releases it; silent holds the update for ever.
#include <optional>

#include "engine/Consent/ConsentError.h"
#include "engine/Consent/ConsentStatus.h"

namespace engine {

struct ConsentScript {
  // The update request.
  bool holdUpdate = false;
  std::optional<ConsentError> updateError;
  // Whether a form is available after a successful update, and the status
  // then.
  bool formAvailable = false;
  ConsentStatus statusAfterUpdate = ConsentStatus::NotRequired;
  // Loading the form.
  bool holdLoad = false;
  std::optional<ConsentError> loadError;
  // Showing the form: the player's answer and the status it leaves.
  bool holdShow = false;
  std::optional<ConsentError> showError;
  ConsentStatus statusAfterShow = ConsentStatus::Obtained;

  static ConsentScript Silent() {
    ConsentScript script;
    script.holdUpdate = true;
    return script;
  }
};

}  // namespace engine
