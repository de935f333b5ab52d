#include "engine/Bundles/BundleAssetConverter.h"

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
  if (!asset.IsLoaded()) return fail("asset " + asset.Name() + " was unloaded with its bundle");
  if (asset.Kind() == BundleAssetKind::Sprite) {
    std::string why;
    auto sprite = Resources::SpriteFromPicture(resourceName, asset.Bytes(), &why);
    if (!sprite) return fail("picture " + asset.Path() + " cannot be read: " + why);
    return sprite;
  }
  if (asSprite) return fail("asset " + asset.Path() + " is not a picture");
  if (asset.Kind() == BundleAssetKind::Scene) return fail("asset " + asset.Path() + " is a scene");
  std::string text = asset.Text();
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
