#pragma once
// The download of pictures that are no shipped assets, shared by the
// social-network picture loader (AsyncAvatarLoader) and the bot picture
// loader (AsyncBotAvatarLoader). Loading is always asynchronous: the
// routine, stepped by the template service's loading routine:
//   1. builds the picture's request (the kind says how); when none may be
//      made (a refused name, no host, no token) it takes the failure path;
//   2. up to MaxAttemptNumber requests of TimeOutSeconds each; a connection
//      error or an error status (a 404 too) is a failed attempt;
//   3. failure path: the warning "<download error>" + the error + ". Could
//      not load: " + name on Core; the device copy, else the shipped default
//      picture, completes the result (failed when neither exists); such a
//      result is not kept in the memory cache;
//   4. a picture that the engine's image limits refuse, or that cannot be
//      read, takes the failure path;
//   5. the picture becomes the result's sprite (pivot at the centre), is
//      written once as a PNG copy on the device, and joins the memory cache,
//      which unloads the oldest pictures that nothing shows beyond
//      MaxCacheSize.
// Names reach addresses and file names only as [A-Za-z0-9_-]{1,64}; a
// refused name makes no request and no file and shows the shipped default.
// Every failed or copied result gets a sprite of its own, so unloading it
// never unloads the shipped default that other results show.
// Main thread only.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Main/Managers/PrefabManager/IAsyncLoader.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Render/Sprite.h"
#include "engine/Runtime/Routine.h"

namespace engine {
class HttpClient;
}

namespace game {

class AvatarLoaderBase : public virtual IAsyncLoader {
 public:
  static constexpr size_t MaxCacheSize = 120;
  static constexpr double TimeOutSeconds = 20;
  static constexpr int MaxAttemptNumber = 3;
  static constexpr const char* kFileOnDiskExtension = ".png";
  static constexpr const char* kDefaultAvatar = "no-avatar-icon";
  static constexpr size_t kMaxNameLength = 64;

  void Load(const std::shared_ptr<PrefabResult>& result, bool sync, const std::string& bundlePath,
            uint32_t version, LoadingPrefabsContainer& loadingFromResources,
            std::vector<std::shared_ptr<PrefabResult>>& waitingLoadingFromBundles) override;

  // The device copy of a path, else the shipped default; null when neither.
  std::shared_ptr<engine::Sprite> LoadFileFromDisk(const std::string& prefabPath) const;
  // The copy's path without extension; "" when the path's file name is unsafe.
  std::string GetFilePathOnDisk(const std::string& prefabPath) const;
  // Writes the copy unless one exists already (a copy is never replaced).
  void SaveFileOnDisk(const std::vector<uint8_t>& bytes, const std::string& prefabPath) const;
  void AddToCache(const std::shared_ptr<PrefabResult>& result);
  size_t CacheCount() const { return _cacheQueue.size(); }
  bool IsInCache(const std::string& name) const { return _cacheDictionary.count(name) != 0; }

  // [A-Za-z0-9_-]{1,64}.
  static bool IsSafeName(std::string_view name);

 protected:
  // The differences of the two kinds.
  struct Texts {
    const char* avatarPath;     // "Avatars/{0}" or "Sprites/{0}": the folders of copies and defaults
    const char* downloadError;  // "Download FB avatar error: "
    const char* couldNotLoad;   // "Could not load FB avatar: "
    const char* fileMissing;    // "FB avatar file does not exist on path: "
  };
  struct RequestPlan {
    std::optional<engine::HttpRequest> request;
    std::string whyNot;        // when there is no request; safe to log
    bool nameRefused = false;  // the name itself was refused: no copy is looked for either
  };

  // client: not owned, outlives the loader; null: the engine's shared client.
  AvatarLoaderBase(Texts texts, engine::HttpClient* client) : _texts(texts), _client(client) {}

  virtual RequestPlan PlanRequest(const PrefabResult& result) const = 0;
  // "https://" + host for a host[:port] setting (an "https://" prefix is
  // accepted); "" when it is empty or names another scheme.
  static std::string HttpsBase(const std::string& hostSetting);

 private:
  engine::Routine DownloadRoutine(PrefabResult* result);
  void FailurePath(PrefabResult& result, const std::string& error, bool useDeviceCopy) const;
  // The shipped default picture, as a sprite of its own.
  std::shared_ptr<engine::Sprite> DefaultSprite() const;
  // A downloaded or copied picture within the engine's image limits.
  static std::shared_ptr<engine::Sprite> DecodePicture(const std::vector<uint8_t>& bytes, std::string& error);
  std::string Formatted(const char* name) const;

  Texts _texts;
  engine::HttpClient* _client = nullptr;
  std::map<std::string, std::weak_ptr<PrefabResult>> _cacheDictionary;
  std::vector<std::string> _cacheQueue;  // oldest first
};

}  // namespace game
