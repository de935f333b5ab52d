/*
 * Joins the ranges of all four configuration parts into one batch address, which the constructor
 * hands to the base action, and later cuts the single reply back into parts. Both steps walk
 * RequestOrder() and ConfigRanges in the same sequence, since a range is recognised by its
 * position and not by its name. All four texts are stored before the first one is loaded.
 */
#include "Main/Config/DownloadConfigAction.h"

#ifdef PD_DEVELOPMENT_BUILD

#include <stdexcept>
#include <utility>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/ExcelRequestData.h"
#include "Main/Config/GameConfig.h"

namespace game {

DownloadConfigAction::DownloadConfigAction(GameConfig* config)
    : DownloadConfigAction(config, SpreadsheetSettings::FromAppConfig()) {}

DownloadConfigAction::DownloadConfigAction(GameConfig* config, Settings settings)
    : SpreadsheetRequestAction(settings, ConfigUrl(settings), "no configuration download"), _config(config) {}

// Internal stands before GeneralData because the level sheets of the general part read its
// customers.
const std::array<RemoteConfig, 4>& DownloadConfigAction::RequestOrder() {
  static const std::array<RemoteConfig, 4> order = {RemoteConfig::Internal, RemoteConfig::GeneralData,
                                                    RemoteConfig::Ads, RemoteConfig::DDA};
  return order;
}

std::string DownloadConfigAction::ConfigUrl(const Settings& settings) {
  std::string url = settings.baseAddress + "/v4/spreadsheets/" + settings.spreadsheetId + "/values:batchGet";
  char separator = '?';
  // With key K and ranges a and b the query is ?key=K&ranges=a&ranges=b; without a key the first
  // range takes the '?'.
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

void DownloadConfigAction::OnReply(const std::string& text) {
  ExcelRequestData reply = ExcelRequestData::Parse(text);
  size_t expected = 0;
  for (RemoteConfig part : RequestOrder()) expected += ConfigRanges::Of(part).size();
  if (reply.valueRanges.size() < expected) {
    throw std::runtime_error("the batch reply holds " + std::to_string(reply.valueRanges.size()) +
                             " ranges of " + std::to_string(expected));
  }
  // With list lengths 2 and 3, next goes 0, 2, 5, so the parts take ranges 0-1 and 2-4. The size
  // check above keeps the iterators inside the reply; surplus ranges at the end are not read.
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
}

}  // namespace game

#endif  // PD_DEVELOPMENT_BUILD
