#pragma once
// Which compressed texture families the device can read. Each family answer
// is asked of the device once, on first use, and kept for the whole run.
//
//   if (TextureFormatSupports::ASTC()) ...  // pick the ASTC bundle
#include <array>
#include <optional>
#include <vector>

#include "engine/Device/TextureFormat.h"

namespace game {

class TextureFormatSupports {
 public:
  using Probe = bool (*)(engine::TextureFormat);

  // Every texture format of the engine, in the engine's order.
  static const std::vector<engine::TextureFormat>& AllFormats();
  static const std::array<engine::TextureFormat, 4> kDxt;
  static const std::array<engine::TextureFormat, 7> kEtc2;
  static const std::array<engine::TextureFormat, 4> kPvrtc;
  static const std::array<engine::TextureFormat, 12> kAstc;

  // The engine formats the device supports, in the engine's order (asked
  // afresh on every call).
  static std::vector<engine::TextureFormat> SupportsTextureFormat();
  static bool DXT();
  static bool ETC2();
  static bool PVRTC();
  static bool ASTC();

  // Forgets the kept answers and asks `probe` from now on (null: the device).
  static void ResetForTests(Probe probe = nullptr);

 private:
  template <size_t N>
  static bool Answer(std::optional<bool>& kept, const std::array<engine::TextureFormat, N>& family);
  static bool Ask(engine::TextureFormat format);

  static Probe _probe;
  static std::optional<bool> _dxt, _etc2, _pvrtc, _astc;
};

}  // namespace game
