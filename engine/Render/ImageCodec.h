#pragma once
// The engine's one image decoder and encoder (PNG and JPEG through SDL_image),
// used for shipped art and downloaded pictures alike. Only PNG and JPEG are
// decoded, chosen by their signature (never by the image library's guess),
// and a PNG's chunk structure is checked before its decoder sees it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Render/PixelBuffer.h"

namespace engine {

class ImageCodec {
 public:
  // Called with the picture's size (read from its header, before anything is
  // decoded) and its encoded length; returns false with a reason to refuse it.
  // Downloaded pictures pass the network layer's image limits here.
  using SizeCheck = std::function<bool(int width, int height, size_t encodedBytes, std::string& reason)>;

  // Width and height from a PNG or JPEG header, without decoding.
  static std::optional<std::pair<int, int>> PeekSize(const std::vector<uint8_t>& bytes);

  // Whether the bytes start with the PNG or the JPEG signature.
  static bool IsPng(const std::vector<uint8_t>& bytes);
  static bool IsJpeg(const std::vector<uint8_t>& bytes);
  // The chunks of a PNG: each length within the file, IHDR first and valid,
  // no critical chunk but IHDR, PLTE, IDAT and IEND, PLTE and tRNS where and
  // as long as the colour type allows, image data, and an IEND. False with
  // `reason` set otherwise.
  static bool CheckPngStructure(const std::vector<uint8_t>& bytes, std::string& reason);

  // Decodes PNG or JPEG into RGBA pixels; nothing (and `error` set) when the
  // bytes are not a readable picture.
  static std::optional<PixelBuffer> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  // As Decode, after `check` accepted the header's size, and again with the
  // decoded size. A picture whose size cannot be read from its header is
  // refused.
  static std::optional<PixelBuffer> DecodeWithLimits(const std::vector<uint8_t>& bytes,
                                                     const SizeCheck& check, std::string* error = nullptr);
  static std::optional<PixelBuffer> DecodeFile(const std::string& path, std::string* error = nullptr);

  static std::vector<uint8_t> EncodePng(const PixelBuffer& pixels);
  static bool SavePng(const PixelBuffer& pixels, const std::string& path);
};

}  // namespace engine
