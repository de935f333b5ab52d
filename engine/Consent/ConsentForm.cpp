/*
 * Marks the form as shown, then hands the callback to ConsentInformation::ShowForm for the answer.
 */
#include "engine/Consent/ConsentForm.h"

#include <utility>

#include "engine/Consent/ConsentInformation.h"

namespace engine {

void ConsentForm::Show(DismissedCallback onDismissed) {
  _shown = true;
  ConsentInformation::ShowForm(std::move(onDismissed));
}

}  // namespace engine
