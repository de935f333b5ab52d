/*
 * Turns resource paths into assets and keeps them in one cache per data folder. A synchronous load
 * looks in the cache, has ResourceReader read the files, and builds the asset from the result, all
 * in one call. An asynchronous load sends the reading to the worker and does the building later,
 * in FinishLoad on the main thread, through the same Build and the same cache. All of this shares
 * the state behind State(), which has no lock, so these calls belong on the main thread.
 */
#include "engine/Resources/Resources.h"

#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/JsonDepth.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/Placeholder.h"
#include "engine/Render/TextureQuality.h"
#include "engine/Resources/ArtList.h"
#include "engine/Resources/ResourceLoad.h"
#include "engine/Resources/ResourceLoadWorker.h"
#include "engine/Resources/ResourceReader.h"
#include "engine/Resources/Template.h"

namespace engine {
namespace {

// The kind is part of the key because it changes what a path loads as: one path loaded as Any and
// again as Sprite takes two entries with two separate assets.
struct CacheKey {
  std::string path;
  AssetKind kind;
  bool operator<(const CacheKey& o) const { return path < o.path || (path == o.path && kind < o.kind); }
};

struct ResourceState {
  std::map<CacheKey, std::shared_ptr<Asset>> cache;
  // Asynchronous loads not done yet; the holders of their requests own them.
  std::vector<std::weak_ptr<detail::ResourceLoad>> pending;
  // Empty until Art() first needs the list; resetting it makes the next use read the list again.
  std::optional<ArtList> art;
  std::string dataFolder;
  // Written by Load only; an asynchronous load keeps its error in its own record.
  std::string lastError;
};

// Every use compares the data folder, so a call to State() can empty the cache and end the life of
// references and iterators taken from it earlier. Pending loads stay listed over a switch;
// FinishLoad compares folders itself.
ResourceState& State() {
  static ResourceState state;
  // A new data folder (tests switch it) starts from an empty cache.
  std::string folder = Paths::DataFolder();
  if (folder != state.dataFolder) {
    state.cache.clear();
    state.art.reset();
    state.dataFolder = folder;
  }
  return state;
}

bool IsSpritePath(const std::string& path) {
  return ResourceReader::IsSpritePath(path);
}

// The order of the endings decides when several files share a name: a .png wins over a .jpg.
// Returns an empty string when there is none.
std::string FindImage(const std::string& path) {
  for (const char* ext : {".png", ".jpg", ".jpeg"}) {
    std::string full = Resources::FullPath(path + ext);
    if (Files::Exists(full)) return full;
  }
  return {};
}

std::string FindText(const std::string& path) {
  for (const char* ext : {".txt", ".bytes", ".csv", ".json"}) {
    std::string full = Resources::FullPath(path + ext);
    // A folder whose name carries one of these endings does not count as a text.
    if (Files::Exists(full) && !Files::IsDirectory(full)) return full;
  }
  return {};
}

// A sprite from pixels already reduced `mipmapLimit` times; the art list's
// pivot, pixels per unit and border when the sprite is declared there.
std::shared_ptr<Sprite> SpriteFromPixels(const std::string& path, const ArtEntry* entry, PixelBuffer pixels,
                                         int mipmapLimit) {
  // The texture quality (half size on low-memory devices) keeps the sprite's size in the world.
  float scale = 1.0f / static_cast<float>(1 << mipmapLimit);
  auto texture = std::make_shared<Texture2D>(std::move(pixels));
  Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  // Pixels per unit and border shrink along with the picture. With a limit of 1 the scale is 0.5:
  // a picture 200 pixels wide arrives as 100, its 100 pixels per unit become 50, and it still
  // spans 2 units; a border of 20 becomes 10.
  auto sprite = Sprite::Create(texture, rect, entry ? entry->pivot : Vector2::Half(),
                               (entry ? entry->pixelsPerUnit : 100.0f) * scale,
                               (entry ? entry->border : Vector4()) * scale);
  // "Sprites/UI/Panel" is named "Panel". Without a slash, npos + 1 wraps to 0 and the whole path
  // is the name.
  sprite->SetName(path.substr(path.find_last_of('/') + 1));
  return sprite;
}

// A sprite from its decoded picture, or the art list's placeholder.
std::shared_ptr<Asset> BuildSprite(const std::string& path, ResourceReader::Result& read, int mipmapLimit,
                                   std::string& error) {
  const ArtEntry* entry = Resources::Art().Find(path);
  if (!read.file.empty()) {
    if (!read.pixels) {
      error = read.error;
      Console::Error("Sprite picture " + read.file + " cannot be read: " + error);
      // A declared sprite goes on to its placeholder below, so a broken picture costs the art but
      // not the sprite.
      if (!entry) return nullptr;
    } else {
      return SpriteFromPixels(path, entry, std::move(*read.pixels), mipmapLimit);
    }
  }
  if (entry) return Placeholder::MakeSprite(*entry);
  error = "Sprite is not declared in the art list: " + path;
  return nullptr;
}

// A material descriptor: {"shader": name, "properties": {name: number, colour
// text or list of up to four numbers}}.
std::shared_ptr<Asset> LoadMaterial(const std::string& path, const std::string& text, std::string& error) {
  // Each way out on a bad field goes through here, so the message names the descriptor and the
  // half-filled material is dropped with it.
  auto fail = [&](const std::string& why) -> std::shared_ptr<Asset> {
    error = path + ".mat.json: " + why;
    return nullptr;
  };
  // With exceptions turned off, bad text parses to a discarded value, which is no object either,
  // so the one check below covers broken JSON and a wrong top-level type.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return fail("invalid JSON");
  if (!JsonDepth::Within(j)) return fail(JsonDepth::TooDeepMessage());
  std::string shader = "Default";
  if (j.contains("shader")) {
    if (!j["shader"].is_string()) return fail("field \"shader\" must be a shader name");
    shader = j["shader"].get<std::string>();
  }
  auto m = std::make_shared<Material>(shader);
  m->SetName(path.substr(path.find_last_of('/') + 1));
  if (!j.contains("properties")) return m;
  if (!j["properties"].is_object()) return fail("field \"properties\" must be an object");
  for (auto it = j["properties"].begin(); it != j["properties"].end(); ++it) {
    const auto& v = it.value();
    double number = 0.0;
    Color c;
    // The form of the value picks the setter: 0.5 sets a float, a text that reads as a colour sets
    // a colour, and [1, 2] sets a vector.
    if (fields::ReadNumber(v, number)) {
      m->SetFloat(it.key(), static_cast<float>(number));
    } else if (v.is_string() && fields::ReadColor(v, c)) {
      m->SetColor(it.key(), c);
    } else if (v.is_array() && !v.empty() && v.size() <= 4) {
      Vector4 vec;
      // Maps list positions to components. [1, 2] writes x and y and leaves z and w as Vector4
      // sets them up.
      float* dst[4] = {&vec.x, &vec.y, &vec.z, &vec.w};
      for (size_t i = 0; i < v.size(); ++i) {
        if (!fields::ReadNumber(v[i], number))
          return fail("field \"properties." + it.key() + "\" must hold numbers only");
        *dst[i] = static_cast<float>(number);
      }
      m->SetVector(it.key(), vec);
    } else {
      // Reached by an empty list, a list of five, a text that is no colour, a bool or an object.
      // One such property fails the whole material.
      return fail("field \"properties." + it.key() +
                  "\" must be a number, a colour or a list of up to four numbers");
    }
  }
  return m;
}

// The asset from what the reader found: main thread (the cache's art list,
// placeholders through the glyph atlas, textures).
std::shared_ptr<Asset> Build(const std::string& path, AssetKind kind, ResourceReader::Result& read,
                             int mipmapLimit, std::string& error) {
  using Source = ResourceReader::Source;
  // What the reader found decides the asset's type; the kind asked for matters again only when
  // nothing was found.
  switch (read.source) {
    case Source::Sprite:
      return BuildSprite(path, read, mipmapLimit, error);
    case Source::Texture: {
      if (!read.pixels) {
        error = read.error;
        return nullptr;
      }
      auto t = std::make_shared<Texture2D>(std::move(*read.pixels));
      t->SetName(path.substr(path.find_last_of('/') + 1));
      return t;
    }
    case Source::Font: {
      // When the reader reports an error the text is not parsed, and the reader's message becomes
      // the load's error.
      std::shared_ptr<Asset> font =
          read.error.empty() ? FontAsset::FromJson(path, read.text, &error) : nullptr;
      if (!read.error.empty()) error = read.error;
      // A broken descriptor fails this one font, with the file and field named.
      if (!font) Console::Error("Font asset cannot be read: " + (error.empty() ? read.file : error));
      return font;
    }
    case Source::Material: {
      std::shared_ptr<Asset> material = read.error.empty() ? LoadMaterial(path, read.text, error) : nullptr;
      if (!read.error.empty()) error = read.error;
      if (!material) Console::Error("Material cannot be read: " + (error.empty() ? read.file : error));
      return material;
    }
    case Source::Template:
      return Template::Parse(path, path + ".json", read.text, &error);
    case Source::Text: {
      if (!read.error.empty()) {
        error = read.error;
        return nullptr;
      }
      auto t = std::make_shared<TextAsset>(std::move(read.text));
      t->SetName(path.substr(path.find_last_of('/') + 1));
      return t;
    }
    case Source::Nothing:
      break;
  }
  // An error here means a file is there but could not be read, which must not be reported as
  // "nothing at" the path.
  if (!read.error.empty()) {
    error = read.error;
    return nullptr;
  }
  // The reader has no art list, so it cannot recognise a declared sprite without a file. That is
  // settled here, and only for Any: a request for a texture at such a path still fails.
  if (kind == AssetKind::Any && Resources::Art().Declares(path))
    return BuildSprite(path, read, mipmapLimit, error);
  error = "nothing at " + path;
  return nullptr;
}

// The limit is taken once and used for both steps, since the reader shrinks the pixels by it and
// Build scales the pixels per unit by it. Two different values would change the sprite's size in
// the world.
std::shared_ptr<Asset> LoadNow(const std::string& path, AssetKind kind, std::string& error) {
  int limit = TextureQuality::MipmapLimit();
  ResourceReader::Result read = ResourceReader::Read(Paths::DataFolder(), path, kind, limit);
  return Build(path, kind, read, limit, error);
}

// Picks the failures that also get a console warning. A missing text or texture only leaves its
// message for the caller to ask for.
bool IsWarnedMissing(const std::string& path, AssetKind kind) {
  return kind == AssetKind::Sprite || (kind == AssetKind::Any && IsSpritePath(path));
}

// Puts a loaded asset into the cache under its path and kind.
void Remember(const CacheKey& key, const std::shared_ptr<Asset>& asset) {
  // An asset that already carries a path keeps it, even when it is cached under another key.
  if (asset->ResourcePath().empty()) asset->SetResourcePath(key.path);
  State().cache[key] = asset;
}

// Main thread: the end of an asynchronous load (at most once).
void FinishLoad(const std::shared_ptr<detail::ResourceLoad>& load) {
  // CompletePendingLoads can finish a load whose completion is still queued. Without this check
  // the second run would build a failed load again from the emptied result and warn twice.
  if (load->done) return;
  auto& pending = State().pending;
  // Takes this load off the list and sweeps out entries whose load is already gone.
  pending.erase(std::remove_if(pending.begin(), pending.end(),
                               [&](const std::weak_ptr<detail::ResourceLoad>& w) {
                                 auto p = w.lock();
                                 return !p || p == load;
                               }),
                pending.end());
  // The strong pointer also keeps the request alive through the callbacks, even if one of them
  // lets go of the last outside holder.
  std::shared_ptr<ResourceRequest> request = load->request.lock();
  if (!request || load->cancelled.load()) {
    // Nobody holds the request any more: what was read is dropped.
    load->done = true;
    // Frees the texts and pixels now, since the queued completion or another owner may hold the
    // record a while longer.
    load->read = {};
    return;
  }
  // The asset is already set when LoadAsync found it in the cache.
  if (!load->asset) {
    CacheKey key{load->path, load->kind};
    // If the data folder changed since the request, the result belongs to the old one: it still
    // goes to the holder, but it is neither looked up in nor added to the new folder's cache.
    bool sameFolder = load->dataFolder == Paths::DataFolder();
    auto cached = sameFolder ? State().cache.find(key) : State().cache.end();
    if (cached != State().cache.end()) {
      load->asset = cached->second;  // a synchronous load came first
    } else {
      load->asset = Build(load->path, load->kind, load->read, load->mipmapLimit, load->error);
      if (!load->asset) {
        if (load->error.empty()) load->error = "nothing at " + load->path;
        if (IsWarnedMissing(load->path, load->kind)) Console::Warning(load->error);
      } else if (sameFolder) {
        Remember(key, load->asset);
      }
    }
  }
  load->read = {};
  // Set before the callbacks run, so that they see a finished request, and an OnComplete made
  // inside a callback runs at once instead of joining the list.
  load->done = true;
  // Moved out so the functions and what they captured are freed on return. A callback that
  // captured its own request would otherwise keep request and record alive in a circle.
  auto callbacks = std::move(load->callbacks);
  load->callbacks.clear();
  for (auto& callback : callbacks) callback(*request);
}

}  // namespace

std::shared_ptr<Sprite> Resources::SpriteFromPicture(const std::string& path,
                                                     const std::vector<uint8_t>& bytes, std::string* error) {
  return SpriteFromPicture(path, bytes, nullptr, error);
}

std::shared_ptr<Sprite> Resources::SpriteFromPicture(
    const std::string& path, const std::vector<uint8_t>& bytes,
    const std::function<bool(int width, int height, size_t encodedBytes, std::string& reason)>& limits,
    std::string* error) {
  std::string decodeError;
  // An empty `limits` function, as the shorter overload passes, means decoding without a size
  // check.
  auto pixels = limits ? ImageCodec::DecodeWithLimits(bytes, limits, &decodeError)
                       : ImageCodec::Decode(bytes, &decodeError);
  if (!pixels) {
    if (error != nullptr) *error = decodeError;
    return nullptr;
  }
  // The picture is reduced here because it did not come through the reader; SpriteFromPixels
  // expects that to have happened. A path the art list does not know gets the default pivot,
  // border and 100 pixels per unit.
  return SpriteFromPixels(path, Art().Find(path), TextureQuality::ApplyLimit(std::move(*pixels)),
                          TextureQuality::MipmapLimit());
}

std::string Resources::FullPath(const std::string& relative) {
  return Paths::Combine(Paths::DataFolder(), relative);
}

const std::string& Resources::LastError() {
  return State().lastError;
}

// Reads the list on first use. The reference and the entries found through it last until
// ClearCache or a change of data folder.
const ArtList& Resources::Art() {
  ResourceState& s = State();
  if (!s.art) s.art = ArtList::LoadShipped();
  return *s.art;
}

std::shared_ptr<Asset> Resources::Load(const std::string& path, AssetKind kind) {
  ResourceState& s = State();
  s.lastError.clear();
  if (path.empty()) {
    s.lastError = "empty resource path";
    return nullptr;
  }
  CacheKey key{path, kind};
  auto it = s.cache.find(key);
  // A hit touches no file, so a file changed on disk is not noticed while its asset is cached.
  if (it != s.cache.end()) return it->second;
  std::string error;
  auto asset = LoadNow(path, kind, error);
  if (!asset) {
    // A failure is not cached: the next Load of this path looks at the files again.
    State().lastError = error.empty() ? "nothing at " + path : error;
    if (IsWarnedMissing(path, kind)) Console::Warning(State().lastError);
    return nullptr;
  }
  Remember(key, asset);
  return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(const std::string& folder, AssetKind kind) {
  std::vector<std::shared_ptr<Asset>> out;
  std::error_code ec;
  std::filesystem::path dir(FullPath(folder));
  // A missing folder gives an empty list, not an error.
  if (!std::filesystem::is_directory(dir, ec)) return out;
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (!e.is_regular_file()) continue;
    std::string file = e.path().filename().string();
    if (file.size() > 11 && file.compare(file.size() - 11, 11, ".scene.json") == 0) continue;
    std::string name = file;
    // These double endings must go as a whole: "Title.font.json" has to become "Title", because
    // cutting at the last dot would leave "Title.font", a path that names nothing here.
    for (const char* ext : {".font.json", ".mat.json"}) {
      std::string x(ext);
      if (name.size() > x.size() && name.compare(name.size() - x.size(), x.size(), x) == 0) {
        name = name.substr(0, name.size() - x.size());
        break;
      }
    }
    // Other files lose only their last ending, so "a.b.png" becomes "a.b".
    if (name == file) name = name.substr(0, name.find_last_of('.'));
    names.push_back(name);
  }
  // A directory is listed in no fixed order; sorting makes the result repeatable and puts equal
  // names side by side for unique. "Panel.png" and "Panel.txt" both give "Panel", which is loaded
  // once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (const auto& name : names) {
    std::string path = folder.empty() ? name : folder + "/" + name;
    // Names that do not load as this kind are left out. Each Load resets the last error, so
    // afterwards it speaks only for the last name.
    if (auto a = Load(path, kind)) out.push_back(a);
  }
  return out;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path, AssetKind kind) {
  auto load = std::make_shared<detail::ResourceLoad>();
  load->path = path;
  load->kind = kind;
  // Folder and quality are copied at the time of the request, because either may change before the
  // worker reads or FinishLoad builds.
  load->dataFolder = Paths::DataFolder();
  load->mipmapLimit = TextureQuality::MipmapLimit();
  // The constructor is private, which rules out make_shared.
  std::shared_ptr<ResourceRequest> request(new ResourceRequest(load));
  // A weak link back: the request owns the record, and a strong one would keep both alive so that
  // the cancelling destructor never ran.
  load->request = request;
  ResourceState& s = State();
  s.pending.push_back(load);
  // The completion owns the record, so it outlives a request that is dropped early.
  auto finish = [load] { FinishLoad(load); };
  auto cached = path.empty() ? s.cache.end() : s.cache.find(CacheKey{path, kind});
  if (path.empty()) {
    load->error = "empty resource path";
    MainThreadQueue::Post(std::move(finish));
  } else if (cached != s.cache.end()) {
    load->asset = cached->second;  // done in the next frame all the same
    MainThreadQueue::Post(std::move(finish));
  } else {
    // Two requests for one uncached path are both submitted; whichever finishes first fills the
    // cache, and the other then takes that asset.
    ResourceLoadWorker::Submit(load, std::move(finish));
  }
  return request;
}

void Resources::CompletePendingLoads() {
  // Has to come first: FinishLoad uses what the worker writes into the record.
  MainThreadQueue::WaitForExpected();
  // The loads are collected before any is finished, because FinishLoad erases from the pending
  // list and a callback may add to it.
  std::vector<std::shared_ptr<detail::ResourceLoad>> loads;
  for (const auto& weak : State().pending)
    if (auto load = weak.lock()) loads.push_back(std::move(load));
  // Their queued completions find them done and do nothing.
  for (const auto& load : loads) FinishLoad(load);
}

size_t Resources::PendingLoadCount() {
  size_t count = 0;
  for (const auto& weak : State().pending) {
    auto load = weak.lock();
    // A cancelled load can stay listed until a completion sweeps it out, so it is skipped here.
    if (load && !load->done && !load->cancelled.load()) ++count;
  }
  return count;
}

bool Resources::IsCached(const std::string& path, AssetKind kind) {
  return State().cache.count(CacheKey{path, kind}) != 0;
}

// Answers from file names and the art list without opening the file, so a broken descriptor still
// counts as existing.
bool Resources::Exists(const std::string& path, AssetKind kind) {
  if (path.empty()) return false;
  bool sprite = kind == AssetKind::Sprite || (kind == AssetKind::Any && IsSpritePath(path));
  // A declaration alone is enough for a sprite, since a placeholder can stand in for the picture.
  if (sprite) return Art().Declares(path) || !FindImage(path).empty();
  switch (kind) {
    case AssetKind::Texture:
      return !FindImage(path).empty();
    case AssetKind::Font:
      return Files::Exists(FullPath(path + ".font.json"));
    case AssetKind::Material:
      return Files::Exists(FullPath(path + ".mat.json"));
    case AssetKind::Template:
      return Files::Exists(FullPath(path + ".json"));
    case AssetKind::Text:
      return !FindText(path).empty();
    default:
      return !FindImage(path).empty() || !FindText(path).empty() ||
             Files::Exists(FullPath(path + ".font.json")) || Files::Exists(FullPath(path + ".mat.json")) ||
             Art().Declares(path);
  }
}

void Resources::Unload(const std::shared_ptr<Asset>& asset) {
  if (!asset) return;
  auto& cache = State().cache;
  // Walks the whole cache, because one asset may sit under several keys.
  for (auto it = cache.begin(); it != cache.end();) {
    if (it->second == asset)
      it = cache.erase(it);
    else
      ++it;
  }
  // Other holders keep their pointer, but to an object now marked destroyed.
  Object::Destroy(asset.get());
}

int Resources::UnloadUnusedAssets() {
  int count = 0;
  auto& cache = State().cache;
  // Repeat: dropping a template can free the assets only it held.
  bool again = true;
  // If a template is the only other holder of a sprite and the sprite's path sorts first, the
  // first pass sees two owners on the sprite and drops only the template; the second pass drops
  // the sprite.
  while (again) {
    again = false;
    for (auto it = cache.begin(); it != cache.end();) {
      // A count of 1 is the cache's own pointer. A finished request still held counts as an owner
      // and keeps its asset cached.
      if (it->second.use_count() == 1) {
        it = cache.erase(it);
        ++count;
        again = true;
      } else {
        ++it;
      }
    }
  }
  return count;
}

void Resources::ClearCache() {
  // Loads under way finish for their holders (into the cache again).
  ResourceState& s = State();
  // Assets held elsewhere live on, but the next Load of their path makes a new object beside them.
  s.cache.clear();
  s.art.reset();
}

namespace {
// Created on first call, so a loader can be registered during static initialisation in any order.
std::unordered_map<std::type_index, Resources::TypedLoader>& TypedLoaders() {
  static std::unordered_map<std::type_index, Resources::TypedLoader> loaders;
  return loaders;
}
}  // namespace

void Resources::RegisterTypedLoader(std::type_index type, TypedLoader loader) {
  // Registering a type again replaces its earlier loader.
  TypedLoaders().insert_or_assign(type, std::move(loader));
}

const Resources::TypedLoader* Resources::FindTypedLoader(std::type_index type) {
  auto& loaders = TypedLoaders();
  auto it = loaders.find(type);
  // The pointer stays good as more types are added, since unordered_map does not move its
  // elements; registering the same type again changes the loader behind it.
  return it == loaders.end() ? nullptr : &it->second;
}

}  // namespace engine
