#pragma once
// Shipped resources under the data folder, loaded by path without extension
// ("Popups/Exit", "Sprites/Currency/CoinsUSA", "Fonts/LatinotypeSans").
//
// What a path names is found by the files next to it:
//   <path>.json        a view template (a JSON object with "template"), else a text asset
//   <path>.scene.json  a scene (loaded through SceneLoader, not as an asset)
//   <path>.png / .jpg  a sprite when asked for one or when the path has "Sprites/",
//                      else a texture
//   <path>.font.json   a font asset;  <path>.mat.json  a material
//   <path>.txt / .bytes / .csv   a text asset
//   a sprite declared in the art list (data/Art/Sprites.txt) without a file
//                      draws as a placeholder; an undeclared sprite fails.
// Loaded assets are cached by path until UnloadUnusedAssets finds nobody
// holding them (or Unload drops one).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Resources/Asset.h"

namespace engine {

class Sprite;
class Texture2D;
class Material;
class FontAsset;
class TextAsset;
class Template;
class ArtList;

enum class AssetKind { Any, Sprite, Texture, Text, Material, Font, Template };

// An asynchronous load: done on the first query in a later frame (or when
// Resources::CompletePendingLoads runs), with its progress until then.
class ResourceRequest {
 public:
  ResourceRequest(std::string path, AssetKind kind);
  bool IsDone();
  float Progress();
  std::shared_ptr<Asset> GetAsset();
  const std::string& Path() const { return _path; }

 private:
  friend class Resources;
  void Finish();
  std::string _path;
  AssetKind _kind;
  int64_t _startFrame;
  bool _done = false;
  std::shared_ptr<Asset> _asset;
};

class Resources {
 public:
  static std::shared_ptr<Asset> Load(const std::string& path, AssetKind kind = AssetKind::Any);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path);
  // Every asset directly in a folder (not its subfolders), by file name.
  static std::vector<std::shared_ptr<Asset>> LoadAll(const std::string& folder,
                                                     AssetKind kind = AssetKind::Any);
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder);
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, AssetKind kind = AssetKind::Any);
  // Finishes every asynchronous load now.
  static void CompletePendingLoads();

  // Whether a load of that kind would find something (no loading).
  static bool Exists(const std::string& path, AssetKind kind = AssetKind::Any);
  // Drops one asset from the cache and marks it destroyed.
  static void Unload(const std::shared_ptr<Asset>& asset);
  // Drops every cached asset that nothing else holds; returns how many.
  static int UnloadUnusedAssets();
  // Empties the cache and forgets the art list (tests; the data folder changed).
  static void ClearCache();

  // The shipped art list.
  static const ArtList& Art();
  // The file for a resource path and extension under the data folder.
  static std::string FullPath(const std::string& relative);

  // Text of the message for a failed load ("" when the last load succeeded).
  static const std::string& LastError();

  // Asset types this folder does not load itself (sound clips, skeleton sets)
  // register their own loader, so template fields of those types resolve.
  // `exists` answers without loading, for the template checker.
  struct TypedLoader {
    std::function<std::shared_ptr<Asset>(const std::string& path)> load;
    std::function<bool(const std::string& path)> exists;
  };
  static void RegisterTypedLoader(std::type_index type, TypedLoader loader);
  static const TypedLoader* FindTypedLoader(std::type_index type);

 private:
  template <class T>
  static AssetKind KindOf();
};

}  // namespace engine

#include "engine/Render/Material.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/FontAsset.h"
#include "engine/Resources/TextAsset.h"

namespace engine {

class Template;

template <class T>
AssetKind Resources::KindOf() {
  if constexpr (std::is_same_v<T, Sprite>)
    return AssetKind::Sprite;
  else if constexpr (std::is_same_v<T, Texture2D>)
    return AssetKind::Texture;
  else if constexpr (std::is_same_v<T, TextAsset>)
    return AssetKind::Text;
  else if constexpr (std::is_same_v<T, Material>)
    return AssetKind::Material;
  else if constexpr (std::is_same_v<T, FontAsset>)
    return AssetKind::Font;
  else if constexpr (std::is_same_v<T, Template>)
    return AssetKind::Template;
  else
    return AssetKind::Any;
}

template <class T>
std::shared_ptr<T> Resources::Load(const std::string& path) {
  return std::dynamic_pointer_cast<T>(Load(path, KindOf<T>()));
}

template <class T>
std::vector<std::shared_ptr<T>> Resources::LoadAll(const std::string& folder) {
  std::vector<std::shared_ptr<T>> out;
  for (auto& a : LoadAll(folder, KindOf<T>()))
    if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
  return out;
}

}  // namespace engine
