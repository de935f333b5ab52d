#pragma once
// Limits for pictures that come from the network (avatars, bot pictures).
// Shipped art is trusted and decoded without them.
//
// Check() looks only at the bytes' header: the format's magic (PNG or JPEG)
// and the width and height it declares, before anything is decoded. The
// decoder takes it as its size check:
//
//   auto policy = DownloadedImagePolicy::FromAppConfig(AppConfig::Current());
//   ImageCodec::DecodeWithLimits(bytes, policy.SizeCheck(), &error);
// or, checking the magic too:
//   if (auto check = policy.Check(bytes); !check.ok) ... check.error
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace engine {

class AppConfig;

class DownloadedImagePolicy {
 public:
  enum class Format { Unknown = 0, Png = 1, Jpeg = 2 };

  struct Result {
    bool ok = false;
    Format format = Format::Unknown;
    int width = 0;
    int height = 0;
    std::string error;
  };

  size_t maxBytes = 8u * 1024u * 1024u;
  int maxSide = 4096;                 // width and height each
  int64_t maxPixels = 4096LL * 4096;  // width * height

  static DownloadedImagePolicy FromAppConfig(const AppConfig& config);

  // Magic, declared size and byte count against the limits.
  Result Check(std::span<const uint8_t> bytes) const;
  // The size limits alone, for a decoder that has read the header itself.
  bool Allows(int width, int height, size_t encodedBytes, std::string& reason) const;
  // Allows() in the form the engine's decoder takes.
  std::function<bool(int, int, size_t, std::string&)> SizeCheck() const;

  // Header readers (no decoding); false when the bytes are not that format
  // or the header is cut short.
  static Format DetectFormat(std::span<const uint8_t> bytes);
  static bool PeekPngSize(std::span<const uint8_t> bytes, int& width, int& height);
  static bool PeekJpegSize(std::span<const uint8_t> bytes, int& width, int& height);
};

}  // namespace engine
