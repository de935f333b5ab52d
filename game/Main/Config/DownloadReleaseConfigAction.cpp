/*
 * Picks a cloud folder for this app version, downloads up to three zip archives side by side and
 * loads each into GameConfig as it arrives, or uses the shipped copies when no folder is named.
 * Do() makes that choice and starts the requests; OnDownloaded() handles one reply and, once the
 * last part is in, has the parameters checked. The downloads share the received flags, which tell
 * when the set is whole, and _finished, which shuts out replies once an outcome is set. Outcomes
 * decided by a reply go through Finish().
 */
#include "Main/Config/DownloadReleaseConfigAction.h"

#include <utility>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/RemoteConfigManager/RemoteConfigManager.h"
#include "Main/Utils/WebRequestAwaiter.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Device/Device.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Net/HttpResponse.h"
#include "engine/Zip/ZipArchive.h"

namespace game {

namespace {

DownloadReleaseConfigAction::Settings SettingsFromAppConfig() {
  const engine::AppConfig& app = engine::AppConfig::Current();
  DownloadReleaseConfigAction::Settings settings;
  settings.storageBaseAddress = app.StorageBaseAddress();
  settings.bucket = app.GetString(engine::AppConfig::kStorageBucket);
  settings.appVersion = engine::Device::AppVersion();
  const int64_t maxEntry = app.GetInt(engine::AppConfig::kZipMaxEntryBytes,
                                      static_cast<int64_t>(engine::ZipArchive::kDefaultMaxEntryBytes));
  // Zero or a negative setting keeps the 64 MiB default of Settings; cast to size_t, -1 would
  // become the largest possible limit.
  if (maxEntry > 0) settings.maxEntryBytes = static_cast<size_t>(maxEntry);
  return settings;
}

// Compares ASCII ranges directly, so the result does not depend on the locale; '/', '%' and spaces
// are refused.
bool IsFolderCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

}  // namespace

DownloadReleaseConfigAction::DownloadReleaseConfigAction(GameConfig* config)
    : DownloadReleaseConfigAction(config, SettingsFromAppConfig()) {}

DownloadReleaseConfigAction::DownloadReleaseConfigAction(GameConfig* config, Settings settings)
    : _config(config), _settings(std::move(settings)) {
  // The slot order matters: Do() marks slot 2 as received when the shipped difficulty part is
  // used, so DDA must stay there.
  _downloads[0].part = RemoteConfig::GeneralData;
  _downloads[0].file = kGeneralData;
  _downloads[1].part = RemoteConfig::Ads;
  _downloads[1].file = kAdsData;
  _downloads[2].part = RemoteConfig::DDA;
  _downloads[2].file = kDDAData;
}

DownloadReleaseConfigAction::~DownloadReleaseConfigAction() {
  CancelRequests();
}

// The dot tests are needed because '.' is an allowed character: v_1.0 passes, while '.', '..' and
// a..b are refused although each of their characters is valid.
bool DownloadReleaseConfigAction::IsFolderName(std::string_view value) {
  if (value.empty() || value == "." || value.find("..") != std::string_view::npos) return false;
  for (char c : value) {
    if (!IsFolderCharacter(c)) return false;
  }
  return true;
}

std::string DownloadReleaseConfigAction::ArchiveUrl(std::string_view folder, std::string_view file) const {
  std::string url = _settings.storageBaseAddress;
  // An empty bucket drops its segment, so the path starts at /jsons/, as in
  // /jsons/v_1_0_12/adsdata.zip.
  if (!_settings.bucket.empty()) url += "/" + _settings.bucket;
  url += "/jsons/";
  url += folder;
  url += "/";
  url += file;
  url += ".zip";
  return url;
}

int DownloadReleaseConfigAction::RequestsInFlight() const {
  int count = 0;
  for (const auto& download : _downloads) {
    if (download.request && !download.request->IsCompleted() && !download.request->IsCancelled()) ++count;
  }
  return count;
}

std::string DownloadReleaseConfigAction::ReadFolder(const std::string& key) const {
  // A missing manager gives the same empty result as an empty value, which Do() answers with the
  // shipped copy.
  std::string value = _remoteConfigManager != nullptr ? _remoteConfigManager->GetValue(key) : std::string();
  if (value.empty()) return {};
  if (!IsFolderName(value)) {
    Log::Warning(Channel::Config,
                 "Remote config value of " + key +
                     " is not a folder name (letters, digits, '.', '_', '-'); it is ignored");
    return {};
  }
  return value;
}

bool DownloadReleaseConfigAction::Do() {
  if (_config == nullptr) {
    Log::Warning(Channel::Config, "DownloadReleaseConfigAction has no configuration to fill");
    _finished = true;
    Complete(false);
    return false;
  }
  const std::string versionKey = RemoteConfigManager::VersionKey(_settings.appVersion);
  std::string folder = ReadFolder(versionKey);
  std::string ddaFolder = ReadFolder(std::string(kDDAConfigName));
  if (!folder.empty() && _settings.storageBaseAddress.empty()) {
    Log::Warning(Channel::Config, "No storage host in the app configuration: the release configuration of " +
                                      versionKey + " cannot be downloaded");
    // The empty folder leads into the shipped branch below, so a missing host is not itself a
    // failure.
    folder.clear();
  }

  if (folder.empty()) {
    Log::Info(Channel::Config,
              "No release configuration for " + versionKey + ": the shipped configuration is used");
    _finished = true;
    // Success is passed on by the return value, with no Complete(true) call here.
    if (LoadShippedParts()) return true;
    Complete(false);
    return false;
  }

  // The level sheets of the general part read the customers of this one.
  if (!_config->LoadOffline(RemoteConfig::Internal)) {
    // A failure here only warns; the downloads still go ahead.
    Log::Warning(Channel::Config, "The shipped internal configuration did not load");
  }

  if (ddaFolder.empty()) {
    Log::Info(Channel::Config, "No difficulty configuration folder: the shipped \"dda\" is used");
    if (!_config->LoadOffline(RemoteConfig::DDA)) {
      Log::Warning(Channel::Config, "The shipped difficulty configuration did not load");
      _finished = true;
      Complete(false);
      return false;
    }
    // Counts the shipped part as in, so the loop below starts no request for it and the
    // completeness test in OnDownloaded() does not wait for it.
    _downloads[2].received = true;
  }

  for (auto& download : _downloads) {
    if (download.received) continue;
    Start(download, download.part == RemoteConfig::DDA ? ddaFolder : folder);
  }
  return false;
}

// Tries each part even after one fails, so every failing part gets its own warning; a single
// failure makes the result false. Internal goes first for the customers that the general part
// reads.
bool DownloadReleaseConfigAction::LoadShippedParts() {
  bool ok = true;
  for (RemoteConfig part :
       {RemoteConfig::Internal, RemoteConfig::GeneralData, RemoteConfig::Ads, RemoteConfig::DDA}) {
    if (!_config->LoadOffline(part)) {
      Log::Warning(Channel::Config,
                   "The shipped configuration part " + engine::EnumName(part) + " did not load");
      ok = false;
    }
  }
  return ok;
}

void DownloadReleaseConfigAction::Start(Download& download, const std::string& folder) {
  download.folder = folder;
  engine::HttpRequest request = engine::HttpRequest::Get(ArchiveUrl(folder, download.file));
  download.request = WebRequestAwaiter::Send(_settings.client, std::move(request));
  // The callback carries the slot number; the pointer distance from the start of the array gives
  // it, for example 1 for Ads.
  const size_t index = static_cast<size_t>(&download - _downloads.data());
  std::weak_ptr<ActionBase> weak = weak_from_this();
  if (weak.expired()) {
    // Not shared-owned: the destructor cancels the request, so `this` outlives the reply.
    download.request->OnCompleted([this, index] { OnDownloaded(index); });
    return;
  }
  // The weak pointer keeps the request from owning the action; if the action is gone, lock() gives
  // null and the reply is dropped.
  download.request->OnCompleted([weak, index] {
    if (auto self = weak.lock()) static_cast<DownloadReleaseConfigAction*>(self.get())->OnDownloaded(index);
  });
}

std::string& DownloadReleaseConfigAction::TextOf(RemoteConfig part) {
  switch (part) {
    case RemoteConfig::GeneralData:
      return _jsonGeneralData;
    case RemoteConfig::Ads:
      return _jsonAds;
    case RemoteConfig::DDA:
      return _jsonDDA;
    case RemoteConfig::Internal:
      break;
  }
  return _jsonInternal;
}

void DownloadReleaseConfigAction::OnDownloaded(size_t index) {
  if (_finished) return;  // a late reply never loads over what the start-up chose
  Download& download = _downloads[index];
  const engine::HttpResponse& response = download.request->Response();
  if (!response.Ok()) {
    Log::Warning(Channel::Config, response.Describe());
    Finish(false);
    return;
  }
  engine::ZipArchive archive = engine::ZipArchive::FromMemory(response.body);
  if (!archive.IsOpen()) {
    Log::Warning(Channel::Config, "The " + download.file + " archive cannot be opened: " + archive.Error() +
                                      " (" + response.url + ")");
    Finish(false);
    return;
  }
  std::string text;
  if (archive.EntryCount() > 0) {
    engine::ZipEntry entry = archive.ReadFirst(_settings.maxEntryBytes);
    if (!entry.ok) {
      Log::Warning(Channel::Config, "The " + download.file + " archive cannot be read: " + entry.error +
                                        " (" + response.url + ")");
      Finish(false);
      return;
    }
    text = entry.Text();
  }
  // Stored before the load, so the accessor for this part returns the text even when the load
  // fails.
  TextOf(download.part) = text;
  // An empty text logs "Can`t load config"; a text that does not parse logs
  // its error. Either way the part is not received.
  if (!_config->LoadOnline(download.part, text)) {
    Log::Warning(Channel::Config, "The downloaded " + download.file + " did not load");
    Finish(false);
    return;
  }
  Log::Info(Channel::Config,
            "Downloaded " + download.file + " from " + download.folder + "/" + download.file + ".zip");
  download.received = true;
  // Replies can arrive in any order, so each one runs this test; only the one that completes the
  // set goes on to the parameter check.
  for (const auto& other : _downloads) {
    if (!other.received) return;
  }
  if (!_config->CheckParameters()) {
    Log::Warning(Channel::Config, "The downloaded configuration failed its parameter check");
    Finish(false);
    return;
  }
  Finish(true);
}

void DownloadReleaseConfigAction::Finish(bool success) {
  if (_finished) return;
  // Set before CancelRequests() and Complete(), so a callback that either of them sets off finds
  // the action finished and cannot complete it twice.
  _finished = true;
  CancelRequests();
  Complete(success);
}

void DownloadReleaseConfigAction::CancelRequests() {
  for (auto& download : _downloads) {
    if (download.request) download.request->Cancel();
  }
}

void DownloadReleaseConfigAction::Dispose() {
  CancelRequests();
  ActionBase::Dispose();
}

}  // namespace game
