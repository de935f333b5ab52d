#pragma once
// An action that reads the design spreadsheet with one GET to the
// spreadsheet service. The request goes out when the action is constructed.
// Do fails at once when the device has no network connection (no warning)
// or no spreadsheet service is configured (an info line); otherwise the
// reply completes it: OnReply's success, or one warning on the Config
// channel and failure (no answer, an error reply, a reply OnReply rejects by
// throwing). It ends at its first completion; Dispose and the destructor
// cancel the request, so a reply after the end changes nothing.
#include <memory>
#include <string>

#include "Main/Config/SpreadsheetSettings.h"
#include "Main/Core/ActionBase.h"

namespace game {

class WebRequestAwaiter;

class SpreadsheetRequestAction : public ActionBase {
 public:
  ~SpreadsheetRequestAction() override;

  bool IsRequestSent() const { return _webRequest != nullptr; }
  void Dispose() override;

 protected:
  // `url` holds the key: never log it. `what` ends the log line when no
  // service is configured ("no version check").
  SpreadsheetRequestAction(const SpreadsheetSettings& settings, const std::string& url, std::string what);

  bool Do() override;
  // The text of a successful reply; throws to reject it.
  virtual void OnReply(const std::string& text) = 0;

 private:
  void OnCompleted();
  void Finish(bool success);

  std::shared_ptr<WebRequestAwaiter> _webRequest;
  std::string _what;
  bool _finished = false;
};

}  // namespace game
