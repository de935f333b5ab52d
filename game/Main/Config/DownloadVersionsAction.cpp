/*
 * Builds the address of one spreadsheet cell for the base action to request, and parses the reply
 * into _versions. The address carries a key only when one is set.
 */
#include "Main/Config/DownloadVersionsAction.h"

#include <utility>

#include "Main/Config/ParseVersions.h"

namespace game {

DownloadVersionsAction::DownloadVersionsAction(GameConfig* config)
    : DownloadVersionsAction(config, SpreadsheetSettings::FromAppConfig()) {}

DownloadVersionsAction::DownloadVersionsAction(GameConfig* /*config*/, Settings settings)
    : SpreadsheetRequestAction(settings, VersionConfigUrl(settings), "no version check") {}

std::string DownloadVersionsAction::VersionConfigUrl(const Settings& settings) {
  std::string url = settings.baseAddress + "/v4/spreadsheets/" + settings.spreadsheetId + "/values/" +
                    std::string(kVersionsRange);
  if (!settings.apiKey.empty()) url += "?key=" + settings.apiKey;
  return url;
}

void DownloadVersionsAction::OnReply(const std::string& text) {
  // A throw from ParseVersions() comes before the assignment, so _versions then keeps its earlier
  // value.
  _versions = ParseVersions(text);
}

}  // namespace game
