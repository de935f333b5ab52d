/*
 * Turns the raw bytes of a bundle asset into the engine asset that fits its kind: sprite, sound,
 * font, template or plain text. The kinds with a decoder of their own are tried first, and what
 * remains is treated as text. A failure returns null and puts the reason in the optional error
 * string.
 */
#include "engine/Bundles/BundleAssetConverter.h"

#include "engine/AppConfig/AppConfig.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Net/DownloadedImagePolicy.h"
#include "engine/Render/FontFace.h"
#include "engine/Resources/FontAsset.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Resources/TextAsset.h"

namespace engine {

std::shared_ptr<Asset> BundleAssetConverter::ToAsset(const BundleAsset& asset,
                                                     const std::string& resourceName, bool asSprite,
                                                     std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<Asset> {
    if (error != nullptr) *error = why;
    return nullptr;
  };
  // Unloading empties the bytes, so going on would convert empty content, and a text asset would
  // even seem to succeed.
  if (!asset.IsLoaded()) return fail("asset " + asset.Name() + " was unloaded with its bundle");
  if (asset.Kind() == BundleAssetKind::Sprite) {
    // A bundle may come from the network, with no digest to vouch for it:
    // its pictures are held to the limits of downloaded pictures.
    const auto policy = DownloadedImagePolicy::FromAppConfig(AppConfig::Current());
    std::string why;
    auto sprite = Resources::SpriteFromPicture(resourceName, asset.Bytes(), policy.SizeCheck(), &why);
    if (!sprite) return fail("picture " + asset.Path() + " cannot be read: " + why);
    return sprite;
  }
  // Sprites have already returned above, so a caller asking for a sprite gets an error here rather
  // than an asset of another type.
  if (asSprite) return fail("asset " + asset.Path() + " is not a picture");
  if (asset.Kind() == BundleAssetKind::Scene) return fail("asset " + asset.Path() + " is a scene");
  if (asset.Kind() == BundleAssetKind::Sound) {
    std::string why;
    auto clip = AudioClip::FromBytes(asset.Name(), asset.Bytes(), &why);
    if (!clip) return fail("sound " + asset.Path() + " cannot be read: " + why);
    clip->SetResourcePath(resourceName);
    return clip;
  }
  if (asset.Kind() == BundleAssetKind::Font) {
    // Faces open it by this name, for as long as the run lasts.
    const std::string file = "bundle:" + asset.Path();
    std::string why;
    // The bytes must be registered under the name before FontAsset is created from it, as no such
    // file exists on disk.
    if (!FontFace::AddMemoryFile(file, asset.Bytes(), &why))
      return fail("font " + asset.Path() + " cannot be read: " + why);
    auto font = FontAsset::FromFile(file);
    font->SetName(asset.Name());
    return font;
  }
  std::string text = asset.Text();
  // Both conditions count: a Template entry whose text is not in template form falls through and
  // becomes a TextAsset, as does the kind Other.
  if (asset.Kind() == BundleAssetKind::Template && Template::IsTemplateText(text)) {
    std::string why;
    auto loaded = Template::Parse(resourceName, asset.Path(), text, &why);
    if (!loaded) return fail(why);
    loaded->SetName(asset.Name());
    return loaded;
  }
  auto textAsset = std::make_shared<TextAsset>(std::move(text));
  textAsset->SetName(asset.Name());
  return textAsset;
}

}  // namespace engine
