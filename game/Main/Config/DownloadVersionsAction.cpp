#include "Main/Config/DownloadVersionsAction.h"

#include <exception>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Config/ParseVersions.h"
#include "Main/Core/Channel.h"
#include "Main/Utils/WebRequestAwaiter.h"
#include "engine/Device/Device.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Net/HttpResponse.h"

namespace game {

DownloadVersionsAction::DownloadVersionsAction(GameConfig* config)
    : DownloadVersionsAction(config, SpreadsheetSettings::FromAppConfig()) {}

DownloadVersionsAction::DownloadVersionsAction(GameConfig* config, Settings settings)
    : _config(config), _settings(std::move(settings)) {
  if (_settings.baseAddress.empty() || _settings.spreadsheetId.empty()) return;  // Do fails at once
  _webRequest =
      WebRequestAwaiter::Send(_settings.client, engine::HttpRequest::Get(VersionConfigUrl(_settings)));
  // The request is cancelled by Dispose and by the destructor, so `this`
  // outlives the reply.
  _webRequest->OnCompleted([this] { OnCompleted(); });
}

DownloadVersionsAction::~DownloadVersionsAction() {
  if (_webRequest) _webRequest->Cancel();
}

std::string DownloadVersionsAction::VersionConfigUrl(const Settings& settings) {
  std::string url = settings.baseAddress + "/v4/spreadsheets/" + settings.spreadsheetId + "/values/" +
                    std::string(kVersionsRange);
  if (!settings.apiKey.empty()) url += "?key=" + settings.apiKey;
  return url;
}

bool DownloadVersionsAction::Do() {
  if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable) {
    Finish(false);
    return false;
  }
  if (!_webRequest) {
    Log::Info(Channel::Config, "No spreadsheet service in the app configuration: no version check");
    Finish(false);
    return false;
  }
  if (_webRequest->IsCompleted()) OnCompleted();  // answered before Do
  return false;
}

void DownloadVersionsAction::OnCompleted() {
  if (_finished || !IsDid()) return;  // not started yet (Do reads it) or already ended
  const engine::HttpResponse& response = _webRequest->Response();
  if (!response.Ok()) {
    Log::Warning(Channel::Config, response.Describe());
    Finish(false);
    return;
  }
  try {
    _versions = ParseVersions(response.Text());
  } catch (const std::exception& e) {
    _versions = VersionsInfo();
    Log::Warning(Channel::Config, e.what());
    Finish(false);
    return;
  }
  Finish(true);
}

void DownloadVersionsAction::Finish(bool success) {
  if (_finished) return;
  _finished = true;
  if (_webRequest) _webRequest->Cancel();
  Complete(success);
}

void DownloadVersionsAction::Dispose() {
  if (_webRequest) _webRequest->Cancel();
  ActionBase::Dispose();
}

}  // namespace game
