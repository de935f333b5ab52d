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
// holding them (or Unload drops one). The cache, placeholders (drawn through
// the glyph atlas) and textures belong to the main thread; only the reading
// of files and the decoding of pictures runs on the resource worker.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Resources/Asset.h"
#include "engine/Resources/AssetKind.h"
#include "engine/Resources/ResourceRequest.h"

namespace engine {

class Sprite;
class Texture2D;
class Material;
class FontAsset;
class TextAsset;
class Template;
class ArtList;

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
  // Loads in the background (see ResourceRequest.h): the files are read and
  // pictures decoded by the resource worker, the asset is made and cached on
  // the main thread in a later frame. A path already loaded completes in the
  // next frame too.
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, AssetKind kind = AssetKind::Any);
  // Finishes every asynchronous load now, waiting for the worker (tools and
  // tests that run no frames).
  static void CompletePendingLoads();
  // Asynchronous loads asked for and not done (cancelled ones not counted).
  static size_t PendingLoadCount();
  // Whether the cache holds that path and kind.
  static bool IsCached(const std::string& path, AssetKind kind = AssetKind::Any);

  // Whether a load of that kind would find something (no loading).
  static bool Exists(const std::string& path, AssetKind kind = AssetKind::Any);
  // Drops one asset from the cache and marks it destroyed.
  static void Unload(const std::shared_ptr<Asset>& asset);
  // Drops every cached asset that nothing else holds; returns how many.
  static int UnloadUnusedAssets();
  // Empties the cache and forgets the art list (tests; the data folder changed).
  static void ClearCache();

  // A sprite of shipped art from picture bytes (PNG or JPEG) for a resource
  // path: the art list's pivot, border and pixels per unit for that path, the
  // global texture quality applied. Nothing (and `error` set) when the bytes
  // are no readable picture. Also used for pictures out of asset bundles.
  static std::shared_ptr<Sprite> SpriteFromPicture(const std::string& path, const std::vector<uint8_t>& bytes,
                                                   std::string* error = nullptr);
  // The same for a picture from outside the app's own files: `limits`
  // (ImageCodec's size check) accepts its size before anything is decoded.
  static std::shared_ptr<Sprite> SpriteFromPicture(
      const std::string& path, const std::vector<uint8_t>& bytes,
      const std::function<bool(int width, int height, size_t encodedBytes, std::string& reason)>& limits,
      std::string* error);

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
