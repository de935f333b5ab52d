#pragma once
// The platform's native dialog: button labels, a submit dialog with a title,
// a rich-text message and a dismissal callback, and dismissing it from code.
// There is no native dialog here: the stand-in answers "dismissed" (the
// callback with false) at once by default; a test can hold the dialog on
// screen and answer it itself (Close). What was shown is kept for tests.
//
//   engine::NativeDialog::SetLabels("", "", "Continue");
//   engine::NativeDialog::ShowSubmit(title, message, [this](bool submitted) { ... });
//
// Main thread only.
#include <functional>
#include <string>

namespace engine {

class NativeDialog {
 public:
  using DismissCallback = std::function<void(bool submitted)>;

  static void SetLabels(std::string decide, std::string cancel, std::string close);
  // Replaces a dialog that is still up (its callback is dropped).
  static void ShowSubmit(std::string title, std::string message, DismissCallback onDismiss);
  // Takes the dialog off the screen without calling its callback.
  static void Dismiss();

  // --- The stand-in's controls ---
  // False: a shown dialog stays up until Close or Dismiss.
  static void SetAnswerAtOnce(bool atOnce);
  // The player's answer to a held dialog: takes it down, then calls its
  // callback. Nothing when no dialog is up.
  static void Close(bool submitted);
  static bool IsShowing();
  static int ShownCount();
  static const std::string& Title();
  static const std::string& Message();
  static const std::string& DecideLabel();
  static const std::string& CancelLabel();
  static const std::string& CloseLabel();
  static void Reset();
};

}  // namespace engine
