/*
 * Decides from the first bytes of an encoded picture whether it may be decoded. Check finds the
 * format, reads the declared width and height with the matching Peek function, and passes them
 * with the byte count to Allows, which compares them with the limits. SizeCheck wraps the same
 * Allows test for a decoder. The limits start from the defaults in the class and FromAppConfig may
 * replace them.
 */
#include "engine/Net/DownloadedImagePolicy.h"

#include <cstring>

#include "engine/AppConfig/AppConfig.h"

namespace engine {

namespace {

constexpr uint8_t kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t ReadBig32(const uint8_t* p) {
  // Each byte is widened to unsigned before shifting; as a plain int, a first byte of 0x80 or more
  // shifted by 24 would not fit.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint16_t ReadBig16(const uint8_t* p) {
  return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

}  // namespace

DownloadedImagePolicy DownloadedImagePolicy::FromAppConfig(const AppConfig& config) {
  DownloadedImagePolicy policy;
  // The built-in limit is the fallback value, and a configured zero or negative number is ignored,
  // so the configuration cannot switch a limit off.
  int64_t bytes = config.GetInt(AppConfig::kImageMaxBytes, static_cast<int64_t>(policy.maxBytes));
  if (bytes > 0) policy.maxBytes = static_cast<size_t>(bytes);
  int64_t side = config.GetInt(AppConfig::kImageMaxSide, policy.maxSide);
  // The upper bound keeps the cast to int from changing the value.
  if (side > 0 && side <= INT32_MAX) policy.maxSide = static_cast<int>(side);
  int64_t pixels = config.GetInt(AppConfig::kImageMaxPixels, policy.maxPixels);
  if (pixels > 0) policy.maxPixels = pixels;
  return policy;
}

DownloadedImagePolicy::Format DownloadedImagePolicy::DetectFormat(std::span<const uint8_t> bytes) {
  if (bytes.size() >= sizeof(kPngMagic) && std::memcmp(bytes.data(), kPngMagic, sizeof(kPngMagic)) == 0) {
    return Format::Png;
  }
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Format::Jpeg;
  return Format::Unknown;
}

bool DownloadedImagePolicy::PeekPngSize(std::span<const uint8_t> bytes, int& width, int& height) {
  // Magic, then the IHDR chunk: length (4), "IHDR", width (4), height (4).
  if (bytes.size() < 24 || DetectFormat(bytes) != Format::Png) return false;
  if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
  uint32_t w = ReadBig32(bytes.data() + 16);
  uint32_t h = ReadBig32(bytes.data() + 20);
  // Sizes are unsigned in the file but returned as int, so larger values are refused. On false,
  // width and height are left untouched.
  if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Walks the segments from the start until a frame header gives the size. Segments before it, such
// as metadata, are skipped by their length, so the size is found however far in it sits, provided
// the bytes reach it.
bool DownloadedImagePolicy::PeekJpegSize(std::span<const uint8_t> bytes, int& width, int& height) {
  if (DetectFormat(bytes) != Format::Jpeg) return false;
  size_t i = 2;
  // Four bytes cover the marker and the length field read below.
  while (i + 4 <= bytes.size()) {
    if (bytes[i] != 0xFF) return false;
    uint8_t marker = bytes[i + 1];
    if (marker == 0xFF) {  // fill byte
      // Moves one byte only, since the next 0xFF may be the one that begins the marker.
      ++i;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // end, or scan data before any frame header
    uint16_t length = ReadBig16(bytes.data() + i + 2);
    if (length < 2) return false;
    // C4, C8 and CC lie inside the range but are not frame headers.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // After the marker come length (2), precision (1), height (2) and width (2): 9 bytes with
      // the marker, 7 by the segment's own count.
      if (i + 9 > bytes.size() || length < 7) return false;
      int h = ReadBig16(bytes.data() + i + 5);
      int w = ReadBig16(bytes.data() + i + 7);
      if (w == 0 || h == 0) return false;
      width = w;
      height = h;
      return true;
    }
    // The length counts its own two bytes but not the marker, so a length of 16 moves i by 18. The
    // minimum of 2 checked above matches this.
    i += 2 + length;
  }
  return false;
}

// Stops at the first limit exceeded and explains it in reason; when everything fits, reason is
// left as it was.
bool DownloadedImagePolicy::Allows(int width, int height, size_t encodedBytes, std::string& reason) const {
  if (encodedBytes > maxBytes) {
    reason = "picture of " + std::to_string(encodedBytes) + " bytes is over the limit of " +
             std::to_string(maxBytes);
    return false;
  }
  if (width <= 0 || height <= 0) {
    reason = "picture has no size";
    return false;
  }
  if (width > maxSide || height > maxSide) {
    reason = "picture of " + std::to_string(width) + "x" + std::to_string(height) +
             " is over the side limit of " + std::to_string(maxSide);
    return false;
  }
  // Multiplied in 64 bits: with raised limits, 65536 x 65536 would overflow an int.
  if (static_cast<int64_t>(width) * height > maxPixels) {
    reason = "picture of " + std::to_string(width) + "x" + std::to_string(height) +
             " is over the pixel limit of " + std::to_string(maxPixels);
    return false;
  }
  return true;
}

std::function<bool(int, int, size_t, std::string&)> DownloadedImagePolicy::SizeCheck() const {
  // Captured by value, so the function stays usable after this policy is gone and does not see
  // later changes to it.
  DownloadedImagePolicy copy = *this;
  return [copy](int width, int height, size_t bytes, std::string& reason) {
    return copy.Allows(width, height, bytes, reason);
  };
}

DownloadedImagePolicy::Result DownloadedImagePolicy::Check(std::span<const uint8_t> bytes) const {
  Result result;
  result.format = DetectFormat(bytes);
  bool sized = false;
  switch (result.format) {
    case Format::Png:
      sized = PeekPngSize(bytes, result.width, result.height);
      break;
    case Format::Jpeg:
      sized = PeekJpegSize(bytes, result.width, result.height);
      break;
    case Format::Unknown:
      result.error = "not a PNG or JPEG picture";
      return result;
  }
  if (!sized) {
    result.error = "picture header is damaged or cut short";
    return result;
  }
  // The format and size stay in the result even when a limit refuses the picture, and the refusal
  // text goes straight into error.
  result.ok = Allows(result.width, result.height, bytes.size(), result.error);
  return result;
}

}  // namespace engine
