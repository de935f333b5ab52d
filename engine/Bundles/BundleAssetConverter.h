#pragma once
// Turns an asset read out of a bundle into the engine object that the shipped
// resources give for the same name, so a name loads alike from either place:
//   a sprite picture   -> Sprite (the art list's settings for the resource name)
//   a view template    -> Template (a JSON object whose first key is "template")
//   anything else      -> TextAsset with the file's bytes (texts, JSON data,
//                         sounds and fonts as raw bytes)
// Scenes are not converted: their users open them from the bundle.
#include <memory>
#include <string>

#include "engine/Bundles/BundleAsset.h"
#include "engine/Resources/Asset.h"

namespace engine {

class BundleAssetConverter {
 public:
  // `resourceName` is the name the asset was asked for ("Sprites/MainGoal_Coins");
  // with `asSprite` only a picture is accepted. Nothing, with `error` set,
  // when the asset cannot become what was asked for.
  static std::shared_ptr<Asset> ToAsset(const BundleAsset& asset, const std::string& resourceName,
                                        bool asSprite, std::string* error);
};

}  // namespace engine
