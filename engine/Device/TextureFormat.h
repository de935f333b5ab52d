/*
 * Lists the texture formats and gives each one its text name; Device::SupportsTextureFormat
 * decides which of them are accepted.
 */
#pragma once
// Texture formats the engine knows, in the engine's order.
#include "engine/Core/EnumNames.h"

namespace engine {

// The values count up from 0 without gaps, from Alpha8 as 0 to ASTC_HDR_12x12 as 32, so an entry
// put in the middle shifts the number of each one after it.
enum class TextureFormat {
  // The first six are uncompressed, and are the ones Device::SupportsTextureFormat accepts.
  Alpha8,
  RGB24,
  RGBA32,
  ARGB32,
  RGB565,
  RGBA4444,
  // Block-compressed formats from here on; SupportsTextureFormat answers false for them.
  DXT1,
  DXT5,
  // The crunched pair has DXT5 before DXT1, the reverse of the plain pair above.
  DXT5Crunched,
  DXT1Crunched,
  ETC2_RGB,
  ETC2_RGBA1,
  ETC2_RGBA8,
  EAC_R,
  EAC_RG,
  EAC_RG_SIGNED,
  EAC_R_SIGNED,
  PVRTC_RGB2,
  PVRTC_RGB4,
  PVRTC_RGBA2,
  PVRTC_RGBA4,
  // An ASTC block takes 128 bits whatever its size in pixels, so 4x4 costs 8 bits a pixel and
  // 12x12 about 0.89.
  ASTC_4x4,
  ASTC_5x5,
  ASTC_6x6,
  ASTC_8x8,
  ASTC_10x10,
  ASTC_12x12,
  ASTC_HDR_4x4,
  ASTC_HDR_5x5,
  ASTC_HDR_6x6,
  ASTC_HDR_8x8,
  ASTC_HDR_10x10,
  ASTC_HDR_12x12,
};

}  // namespace engine

// Pairs each enumerator with its own spelling, in the order of the enum; a new format goes into
// both lists.
PD_ENUM_NAMES(
    engine::TextureFormat, "Engine.TextureFormat", {"Alpha8", engine::TextureFormat::Alpha8},
    {"RGB24", engine::TextureFormat::RGB24}, {"RGBA32", engine::TextureFormat::RGBA32},
    {"ARGB32", engine::TextureFormat::ARGB32}, {"RGB565", engine::TextureFormat::RGB565},
    {"RGBA4444", engine::TextureFormat::RGBA4444}, {"DXT1", engine::TextureFormat::DXT1},
    {"DXT5", engine::TextureFormat::DXT5}, {"DXT5Crunched", engine::TextureFormat::DXT5Crunched},
    {"DXT1Crunched", engine::TextureFormat::DXT1Crunched}, {"ETC2_RGB", engine::TextureFormat::ETC2_RGB},
    {"ETC2_RGBA1", engine::TextureFormat::ETC2_RGBA1}, {"ETC2_RGBA8", engine::TextureFormat::ETC2_RGBA8},
    {"EAC_R", engine::TextureFormat::EAC_R}, {"EAC_RG", engine::TextureFormat::EAC_RG},
    {"EAC_RG_SIGNED", engine::TextureFormat::EAC_RG_SIGNED},
    {"EAC_R_SIGNED", engine::TextureFormat::EAC_R_SIGNED}, {"PVRTC_RGB2", engine::TextureFormat::PVRTC_RGB2},
    {"PVRTC_RGB4", engine::TextureFormat::PVRTC_RGB4}, {"PVRTC_RGBA2", engine::TextureFormat::PVRTC_RGBA2},
    {"PVRTC_RGBA4", engine::TextureFormat::PVRTC_RGBA4}, {"ASTC_4x4", engine::TextureFormat::ASTC_4x4},
    {"ASTC_5x5", engine::TextureFormat::ASTC_5x5}, {"ASTC_6x6", engine::TextureFormat::ASTC_6x6},
    {"ASTC_8x8", engine::TextureFormat::ASTC_8x8}, {"ASTC_10x10", engine::TextureFormat::ASTC_10x10},
    {"ASTC_12x12", engine::TextureFormat::ASTC_12x12}, {"ASTC_HDR_4x4", engine::TextureFormat::ASTC_HDR_4x4},
    {"ASTC_HDR_5x5", engine::TextureFormat::ASTC_HDR_5x5},
    {"ASTC_HDR_6x6", engine::TextureFormat::ASTC_HDR_6x6},
    {"ASTC_HDR_8x8", engine::TextureFormat::ASTC_HDR_8x8},
    {"ASTC_HDR_10x10", engine::TextureFormat::ASTC_HDR_10x10},
    {"ASTC_HDR_12x12", engine::TextureFormat::ASTC_HDR_12x12})
