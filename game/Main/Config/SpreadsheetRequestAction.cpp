/*
 * Runs one web request that starts in the constructor, while its result counts only once the
 * action has been started. The reply may come before or after Do, and both paths meet in
 * OnCompleted. Each ending goes through Finish, which reports a single result.
 */
#include "Main/Config/SpreadsheetRequestAction.h"

#include <exception>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Utils/WebRequestAwaiter.h"
#include "engine/Device/Device.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Net/HttpResponse.h"

namespace game {

SpreadsheetRequestAction::SpreadsheetRequestAction(const SpreadsheetSettings& settings,
                                                   const std::string& url, std::string what)
    : _what(std::move(what)) {
  // _webRequest stays null here, which is what Do tests for.
  if (settings.baseAddress.empty() || settings.spreadsheetId.empty()) return;  // Do fails at once
  _webRequest = WebRequestAwaiter::Send(settings.client, engine::HttpRequest::Get(url));
  // Cancelled by Dispose and by the destructor, so `this` outlives the reply.
  _webRequest->OnCompleted([this] { OnCompleted(); });
}

SpreadsheetRequestAction::~SpreadsheetRequestAction() {
  if (_webRequest) _webRequest->Cancel();
}

bool SpreadsheetRequestAction::Do() {
  // Tested first, so a device that is offline gets no log line even when no service is configured.
  // Finish also cancels a request already sent.
  if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable) {
    Finish(false);
    return false;
  }
  if (!_webRequest) {
    Log::Info(Channel::Config, "No spreadsheet service in the app configuration: " + _what);
    Finish(false);
    return false;
  }
  // An earlier OnCompleted call returned without effect because the action had not started, so the
  // waiting reply is picked up here.
  if (_webRequest->IsCompleted()) OnCompleted();  // answered before Do
  return false;
}

void SpreadsheetRequestAction::OnCompleted() {
  if (_finished || !IsDid()) return;  // not started yet (Do reads it) or already ended
  const engine::HttpResponse& response = _webRequest->Response();
  if (!response.Ok()) {
    Log::Warning(Channel::Config, response.Describe());
    Finish(false);
    return;
  }
  try {
    OnReply(response.Text());
  } catch (const std::exception& e) {
    Log::Warning(Channel::Config, e.what());
    Finish(false);
    return;
  }
  // Outside the try block, so an exception thrown while completing is not mistaken for a rejected
  // reply.
  Finish(true);
}

void SpreadsheetRequestAction::Finish(bool success) {
  if (_finished) return;
  // Set before Cancel and Complete, so a call that comes back in from either of them ends at the
  // check above.
  _finished = true;
  if (_webRequest) _webRequest->Cancel();
  Complete(success);
}

void SpreadsheetRequestAction::Dispose() {
  if (_webRequest) _webRequest->Cancel();
  ActionBase::Dispose();
}

}  // namespace game
