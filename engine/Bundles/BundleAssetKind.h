#pragma once
// What an asset of a bundle is; recorded by the packer in the bundle's index.
#include <string_view>

#include "engine/Core/EnumNames.h"

namespace engine {

enum class BundleAssetKind { Other = 0, Template = 1, Scene = 2, Sprite = 3, Sound = 4, Font = 5, Text = 6 };

// By file extension (".scene", ".json", ".png"...), ignoring letter case.
BundleAssetKind BundleAssetKindOfFile(std::string_view fileName);

}  // namespace engine

PD_ENUM_NAMES(engine::BundleAssetKind, "Engine.BundleAssetKind", {"Other", engine::BundleAssetKind::Other},
              {"Template", engine::BundleAssetKind::Template}, {"Scene", engine::BundleAssetKind::Scene},
              {"Sprite", engine::BundleAssetKind::Sprite}, {"Sound", engine::BundleAssetKind::Sound},
              {"Font", engine::BundleAssetKind::Font}, {"Text", engine::BundleAssetKind::Text})
