/*
 * Checks that downloaded pictures are held to limits on bytes, side length and pixel count before
 * and after decoding. Handmade PNG and JPEG headers go through the policy's Check, which needs no
 * pixel data to name the format and read the size. The policy's SizeCheck yields a callback that
 * DecodeWithLimits consults, and fixture files from disk are refused that way. A last test swaps
 * in its own callback to record when it is asked.
 */
#include "engine/Net/DownloadedImagePolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Files.h"
#include "engine/Render/ImageCodec.h"

namespace {

using engine::DownloadedImagePolicy;

// Builds only the signature and the IHDR chunk, with no image data. Width and height are
// big-endian, so 600 is written as 0, 0, 2, 0x58.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(v >> shift));
  }
  bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return bytes;
}

std::vector<uint8_t> JpegHeader(uint16_t width, uint16_t height) {
  // SOI, an APP0 segment, then a baseline frame header.
  std::vector<uint8_t> bytes = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F', 0xFF, 0xC0, 0x00, 0x11, 0x08};
  // JPEG stores height before width, the reverse of PNG; the 150 by 120 case would reveal a swap.
  bytes.push_back(static_cast<uint8_t>(height >> 8));
  bytes.push_back(static_cast<uint8_t>(height));
  bytes.push_back(static_cast<uint8_t>(width >> 8));
  bytes.push_back(static_cast<uint8_t>(width));
  bytes.insert(bytes.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
  return bytes;
}

TEST(DownloadedImageLimits, HeaderChecksBeforeDecoding) {
  DownloadedImagePolicy policy;
  policy.maxBytes = 1000;
  policy.maxSide = 512;
  // 90000 pixels, so 500 by 500 fails on its 250000 pixels although both sides are under 512,
  // while 600 by 10 fails on its side alone.
  policy.maxPixels = 300 * 300;
  std::vector<uint8_t> padded = PngHeader(10, 10);
  padded.resize(2000);
  std::vector<uint8_t> cut = PngHeader(10, 10);
  // Ends two bytes into the width field: the signature still identifies a PNG, but the size can't
  // be read.
  cut.resize(18);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool ok;
    // Expected for refused input too, since the format is told from the signature even when the
    // size or length fails.
    DownloadedImagePolicy::Format format;
  };
  const Case cases[] = {
      {"small png", PngHeader(150, 150), true, DownloadedImagePolicy::Format::Png},
      {"small jpeg", JpegHeader(150, 120), true, DownloadedImagePolicy::Format::Jpeg},
      {"png too wide", PngHeader(600, 10), false, DownloadedImagePolicy::Format::Png},
      {"jpeg too many pixels", JpegHeader(500, 500), false, DownloadedImagePolicy::Format::Jpeg},
      {"too many bytes", padded, false, DownloadedImagePolicy::Format::Png},
      {"html error page", {'<', 'h', 't', 'm', 'l', '>'}, false, DownloadedImagePolicy::Format::Unknown},
      {"png cut short", cut, false, DownloadedImagePolicy::Format::Png},
      {"png zero size", PngHeader(0, 10), false, DownloadedImagePolicy::Format::Png},
      {"jpeg without frame", {0xFF, 0xD8, 0xFF, 0xD9}, false, DownloadedImagePolicy::Format::Jpeg},
  };
  for (const Case& c : cases) {
    auto result = policy.Check(c.bytes);
    EXPECT_EQ(result.ok, c.ok) << c.what << ": " << result.error;
    EXPECT_EQ(result.format, c.format) << c.what;
    if (!c.ok) {
      EXPECT_FALSE(result.error.empty()) << c.what;
    }
  }
  auto jpeg = policy.Check(JpegHeader(150, 120));
  EXPECT_EQ(jpeg.width, 150);
  EXPECT_EQ(jpeg.height, 120);

  std::string reason;
  auto check = policy.SizeCheck();
  EXPECT_TRUE(check(100, 100, 500, reason));
  // Same size as the accepted call, but 5000 exceeds maxBytes; the next call is one pixel over
  // maxSide.
  EXPECT_FALSE(check(100, 100, 5000, reason));
  EXPECT_FALSE(check(513, 1, 10, reason));
}

std::vector<uint8_t> Fixture(const std::string& name) {
  auto bytes =
      engine::Files::ReadBytes(std::string(PD_SOURCE_DIR) + "/tests/fixtures/downloaded-images/" + name);
  EXPECT_TRUE(bytes.has_value()) << name;
  // A missing file records a failure and yields an empty vector, so callers that go on must check
  // for empty first.
  return bytes.value_or(std::vector<uint8_t>{});
}

TEST(DownloadedImageLimits, HostilePicturesAreRefusedWithoutDecodingThem) {
  // SVG text behind a JPEG signature (decoded at 6000x6000, or asking for
  // 6.4 GB, by a decoder that guesses the format), an SVG that fails to
  // parse (and leaked inside the image library), and a PNG whose tRNS chunk
  // overruns its colour type and the file (the decoder never returned).
  DownloadedImagePolicy policy;
  const char* names[] = {"svg-behind-jpeg-signature.bin", "svg-huge-size.bin", "svg-parse-failure.bin",
                         "png-long-trns.png"};
  for (const char* name : names) {
    std::vector<uint8_t> bytes = Fixture(name);
    ASSERT_FALSE(bytes.empty()) << name;
    std::string error;
    EXPECT_FALSE(engine::ImageCodec::DecodeWithLimits(bytes, policy.SizeCheck(), &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  std::string error;
  engine::ImageCodec::DecodeWithLimits(Fixture("png-long-trns.png"), policy.SizeCheck(), &error);
  // The exact text shows that the chunk length check refused the file, not some other error on the
  // way.
  EXPECT_EQ(error, "PNG chunk tRNS runs past the end of the file");
}

// DecodeWithLimits must ask twice, once for the header's size and once for the decoded picture's,
// and a refusal at the second step must still fail the call and pass on its reason.
TEST(DownloadedImageLimits, TheDecodedSizeIsCheckedAgain) {
  engine::PixelBuffer pixels(5, 3);
  std::vector<uint8_t> png = engine::ImageCodec::EncodePng(pixels);
  std::vector<std::pair<int, int>> asked;
  auto check = [&](int width, int height, size_t, std::string& reason) {
    asked.emplace_back(width, height);
    reason = "refused after decoding";
    // The size is already 1 on the first call, which passes, and 2 on the second, which is
    // refused.
    return asked.size() == 1;  // the header passes, the decoded picture does not
  };
  std::string error;
  EXPECT_FALSE(engine::ImageCodec::DecodeWithLimits(png, check, &error));
  EXPECT_EQ(error, "refused after decoding");
  // Also proves there are exactly two calls, both with width before height.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{5, 3}, {5, 3}}));
}

}  // namespace
