/*
 * Keeps the one dialog of the process in a static record and plays the player's part. ShowSubmit
 * stores the texts and the callback and by default goes straight on to Close(false), so the
 * callback runs before ShowSubmit returns. With answering at once switched off, the dialog stays
 * up until Close or Dismiss; the texts and the count stay readable afterwards.
 */
#include "engine/Device/NativeDialog.h"

#include <utility>

namespace engine {

namespace {

struct DialogState {
  bool answerAtOnce = true;
  bool showing = false;
  int shown = 0;
  std::string title;
  std::string message;
  std::string decide;
  std::string cancel;
  std::string close;
  NativeDialog::DismissCallback onDismiss;
};

DialogState& S() {
  static DialogState state;
  return state;
}

}  // namespace

void NativeDialog::SetLabels(std::string decide, std::string cancel, std::string close) {
  DialogState& s = S();
  s.decide = std::move(decide);
  s.cancel = std::move(cancel);
  s.close = std::move(close);
}

void NativeDialog::ShowSubmit(std::string title, std::string message, DismissCallback onDismiss) {
  DialogState& s = S();
  s.title = std::move(title);
  s.message = std::move(message);
  s.onDismiss = std::move(onDismiss);
  s.showing = true;
  ++s.shown;
  // Comes last because Close does nothing unless showing is set, and takes the callback from the
  // record.
  if (s.answerAtOnce) Close(false);
}

void NativeDialog::Dismiss() {
  DialogState& s = S();
  s.showing = false;
  s.onDismiss = nullptr;
}

void NativeDialog::SetAnswerAtOnce(bool atOnce) {
  S().answerAtOnce = atOnce;
}

void NativeDialog::Close(bool submitted) {
  DialogState& s = S();
  if (!s.showing) return;
  s.showing = false;
  // Taken out and cleared before the call, so a callback that shows the next dialog does not get
  // its new callback wiped. The explicit null is there because a moved-from std::function has an
  // unspecified state.
  DismissCallback callback = std::move(s.onDismiss);
  s.onDismiss = nullptr;
  if (callback) callback(submitted);
}

bool NativeDialog::IsShowing() {
  return S().showing;
}
int NativeDialog::ShownCount() {
  return S().shown;
}
const std::string& NativeDialog::Title() {
  return S().title;
}
const std::string& NativeDialog::Message() {
  return S().message;
}
const std::string& NativeDialog::DecideLabel() {
  return S().decide;
}
const std::string& NativeDialog::CancelLabel() {
  return S().cancel;
}
const std::string& NativeDialog::CloseLabel() {
  return S().close;
}

void NativeDialog::Reset() {
  S() = DialogState();
}

}  // namespace engine
