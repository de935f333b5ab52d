#pragma once
// Turns an asset read out of a bundle into the engine object that the shipped
// resources give for the same name, so a name loads alike from either place:
//   a sprite picture   -> Sprite (the art list's settings for the resource
//                         name), decoded within the downloaded-picture limits
//   a view template    -> Template (a JSON object whose first key is "template")
//   a sound            -> AudioClip
//   a font file        -> FontAsset reading the file from memory
//   anything else      -> TextAsset with the file's bytes (texts, JSON data)
// A sound, font or picture that cannot be read fails with its path named.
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
