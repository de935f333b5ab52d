#pragma once
// A consent form handed over by the consent service once loaded. Show puts it
// on screen; the callback hears the player's answer (or a failure), on the
// main thread.
#include <functional>
#include <optional>

#include "engine/Consent/ConsentError.h"

namespace engine {

class ConsentForm {
 public:
  using DismissedCallback = std::function<void(std::optional<ConsentError> error)>;

  void Show(DismissedCallback onDismissed);
  bool IsShown() const { return _shown; }

 private:
  bool _shown = false;
};

}  // namespace engine
