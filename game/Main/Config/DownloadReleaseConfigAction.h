#pragma once
// Fetches the release configuration at start-up. Internal always comes from
// the shipped copy; GeneralData and Ads come as zip archives from the cloud
// folder named by the remote-config value of this app version ("v_1_0_12"),
// DDA from the folder named by "all_versions_dda". Each archive's first entry
// is the part's reply text, handed to GameConfig::LoadOnline as it arrives.
//
//   auto action = std::make_shared<DownloadReleaseConfigAction>(gameConfig);
//   action->SubscribeComplete({this, &GameAuthorizationState::OnDownloaded});
//   actionManager->AddAction(action);   // injects RemoteConfigManager, runs Do
//
// COMPLETE(true) once every part is loaded and the parameter table passed
// its check; COMPLETE(false), once, at the first download that fails, the
// first part that does not load (no entry, an empty text, a parse failure)
// or a failed parameter check - the start-up then goes to its error state
// and plays on the shipped configuration. Replies that arrive after the end
// are ignored and the other requests are cancelled.
//
// With no folder for this version (or no storage host) the shipped copies of
// all four parts are loaded and the action succeeds at once; with no
// difficulty folder the shipped "dda" is loaded and the two others are still
// downloaded. A folder value that is not a plain folder name (letters,
// digits, ".", "_", "-", never "..") counts as no folder, with a warning.
//
// Each part that loads logs "Downloaded <file> from <folder>/<file>.zip" (no
// address: it names no host).
//
// Addresses: "https://" + StorageHost + "/" + StorageBucket +
// "/jsons/{folder}/{file}.zip" (app configuration). Main thread only.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "Main/Config/IDownloadConfigAction.h"
#include "Main/Config/RemoteConfig.h"
#include "Main/Core/ActionBase.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/RemoteConfigManager/RemoteConfigManager.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

namespace game {

class GameConfig;
class WebRequestAwaiter;

class DownloadReleaseConfigAction : public ActionBase, public IDownloadConfigAction {
 public:
  static constexpr std::string_view kGeneralData = "generaldata";
  static constexpr std::string_view kAdsData = "adsdata";
  static constexpr std::string_view kDDAData = "dda";
  static constexpr std::string_view kDDAConfigName = "all_versions_dda";
  // After the storage base address and the bucket: {0} folder, {1} file.
  static constexpr std::string_view kCloudConfigPath = "/jsons/{0}/{1}.zip";

  struct Settings {
    engine::HttpClient* client = nullptr;  // null: the shared client
    std::string storageBaseAddress;        // "https://host[:port]"; empty: no downloads
    std::string bucket = "pantry-dash";
    std::string appVersion;  // "1.0.12"
    size_t maxEntryBytes = 64u * 1024u * 1024u;
  };

  // Settings from the app configuration and the device's app version.
  explicit DownloadReleaseConfigAction(GameConfig* config);
  DownloadReleaseConfigAction(GameConfig* config, Settings settings);
  ~DownloadReleaseConfigAction() override;

  void SubscribeComplete(const Callback<bool>& callback) override { ActionBase::SubscribeComplete(callback); }
  void UnsubscribeComplete(const Callback<bool>& callback) override {
    ActionBase::UnsubscribeComplete(callback);
  }
  const std::string& JsonGeneralData() const override { return _jsonGeneralData; }
  const std::string& JsonAds() const override { return _jsonAds; }
  const std::string& JsonInternal() const override { return _jsonInternal; }
  const std::string& JsonDDA() const override { return _jsonDDA; }

  // Whether a remote-config value may name a cloud folder.
  static bool IsFolderName(std::string_view value);
  // The address of one archive.
  std::string ArchiveUrl(std::string_view folder, std::string_view file) const;
  // Downloads still in flight.
  int RequestsInFlight() const;

  void Dispose() override;

 protected:
  bool Do() override;
  PD_INJECT(ActionBase, &DownloadReleaseConfigAction::_remoteConfigManager)

 private:
  struct Download {
    RemoteConfig part = RemoteConfig::GeneralData;
    std::string file;
    std::string folder;
    std::shared_ptr<WebRequestAwaiter> request;
    bool received = false;
  };

  // The folder named by a remote-config key; "" (with a warning for a value
  // that is no folder name) when there is none.
  std::string ReadFolder(const std::string& key) const;
  bool LoadShippedParts();
  void Start(Download& download, const std::string& folder);
  void OnDownloaded(size_t index);
  std::string& TextOf(RemoteConfig part);
  void Finish(bool success);
  void CancelRequests();

  RemoteConfigManager* _remoteConfigManager = nullptr;
  GameConfig* _config;
  Settings _settings;
  std::array<Download, 3> _downloads;
  std::string _jsonGeneralData;
  std::string _jsonAds;
  std::string _jsonInternal;  // never set: Internal is always the shipped copy
  std::string _jsonDDA;
  bool _finished = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DownloadReleaseConfigAction, "Game.Config.DownloadReleaseConfigAction")
