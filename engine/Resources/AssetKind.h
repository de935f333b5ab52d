#pragma once
// What a resource load asks for (Resources::Load): anything the path names,
// or one kind of asset.
namespace engine {

enum class AssetKind { Any, Sprite, Texture, Text, Material, Font, Template };

}  // namespace engine
