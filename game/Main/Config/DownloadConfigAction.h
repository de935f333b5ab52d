#pragma once
// Developer builds only (PD_DEVELOPMENT_BUILD): reads all four configuration
// parts straight from the design spreadsheet in one batch request of the
// spreadsheet service, instead of the release archives, and loads them into
// GameConfig. No state of the game flow creates it.
//
//   auto action = std::make_shared<DownloadConfigAction>(gameConfig);   // sends the request
//   actionManager->AddAction(action);
//
// The address lists every range of the four parts (ConfigRanges), in the
// order Internal, GeneralData, Ads, DDA; the reply's "valueRanges" are cut
// back into the four parts by those list lengths, each made into a reply of
// its own (JsonInternal...), and loaded in that order. The results of the
// loads are not used. A failed request, an error reply or a reply with too
// few ranges logs one warning on the Config channel and completes with
// failure; no connection or no service configured fails at once. Dispose
// cancels the request.
//
// Address: SheetsBaseAddress + "/v4/spreadsheets/" + SheetsSpreadsheetId +
// "/values:batchGet?key=" + SheetsApiKey + "&ranges=..." (the key is never
// logged). Main thread only.
#ifdef PD_DEVELOPMENT_BUILD

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Main/Config/IDownloadConfigAction.h"
#include "Main/Config/RemoteConfig.h"
#include "Main/Config/SpreadsheetRequestAction.h"
#include "Main/Config/SpreadsheetSettings.h"

namespace engine {
class HttpClient;
}

namespace game {

class GameConfig;

class DownloadConfigAction : public SpreadsheetRequestAction, public IDownloadConfigAction {
 public:
  using Settings = SpreadsheetSettings;

  // Settings from the app configuration.
  explicit DownloadConfigAction(GameConfig* config);
  DownloadConfigAction(GameConfig* config, Settings settings);

  void SubscribeComplete(const Callback<bool>& callback) override { ActionBase::SubscribeComplete(callback); }
  void UnsubscribeComplete(const Callback<bool>& callback) override {
    ActionBase::UnsubscribeComplete(callback);
  }
  const std::string& JsonGeneralData() const override { return _jsonGeneralData; }
  const std::string& JsonAds() const override { return _jsonAds; }
  const std::string& JsonInternal() const override { return _jsonInternal; }
  const std::string& JsonDDA() const override { return _jsonDDA; }

  // The parts in the order of the batch.
  static const std::array<RemoteConfig, 4>& RequestOrder();
  // The batch address (holds the key: never log it).
  static std::string ConfigUrl(const Settings& settings);

 protected:
  void OnReply(const std::string& text) override;

 private:
  std::string& TextOf(RemoteConfig part);

  GameConfig* _config;
  std::string _jsonGeneralData;
  std::string _jsonAds;
  std::string _jsonInternal;
  std::string _jsonDDA;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DownloadConfigAction, "Game.Config.DownloadConfigAction")

#endif  // PD_DEVELOPMENT_BUILD
