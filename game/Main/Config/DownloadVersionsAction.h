#pragma once
// The version check: reads the cell "Versions!A1" of the design spreadsheet
// through the spreadsheet service, which names the app versions that must or
// may update and the store page to open. The update-check state runs it at
// every start.
//
//   auto action = std::make_shared<DownloadVersionsAction>(gameConfig);   // sends the request
//   action->SubscribeComplete({this, &GameUpdateState::OnVersions});
//   actionManager->AddAction(action);
//   ... action->Versions().ForceVersion
//
// The request goes out when the action is constructed. Do fails at once
// when the device has no network connection (no warning) or no spreadsheet
// service is configured; otherwise the reply completes it: success with
// Versions filled, or one warning on the Config channel and failure (no
// answer, an error reply, a malformed cell). It ends at its first
// completion; Dispose cancels the request, so a reply after the end changes
// nothing.
//
// Address: SheetsBaseAddress + "/v4/spreadsheets/" + SheetsSpreadsheetId +
// "/values/Versions!A1?key=" + SheetsApiKey (app configuration). The key is
// never logged. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "Main/Config/SpreadsheetRequestAction.h"
#include "Main/Config/SpreadsheetSettings.h"
#include "Main/Config/VersionsInfo.h"

namespace engine {
class HttpClient;
}

namespace game {

class GameConfig;

class DownloadVersionsAction : public SpreadsheetRequestAction {
 public:
  static constexpr std::string_view kVersionsRange = "Versions!A1";

  using Settings = SpreadsheetSettings;

  // Settings from the app configuration.
  explicit DownloadVersionsAction(GameConfig* config);
  DownloadVersionsAction(GameConfig* config, Settings settings);

  // Empty texts until the check succeeds.
  const VersionsInfo& Versions() const { return _versions; }

  // The address of the versions cell (holds the key: never log it).
  static std::string VersionConfigUrl(const Settings& settings);

 protected:
  void OnReply(const std::string& text) override;

 private:
  VersionsInfo _versions;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DownloadVersionsAction, "Game.Config.DownloadVersionsAction")
