/*
 * Fetches a picture over HTTP and turns it into a sprite, with a copy on disk and then a shipped
 * picture as fallbacks. Load only attaches the routine to the result and queues it; requests,
 * decoding and completion happen as that routine is stepped. Fresh pictures go through
 * DecodePicture, SaveFileOnDisk and AddToCache in that order, while failures go through
 * FailurePath and skip the last two. The cache map and the cache queue hold the same names, so a
 * change to one needs the same change to the other.
 */
#include "Main/Managers/PrefabManager/AvatarLoaderBase.h"

#include <algorithm>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PrefabManager/LoadingPrefabsContainer.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "Main/Utils/WebRequestAwaiter.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Net/DownloadedImagePolicy.h"
#include "engine/Net/HttpClient.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/Resources.h"

namespace game {

namespace {

// Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
// returned. "a/b/c" gives "c".
std::string LastSegment(const std::string& path) {
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

// The ranges are spelled out instead of using isalnum, so the locale has no say and non-ASCII
// bytes are refused. Dots and slashes are refused too, so a name cannot climb out of its folder.
bool AvatarLoaderBase::IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::string AvatarLoaderBase::HttpsBase(const std::string& hostSetting) {
  static constexpr std::string_view kHttps = "https://";
  std::string host = hostSetting;
  if (host.rfind(kHttps, 0) == 0) host = host.substr(kHttps.size());
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty() || host.find("://") != std::string::npos) return {};
  // A path, query or fragment would end the host early, and an '@' would turn the text before it
  // into user info and move the host.
  if (host.find_first_of("/?#@ \t\r\n") != std::string::npos) return {};
  return std::string(kHttps) + host;
}

// Fills the first "{0}" only; the 3 is that placeholder's length. "Avatars/{0}" with an empty name
// gives "Avatars/", which GetFilePathOnDisk uses to find the folder.
std::string AvatarLoaderBase::Formatted(const char* name) const {
  std::string pattern = _texts.avatarPath;
  size_t at = pattern.find("{0}");
  return at == std::string::npos ? pattern : pattern.replace(at, 3, name);
}

void AvatarLoaderBase::Load(const std::shared_ptr<PrefabResult>& result, bool, const std::string&, uint32_t,
                            LoadingPrefabsContainer& loadingFromResources,
                            std::vector<std::shared_ptr<PrefabResult>>&) {
  if (!result) return;
  // The routine gets a raw pointer because the result owns it through Enumerator; a shared pointer
  // in the frame would form a cycle and keep both alive.
  result->Enumerator = DownloadRoutine(result.get());
  loadingFromResources.Add(result);
}

// Uses the loader's texts and client between steps, so the loader must outlive each routine it
// started.
engine::Routine AvatarLoaderBase::DownloadRoutine(PrefabResult* result) {
  RequestPlan plan = PlanRequest(*result);
  if (!plan.request) {
    // A refused name goes straight to the default picture. With a missing host or token the name
    // is still good, so an earlier copy on disk may be shown.
    FailurePath(*result, plan.whyNot, !plan.nameRefused);
    co_return;
  }
  plan.request->timeoutSeconds = TimeOutSeconds;
  int attempt = 0;
  engine::HttpResponse response;
  while (attempt < MaxAttemptNumber && result->IsLoading) {
    // Held by the frame: unloading the result cancels the request.
    std::shared_ptr<WebRequestAwaiter> awaiter = WebRequestAwaiter::Send(_client, *plan.request);
    while (!awaiter->IsCompleted() && result->IsLoading) co_yield nullptr;
    // Only a result that stopped loading gets here without an answer; the check after the loop
    // then completes it as failed.
    if (!awaiter->IsCompleted()) break;
    response = awaiter->Response();
    // Only these two error kinds are tried again. Success or another error leaves the loop with
    // attempt still below the limit, and response.Ok() sorts them out below.
    if (response.error != engine::HttpErrorKind::Connection &&
        response.error != engine::HttpErrorKind::Protocol) {
      break;
    }
    ++attempt;
  }
  // The limit is reached only when all three requests failed; a break leaves attempt at 2 or less.
  if (attempt >= MaxAttemptNumber) {
    FailurePath(*result, response.Describe(), true);
    co_return;
  }
  if (!result->IsLoading) {
    result->Complete(false);
    co_return;
  }
  std::string error = response.Ok() ? std::string() : response.Describe();
  // DecodePicture replaces the empty error text when it refuses the bytes, so FailurePath has a
  // reason to log in both cases.
  std::shared_ptr<engine::Sprite> sprite = response.Ok() ? DecodePicture(response.body, error) : nullptr;
  if (!sprite) {
    FailurePath(*result, error, true);
    co_return;
  }
  result->Asset = sprite;
  // The decoded picture is encoded again, so the copy is a PNG, as its extension says, whatever
  // format was downloaded.
  SaveFileOnDisk(sprite->Texture()->EncodeToPNG(), result->PrefabPath);
  if (!result->Asset) {
    Log::Warning(Channel::Core, _texts.couldNotLoad + result->Name);
    result->Complete(false);
    co_return;
  }
  // Keeps the result alive for AddToCache even if a listener lets go of it during Complete.
  std::shared_ptr<PrefabResult> kept = result->shared_from_this();
  result->Complete(true);
  AddToCache(kept);
}

void AvatarLoaderBase::FailurePath(PrefabResult& result, const std::string& error, bool useDeviceCopy) const {
  Log::Warning(Channel::Core, _texts.downloadError + error + ". Could not load: " + result.Name);
  result.Asset = useDeviceCopy ? LoadFileFromDisk(result.PrefabPath) : DefaultSprite();
  // Success here means that there is something to show: a failed download with a copy or the
  // default picture still completes as loaded.
  result.Complete(result.Asset != nullptr);
}

// Serves downloads and disk copies alike, so a stored copy is checked against the current limits
// each time it is read. The policy sees the raw bytes first, and its size check then goes into the
// decoder. The error text is written only on failure.
std::shared_ptr<engine::Sprite> AvatarLoaderBase::DecodePicture(const std::vector<uint8_t>& bytes,
                                                                std::string& error) {
  const auto policy = engine::DownloadedImagePolicy::FromAppConfig(engine::AppConfig::Current());
  const auto check = policy.Check(bytes);
  if (!check.ok) {
    error = "picture refused: " + check.error;
    return nullptr;
  }
  std::string why;
  auto pixels = engine::ImageCodec::DecodeWithLimits(bytes, policy.SizeCheck(), &why);
  if (!pixels) {
    error = "picture cannot be read: " + why;
    return nullptr;
  }
  // Made at run time, without a name: unloading its result destroys it.
  return engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(*pixels)));
}

std::shared_ptr<engine::Sprite> AvatarLoaderBase::DefaultSprite() const {
  // The pattern keeps its own folder below "Sprites/": "Avatars/{0}" leads to
  // "Sprites/Avatars/no-avatar-icon".
  auto shipped = engine::Resources::Load<engine::Sprite>("Sprites/" + Formatted(kDefaultAvatar));
  if (!shipped || shipped->IsDestroyed()) return nullptr;
  // The new sprite shares the shipped texture and repeats its geometry; the placeholder mark is
  // not among Create's arguments and is set separately.
  auto own = engine::Sprite::Create(shipped->TexturePtr(), shipped->GetRect(), shipped->Pivot(),
                                    shipped->PixelsPerUnit(), shipped->Border());
  own->SetPlaceholder(shipped->IsPlaceholder());
  return own;
}

// Takes the folder from the pattern and only the last segment from prefabPath, so other folders in
// that path have no effect on where the copy lies.
std::string AvatarLoaderBase::GetFilePathOnDisk(const std::string& prefabPath) const {
  std::string folder = Formatted("");
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  auto path = engine::Paths::JoinFileName(engine::Paths::Combine(engine::Paths::PersistentFolder(), folder),
                                          LastSegment(prefabPath));
  return path.value_or(std::string());
}

std::shared_ptr<engine::Sprite> AvatarLoaderBase::LoadFileFromDisk(const std::string& prefabPath) const {
  const std::string base = GetFilePathOnDisk(prefabPath);
  const std::string file = base.empty() ? std::string() : base + kFileOnDiskExtension;
  if (!file.empty() && engine::Files::Exists(file)) {
    auto bytes = engine::Files::ReadBytes(file);
    // This text stands when the file yields no bytes, since DecodePicture is then not called to
    // set its own.
    std::string error = "cannot be read";
    auto sprite = bytes ? DecodePicture(*bytes, error) : nullptr;
    if (sprite) return sprite;
    Log::Warning(Channel::Core, "Avatar copy " + file + " refused: " + error);
  } else {
    Log::Warning(Channel::Core, _texts.fileMissing + (file.empty() ? prefabPath : file));
  }
  return DefaultSprite();
}

void AvatarLoaderBase::SaveFileOnDisk(const std::vector<uint8_t>& bytes,
                                      const std::string& prefabPath) const {
  const std::string base = GetFilePathOnDisk(prefabPath);
  if (base.empty()) return;
  const std::string file = base + kFileOnDiskExtension;
  if (engine::Files::Exists(file)) return;  // a stored picture is never replaced
  engine::Files::WriteAtomic(file, bytes, false);
}

// Entries are weak, so the cache alone keeps no result alive. A name already present keeps its
// entry and its place in the queue.
void AvatarLoaderBase::AddToCache(const std::shared_ptr<PrefabResult>& result) {
  if (!result) return;
  if (_cacheDictionary.emplace(result->Name, result).second) _cacheQueue.push_back(result->Name);
  // The index moves only past entries that must stay; an erase brings the next one to the same
  // index. With 121 names, the oldest shown and the second idle, i becomes 1, the second is
  // dropped and the loop ends at 120. If all are in use, the queue stays above the limit.
  for (size_t i = 0; i < _cacheQueue.size() && _cacheQueue.size() > MaxCacheSize;) {
    auto it = _cacheDictionary.find(_cacheQueue[i]);
    std::shared_ptr<PrefabResult> cached = it != _cacheDictionary.end() ? it->second.lock() : nullptr;
    if (cached && !(cached->IsCompleted && !cached->HasLink())) {
      ++i;  // shown, or not loaded: kept
      continue;
    }
    if (it != _cacheDictionary.end()) _cacheDictionary.erase(it);
    _cacheQueue.erase(_cacheQueue.begin() + static_cast<std::ptrdiff_t>(i));
    // Unloaded last, when map and queue no longer list the name, so code that runs during the
    // unload finds both in step.
    if (cached) cached->Unload(true);
  }
}

}  // namespace game
