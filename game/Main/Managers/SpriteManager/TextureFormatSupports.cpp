/*
 * Answers whether the device reads at least one format of a compressed texture family, and lists
 * the single formats it supports. The four family questions go through Answer, which keeps each
 * result in its own static optional. Answer and the uncached full list both put the question
 * through Ask, so a probe set by ResetForTests replaces the device for both.
 */
#include "Main/Managers/SpriteManager/TextureFormatSupports.h"

#include "engine/Device/Device.h"

namespace game {

using engine::TextureFormat;

const std::array<TextureFormat, 4> TextureFormatSupports::kDxt = {
    TextureFormat::DXT1, TextureFormat::DXT5, TextureFormat::DXT5Crunched, TextureFormat::DXT1Crunched};
const std::array<TextureFormat, 7> TextureFormatSupports::kEtc2 = {
    TextureFormat::ETC2_RGB, TextureFormat::ETC2_RGBA1,    TextureFormat::ETC2_RGBA8,  TextureFormat::EAC_R,
    TextureFormat::EAC_RG,   TextureFormat::EAC_RG_SIGNED, TextureFormat::EAC_R_SIGNED};
const std::array<TextureFormat, 4> TextureFormatSupports::kPvrtc = {
    TextureFormat::PVRTC_RGB2, TextureFormat::PVRTC_RGB4, TextureFormat::PVRTC_RGBA2,
    TextureFormat::PVRTC_RGBA4};
// The six block sizes listed twice, as the asset pipeline names them.
const std::array<TextureFormat, 12> TextureFormatSupports::kAstc = {
    TextureFormat::ASTC_4x4, TextureFormat::ASTC_5x5,   TextureFormat::ASTC_6x6,
    TextureFormat::ASTC_8x8, TextureFormat::ASTC_10x10, TextureFormat::ASTC_12x12,
    TextureFormat::ASTC_4x4, TextureFormat::ASTC_5x5,   TextureFormat::ASTC_6x6,
    TextureFormat::ASTC_8x8, TextureFormat::ASTC_10x10, TextureFormat::ASTC_12x12};

TextureFormatSupports::Probe TextureFormatSupports::_probe = nullptr;
std::optional<bool> TextureFormatSupports::_dxt;
std::optional<bool> TextureFormatSupports::_etc2;
std::optional<bool> TextureFormatSupports::_pvrtc;
std::optional<bool> TextureFormatSupports::_astc;

const std::vector<TextureFormat>& TextureFormatSupports::AllFormats() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<TextureFormat> all = engine::EnumValues<TextureFormat>();
  return all;
}

bool TextureFormatSupports::Ask(TextureFormat format) {
  return _probe != nullptr ? _probe(format) : engine::Device::SupportsTextureFormat(format);
}

std::vector<TextureFormat> TextureFormatSupports::SupportsTextureFormat() {
  std::vector<TextureFormat> supported;
  for (TextureFormat format : AllFormats())
    if (Ask(format)) supported.push_back(format);
  return supported;
}

// One supported member is enough: a device that reads ETC2_RGB but not EAC_RG still answers true
// for ETC2. An empty `kept` means not asked yet, while a kept false is a full answer and is
// returned without asking again.
template <size_t N>
bool TextureFormatSupports::Answer(std::optional<bool>& kept, const std::array<TextureFormat, N>& family) {
  if (kept.has_value()) return *kept;
  // Set before the loop so that a family with no supported member keeps false instead of staying
  // empty.
  kept = false;
  for (TextureFormat format : family) {
    if (Ask(format)) {
      kept = true;
      break;
    }
  }
  return *kept;
}

bool TextureFormatSupports::DXT() {
  return Answer(_dxt, kDxt);
}
bool TextureFormatSupports::ETC2() {
  return Answer(_etc2, kEtc2);
}
bool TextureFormatSupports::PVRTC() {
  return Answer(_pvrtc, kPvrtc);
}
bool TextureFormatSupports::ASTC() {
  return Answer(_astc, kAstc);
}

void TextureFormatSupports::ResetForTests(Probe probe) {
  _probe = probe;
  // The kept answers came from the former source, so all four must go when the source changes.
  _dxt.reset();
  _etc2.reset();
  _pvrtc.reset();
  _astc.reset();
}

}  // namespace game
