/*
 * Answers consent requests from a script held in one shared state object. Update, LoadConsentForm
 * and ShowForm each count the call and wrap their answer in a closure, which Respond runs at once
 * or queues; Answer later releases the queued closures, oldest first. A closure reads the script
 * when it runs, not when it was made, so a SetScript call in between changes a held answer.
 */
#include "engine/Consent/ConsentInformation.h"

#include <deque>
#include <utility>

namespace engine {

namespace {

struct ConsentState {
  ConsentScript script;
  ConsentStatus status = ConsentStatus::Unknown;
  bool formAvailable = false;
  std::deque<std::function<void()>> held;
  int updates = 0;
  int loads = 0;
  int shows = 0;
  ConsentRequestParameters lastParameters;
};

ConsentState& S() {
  static ConsentState state;
  return state;
}

// Runs the answer now, or keeps it for Answer.
void Respond(bool hold, std::function<void()> answer) {
  if (hold) {
    S().held.push_back(std::move(answer));
  } else {
    answer();
  }
}

}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& parameters, UpdateCallback onUpdated) {
  ConsentState& s = S();
  ++s.updates;
  s.lastParameters = parameters;
  Respond(s.script.holdUpdate, [callback = std::move(onUpdated)] {
    ConsentState& state = S();
    // A scripted error leaves the status and the form's availability as they were before the
    // request.
    if (!state.script.updateError) {
      state.formAvailable = state.script.formAvailable;
      state.status = state.script.statusAfterUpdate;
    }
    if (callback) callback(state.script.updateError);
  });
}

bool ConsentInformation::IsConsentFormAvailable() {
  return S().formAvailable;
}

ConsentStatus ConsentInformation::Status() {
  return S().status;
}

void ConsentInformation::LoadConsentForm(LoadCallback onLoaded) {
  ConsentState& s = S();
  ++s.loads;
  Respond(s.script.holdLoad, [callback = std::move(onLoaded)] {
    const ConsentScript& script = S().script;
    // The callback gets either a form or an error: with a scripted load error the form is null.
    std::shared_ptr<ConsentForm> form = script.loadError ? nullptr : std::make_shared<ConsentForm>();
    if (callback) callback(form, script.loadError);
  });
}

void ConsentInformation::ShowForm(ConsentForm::DismissedCallback onDismissed) {
  ConsentState& s = S();
  ++s.shows;
  Respond(s.script.holdShow, [callback = std::move(onDismissed)] {
    ConsentState& state = S();
    if (!state.script.showError) state.status = state.script.statusAfterShow;
    if (callback) callback(state.script.showError);
  });
}

void ConsentInformation::SetScript(const ConsentScript& script) {
  S().script = script;
}

const ConsentScript& ConsentInformation::Script() {
  return S().script;
}

bool ConsentInformation::Answer() {
  ConsentState& s = S();
  if (s.held.empty()) return false;
  // Taken off the queue before it runs, because the callback may itself call Answer or Reset,
  // which would otherwise run this closure again or destroy it while it executes.
  std::function<void()> answer = std::move(s.held.front());
  s.held.pop_front();
  answer();
  return true;
}

size_t ConsentInformation::HeldCount() {
  return S().held.size();
}

int ConsentInformation::UpdateCount() {
  return S().updates;
}

int ConsentInformation::LoadCount() {
  return S().loads;
}

int ConsentInformation::ShowCount() {
  return S().shows;
}

ConsentRequestParameters ConsentInformation::LastParameters() {
  return S().lastParameters;
}

void ConsentInformation::Reset() {
  // Held closures are destroyed without being run, so their callbacks hear nothing.
  S() = ConsentState();
}

}  // namespace engine
