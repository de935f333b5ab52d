#include "Main/Config/DownloadConfigAction.h"

#ifdef PD_DEVELOPMENT_BUILD

#include <exception>
#include <stdexcept>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Config/ConfigRanges.h"
#include "Main/Config/ExcelRequestData.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Utils/WebRequestAwaiter.h"
#include "engine/Device/Device.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Net/HttpResponse.h"

namespace game {

DownloadConfigAction::DownloadConfigAction(GameConfig* config)
    : DownloadConfigAction(config, SpreadsheetSettings::FromAppConfig()) {}

DownloadConfigAction::DownloadConfigAction(GameConfig* config, Settings settings)
    : _config(config), _settings(std::move(settings)) {
  if (_settings.baseAddress.empty() || _settings.spreadsheetId.empty()) return;  // Do fails at once
  _webRequest = WebRequestAwaiter::Send(_settings.client, engine::HttpRequest::Get(ConfigUrl(_settings)));
  // Cancelled by Dispose and by the destructor, so `this` outlives the reply.
  _webRequest->OnCompleted([this] { OnCompleted(); });
}

DownloadConfigAction::~DownloadConfigAction() {
  if (_webRequest) _webRequest->Cancel();
}

const std::array<RemoteConfig, 4>& DownloadConfigAction::RequestOrder() {
  static const std::array<RemoteConfig, 4> order = {RemoteConfig::Internal, RemoteConfig::GeneralData,
                                                    RemoteConfig::Ads, RemoteConfig::DDA};
  return order;
}

std::string DownloadConfigAction::ConfigUrl(const Settings& settings) {
  std::string url = settings.baseAddress + "/v4/spreadsheets/" + settings.spreadsheetId + "/values:batchGet";
  char separator = '?';
  if (!settings.apiKey.empty()) {
    url += "?key=" + settings.apiKey;
    separator = '&';
  }
  for (RemoteConfig part : RequestOrder()) {
    for (const std::string& range : ConfigRanges::Of(part)) {
      url += separator;
      url += "ranges=" + range;
      separator = '&';
    }
  }
  return url;
}

bool DownloadConfigAction::Do() {
  if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable) {
    Finish(false);
    return false;
  }
  if (!_webRequest) {
    Log::Info(Channel::Config, "No spreadsheet service in the app configuration: no configuration download");
    Finish(false);
    return false;
  }
  if (_webRequest->IsCompleted()) OnCompleted();
  return false;
}

std::string& DownloadConfigAction::TextOf(RemoteConfig part) {
  switch (part) {
    case RemoteConfig::Internal:
      return _jsonInternal;
    case RemoteConfig::GeneralData:
      return _jsonGeneralData;
    case RemoteConfig::Ads:
      return _jsonAds;
    case RemoteConfig::DDA:
      break;
  }
  return _jsonDDA;
}

void DownloadConfigAction::OnCompleted() {
  if (_finished || !IsDid()) return;
  const engine::HttpResponse& response = _webRequest->Response();
  if (!response.Ok()) {
    Log::Warning(Channel::Config, response.Describe());
    Finish(false);
    return;
  }
  try {
    ExcelRequestData reply = ExcelRequestData::Parse(response.Text());
    size_t expected = 0;
    for (RemoteConfig part : RequestOrder()) expected += ConfigRanges::Of(part).size();
    if (reply.valueRanges.size() < expected) {
      throw std::runtime_error("the batch reply holds " + std::to_string(reply.valueRanges.size()) +
                               " ranges of " + std::to_string(expected));
    }
    size_t next = 0;
    for (RemoteConfig part : RequestOrder()) {
      ExcelRequestData slice;
      const size_t count = ConfigRanges::Of(part).size();
      slice.valueRanges.assign(reply.valueRanges.begin() + static_cast<std::ptrdiff_t>(next),
                               reply.valueRanges.begin() + static_cast<std::ptrdiff_t>(next + count));
      next += count;
      TextOf(part) = slice.ToJson();
    }
    if (_config == nullptr) throw std::runtime_error("DownloadConfigAction has no configuration to fill");
    for (RemoteConfig part : RequestOrder()) _config->LoadOnline(part, TextOf(part));
  } catch (const std::exception& e) {
    Log::Warning(Channel::Config, e.what());
    Finish(false);
    return;
  }
  Finish(true);
}

void DownloadConfigAction::Finish(bool success) {
  if (_finished) return;
  _finished = true;
  if (_webRequest) _webRequest->Cancel();
  Complete(success);
}

void DownloadConfigAction::Dispose() {
  if (_webRequest) _webRequest->Cancel();
  ActionBase::Dispose();
}

}  // namespace game

#endif  // PD_DEVELOPMENT_BUILD
