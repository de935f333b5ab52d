#include "engine/Resources/Resources.h"

#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/JsonDepth.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Placeholder.h"
#include "engine/Render/TextureQuality.h"
#include "engine/Resources/ArtList.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Time.h"

namespace engine {
namespace {

struct CacheKey {
  std::string path;
  AssetKind kind;
  bool operator<(const CacheKey& o) const { return path < o.path || (path == o.path && kind < o.kind); }
};

struct ResourceState {
  std::map<CacheKey, std::shared_ptr<Asset>> cache;
  std::vector<std::shared_ptr<ResourceRequest>> pending;
  std::optional<ArtList> art;
  std::string dataFolder;
  std::string lastError;
};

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
  return path.find("Sprites/") != std::string::npos;
}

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
    if (Files::Exists(full) && !Files::IsDirectory(full)) return full;
  }
  return {};
}

bool IsTemplateJson(const std::string& full) {
  auto text = Files::ReadText(full);
  return text && Template::IsTemplateText(*text);
}

std::shared_ptr<Asset> LoadSprite(const std::string& path, std::string& error) {
  const ArtList& art = Resources::Art();
  const ArtEntry* entry = art.Find(path);
  std::string image = FindImage(path);
  if (!image.empty()) {
    auto pixels = ImageCodec::DecodeFile(image, &error);
    if (!pixels) {
      Console::Error("Sprite picture " + image + " cannot be read: " + error);
      if (!entry) return nullptr;
    } else {
      // The global texture quality (half size on low-memory devices) keeps the sprite's size in the world.
      auto texture = std::make_shared<Texture2D>(TextureQuality::ApplyLimit(std::move(*pixels)));
      Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
      auto sprite = Sprite::Create(texture, rect, entry ? entry->pivot : Vector2::Half(),
                                   (entry ? entry->pixelsPerUnit : 100.0f) * TextureQuality::Scale(),
                                   (entry ? entry->border : Vector4()) * TextureQuality::Scale());
      sprite->SetName(path.substr(path.find_last_of('/') + 1));
      return sprite;
    }
  }
  if (entry) return Placeholder::MakeSprite(*entry);
  error = "Sprite is not declared in the art list: " + path;
  return nullptr;
}

// A material descriptor: {"shader": name, "properties": {name: number, colour
// text or list of up to four numbers}}.
std::shared_ptr<Asset> LoadMaterial(const std::string& path, const std::string& text, std::string& error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<Asset> {
    error = path + ".mat.json: " + why;
    return nullptr;
  };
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
    if (fields::ReadNumber(v, number)) {
      m->SetFloat(it.key(), static_cast<float>(number));
    } else if (v.is_string() && fields::ReadColor(v, c)) {
      m->SetColor(it.key(), c);
    } else if (v.is_array() && !v.empty() && v.size() <= 4) {
      Vector4 vec;
      float* dst[4] = {&vec.x, &vec.y, &vec.z, &vec.w};
      for (size_t i = 0; i < v.size(); ++i) {
        if (!fields::ReadNumber(v[i], number))
          return fail("field \"properties." + it.key() + "\" must hold numbers only");
        *dst[i] = static_cast<float>(number);
      }
      m->SetVector(it.key(), vec);
    } else {
      return fail("field \"properties." + it.key() +
                  "\" must be a number, a colour or a list of up to four numbers");
    }
  }
  return m;
}

std::shared_ptr<Asset> LoadNow(const std::string& path, AssetKind kind, std::string& error) {
  std::string base = path;
  if (kind == AssetKind::Sprite || (kind == AssetKind::Any && IsSpritePath(path) && FindText(path).empty()))
    return LoadSprite(path, error);
  if (kind == AssetKind::Texture || kind == AssetKind::Any) {
    std::string image = FindImage(path);
    if (!image.empty()) {
      auto pixels = ImageCodec::DecodeFile(image, &error);
      if (!pixels) return nullptr;
      auto t = std::make_shared<Texture2D>(TextureQuality::ApplyLimit(std::move(*pixels)));
      t->SetName(path.substr(path.find_last_of('/') + 1));
      return t;
    }
    if (kind == AssetKind::Texture) {
      error = "no picture at " + path;
      return nullptr;
    }
  }
  if (kind == AssetKind::Font || kind == AssetKind::Any) {
    std::string full = Resources::FullPath(path + ".font.json");
    if (Files::Exists(full)) {
      auto text = Files::ReadText(full);
      std::shared_ptr<Asset> font = text ? FontAsset::FromJson(path, *text, &error) : nullptr;
      // A broken descriptor fails this one font, with the file and field named.
      if (!font) Console::Error("Font asset cannot be read: " + (error.empty() ? full : error));
      return font;
    }
    if (kind == AssetKind::Font) {
      error = "no font asset at " + path;
      return nullptr;
    }
  }
  if (kind == AssetKind::Material || kind == AssetKind::Any) {
    std::string full = Resources::FullPath(path + ".mat.json");
    if (Files::Exists(full)) {
      auto text = Files::ReadText(full);
      std::shared_ptr<Asset> material = text ? LoadMaterial(path, *text, error) : nullptr;
      if (!material) Console::Error("Material cannot be read: " + (error.empty() ? full : error));
      return material;
    }
    if (kind == AssetKind::Material) {
      error = "no material at " + path;
      return nullptr;
    }
  }
  std::string json = Resources::FullPath(path + ".json");
  bool hasJson = Files::Exists(json);
  if ((kind == AssetKind::Template || kind == AssetKind::Any) && hasJson && IsTemplateJson(json))
    return Template::LoadFile(path, false, &error);
  if (kind == AssetKind::Template) {
    error = "no template at " + path;
    return nullptr;
  }
  std::string textFile = FindText(path);
  if (!textFile.empty()) {
    auto text = Files::ReadText(textFile);
    if (!text) return nullptr;
    auto t = std::make_shared<TextAsset>(std::move(*text));
    t->SetName(path.substr(path.find_last_of('/') + 1));
    return t;
  }
  if (kind == AssetKind::Any && Resources::Art().Declares(path)) return LoadSprite(path, error);
  error = "nothing at " + path;
  return nullptr;
}

}  // namespace

ResourceRequest::ResourceRequest(std::string path, AssetKind kind)
    : _path(std::move(path)), _kind(kind), _startFrame(Time::FrameCount()) {}

void ResourceRequest::Finish() {
  if (_done) return;
  _done = true;
  _asset = Resources::Load(_path, _kind);
}

bool ResourceRequest::IsDone() {
  if (!_done && Time::FrameCount() > _startFrame) Finish();
  return _done;
}

float ResourceRequest::Progress() {
  return IsDone() ? 1.0f : 0.5f;
}

std::shared_ptr<Asset> ResourceRequest::GetAsset() {
  return IsDone() ? _asset : nullptr;
}

std::string Resources::FullPath(const std::string& relative) {
  return Paths::Combine(Paths::DataFolder(), relative);
}

const std::string& Resources::LastError() {
  return State().lastError;
}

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
  if (it != s.cache.end()) return it->second;
  std::string error;
  auto asset = LoadNow(path, kind, error);
  if (!asset) {
    State().lastError = error.empty() ? "nothing at " + path : error;
    if (kind == AssetKind::Sprite || (kind == AssetKind::Any && IsSpritePath(path)))
      Console::Warning(State().lastError);
    return nullptr;
  }
  if (asset->ResourcePath().empty()) asset->SetResourcePath(path);
  State().cache[key] = asset;
  return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(const std::string& folder, AssetKind kind) {
  std::vector<std::shared_ptr<Asset>> out;
  std::error_code ec;
  std::filesystem::path dir(FullPath(folder));
  if (!std::filesystem::is_directory(dir, ec)) return out;
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (!e.is_regular_file()) continue;
    std::string file = e.path().filename().string();
    if (file.size() > 11 && file.compare(file.size() - 11, 11, ".scene.json") == 0) continue;
    std::string name = file;
    for (const char* ext : {".font.json", ".mat.json"}) {
      std::string x(ext);
      if (name.size() > x.size() && name.compare(name.size() - x.size(), x.size(), x) == 0) {
        name = name.substr(0, name.size() - x.size());
        break;
      }
    }
    if (name == file) name = name.substr(0, name.find_last_of('.'));
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (const auto& name : names) {
    std::string path = folder.empty() ? name : folder + "/" + name;
    if (auto a = Load(path, kind)) out.push_back(a);
  }
  return out;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path, AssetKind kind) {
  auto request = std::make_shared<ResourceRequest>(path, kind);
  State().pending.push_back(request);
  return request;
}

void Resources::CompletePendingLoads() {
  auto pending = std::move(State().pending);
  State().pending.clear();
  for (auto& r : pending) r->Finish();
}

bool Resources::Exists(const std::string& path, AssetKind kind) {
  if (path.empty()) return false;
  bool sprite = kind == AssetKind::Sprite || (kind == AssetKind::Any && IsSpritePath(path));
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
  for (auto it = cache.begin(); it != cache.end();) {
    if (it->second == asset)
      it = cache.erase(it);
    else
      ++it;
  }
  Object::Destroy(asset.get());
}

int Resources::UnloadUnusedAssets() {
  int count = 0;
  auto& cache = State().cache;
  // Repeat: dropping a template can free the assets only it held.
  bool again = true;
  while (again) {
    again = false;
    for (auto it = cache.begin(); it != cache.end();) {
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
  ResourceState& s = State();
  s.cache.clear();
  s.pending.clear();
  s.art.reset();
}

namespace {
std::unordered_map<std::type_index, Resources::TypedLoader>& TypedLoaders() {
  static std::unordered_map<std::type_index, Resources::TypedLoader> loaders;
  return loaders;
}
}  // namespace

void Resources::RegisterTypedLoader(std::type_index type, TypedLoader loader) {
  TypedLoaders().insert_or_assign(type, std::move(loader));
}

const Resources::TypedLoader* Resources::FindTypedLoader(std::type_index type) {
  auto& loaders = TypedLoaders();
  auto it = loaders.find(type);
  return it == loaders.end() ? nullptr : &it->second;
}

}  // namespace engine
