/*
 * Sorts a bundle file into a kind by its extension alone, never looking at its contents; unknown
 * extensions fall through to Other.
 */
#include "engine/Bundles/BundleAssetKind.h"

#include <string>

namespace engine {

BundleAssetKind BundleAssetKindOfFile(std::string_view fileName) {
  size_t slash = fileName.find_last_of('/');
  std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  // The dot is sought only after the last slash, so "v1.2/readme" has no extension and gives
  // Other, while "Icons/Coin.PNG" is lowered to ".png" and gives Sprite.
  size_t dot = base.find_last_of('.');
  if (dot == std::string_view::npos) return BundleAssetKind::Other;
  std::string extension(base.substr(dot));
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (extension == ".scene") return BundleAssetKind::Scene;
  if (extension == ".json" || extension == ".prefab") return BundleAssetKind::Template;
  if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") return BundleAssetKind::Sprite;
  if (extension == ".wav" || extension == ".ogg" || extension == ".mp3" || extension == ".flac") {
    return BundleAssetKind::Sound;
  }
  if (extension == ".ttf" || extension == ".otf") return BundleAssetKind::Font;
  if (extension == ".txt") return BundleAssetKind::Text;
  return BundleAssetKind::Other;
}

}  // namespace engine
