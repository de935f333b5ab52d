// Pictures are decoded only as PNG or JPEG, chosen by their signature, and a
// PNG's chunks are checked before its decoder runs.
#include "engine/Render/ImageCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ImageCodec;
using Bytes = std::vector<uint8_t>;

// Writes the highest byte first, as PNG stores its numbers: 16 becomes 0, 0, 0, 16.
void Put32(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One chunk (the checksum is not looked at by the structure check).
Bytes Chunk(const std::string& type, const Bytes& data) {
  Bytes out;
  // The length counts the data alone, without the type or the checksum.
  Put32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, 0);
  return out;
}

// Describes a 16 by 16 picture. The three zeros are the compression, filter and interlace methods,
// which bring the data to the 13 bytes an IHDR chunk must have.
Bytes Header(uint8_t colourType, uint8_t depth = 8) {
  Bytes data;
  Put32(data, 16);
  Put32(data, 16);
  data.insert(data.end(), {depth, colourType, 0, 0, 0});
  return Chunk("IHDR", data);
}

// Joins the chunks exactly as given and checks nothing, so the cases can build files with missing,
// repeated or misplaced chunks.
Bytes Png(std::initializer_list<Bytes> chunks) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const Bytes& c : chunks) out.insert(out.end(), c.begin(), c.end());
  return out;
}

// These bytes are not a real compressed picture, so files built with them suit the structure check
// but could not be decoded.
const Bytes kData = Chunk("IDAT", {1, 2, 3});
const Bytes kEnd = Chunk("IEND", {});

TEST(ImageCodecPng, ChunkStructureIsCheckedBeforeDecoding) {
  // Six bytes make two colours, so a tRNS chunk for this palette may hold at most two entries; the
  // case with three must fail.
  Bytes palette2 = Chunk("PLTE", {0, 0, 0, 255, 255, 255});
  Bytes longLength = Png({Header(6)});
  // Claims 4294967295 bytes of data with none following. Adding such a length to a position in 32
  // bits would wrap round and seem to fit.
  Put32(longLength, 0xffffffffu);
  longLength.insert(longLength.end(), {'I', 'D', 'A', 'T'});
  struct Case {
    const char* what;
    Bytes bytes;
    const char* reason;  // "" when the structure is sound
  };
  // Colour type 0 is grey, 2 truecolour, 3 palette and 6 truecolour with alpha. A capital first
  // letter marks a chunk as critical, so ABCD is refused while tEXt passes. Grey allows one
  // two-byte transparent value, so four bytes are too many.
  const Case cases[] = {
      {"plain truecolour", Png({Header(6), kData, kEnd}), ""},
      {"ancillary chunks are let through", Png({Header(6), Chunk("tEXt", {'a', 0, 'b'}), kData, kEnd}), ""},
      {"bytes after the end are ignored",
       [] {
         Bytes b = Png({Header(2), kData, kEnd});
         b.insert(b.end(), {9, 9, 9});
         return b;
       }(),
       ""},
      {"palette with short transparency", Png({Header(3), palette2, Chunk("tRNS", {0, 128}), kData, kEnd}),
       ""},
      {"grey transparency", Png({Header(0), Chunk("tRNS", {0, 1}), kData, kEnd}), ""},
      {"transparency longer than the palette",
       Png({Header(3), palette2, Chunk("tRNS", {0, 1, 2}), kData, kEnd}),
       "PNG tRNS chunk is longer than its colour type allows"},
      {"transparency longer than grey allows", Png({Header(0), Chunk("tRNS", {0, 1, 2, 3}), kData, kEnd}),
       "PNG tRNS chunk is longer than its colour type allows"},
      {"transparency with an alpha channel", Png({Header(6), Chunk("tRNS", {0, 1}), kData, kEnd}),
       "PNG tRNS chunk with a colour type that has alpha"},
      {"transparency before the palette", Png({Header(3), Chunk("tRNS", {0}), palette2, kData, kEnd}),
       "PNG tRNS chunk comes before the palette"},
      {"palette image without a palette", Png({Header(3), kData, kEnd}),
       "PNG image data comes before the palette"},
      {"unknown critical chunk", Png({Header(6), Chunk("ABCD", {}), kData, kEnd}),
       "PNG has an unknown critical chunk ABCD"},
      {"second header", Png({Header(6), Header(6), kData, kEnd}), "PNG has a second IHDR chunk"},
      {"header not first", Png({kData, Header(6), kEnd}), "PNG does not start with IHDR"},
      {"bad bit depth", Png({Header(2, 4), kData, kEnd}),
       "PNG IHDR chunk has a bit depth its colour type does not allow"},
      {"no image data", Png({Header(6), kEnd}), "PNG has no image data"},
      {"no end", Png({Header(6), kData}), "PNG is cut short before its IEND chunk"},
      {"length past the end", longLength, "PNG chunk IDAT runs past the end of the file"},
      {"bad chunk type", Png({Header(6), Chunk("ID@T", {}), kEnd}), "PNG has a chunk with a bad type"},
  };
  for (const Case& c : cases) {
    std::string reason;
    bool ok = ImageCodec::CheckPngStructure(c.bytes, reason);
    // The result and the reason must agree: a sound file leaves the reason empty, a refused one
    // names its fault.
    EXPECT_EQ(ok, std::string(c.reason).empty()) << c.what << ": " << reason;
    EXPECT_EQ(reason, c.reason) << c.what;
    // Only the refused files go on to Decode, since the sound ones carry dummy image data. Getting
    // the same text back shows that Decode reports the structure check's reason and not an error
    // of the PNG decoder.
    if (!ok) {
      std::string error;
      EXPECT_FALSE(ImageCodec::Decode(c.bytes, &error)) << c.what;
      EXPECT_EQ(error, c.reason) << c.what;
    }
  }
}

TEST(ImageCodecPng, OnlyPngAndJpegSignaturesAreDecoded) {
  engine::PixelBuffer pixels(3, 2);
  // The last pixel of a 3 by 2 picture is marked, so swapped axes or a flipped row order would
  // move it and fail the check below.
  pixels.Set(2, 1, {10, 20, 30, 255});
  Bytes png = ImageCodec::EncodePng(pixels);
  std::string reason;
  // The encoder's own output has to pass the structure check, or Decode would refuse pictures that
  // the engine wrote itself.
  ASSERT_TRUE(ImageCodec::CheckPngStructure(png, reason)) << reason;
  auto decoded = ImageCodec::Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 3);
  EXPECT_EQ(decoded->Get(2, 1).g, 20);

  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="6000" height="6000"></svg>)";
  const std::string gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
  // Each text begins like another picture format, and all must get the same error, so the
  // signature alone turns them away.
  for (const std::string& text : {svg, gif, std::string("BM\x1e\x00\x00\x00")}) {
    std::string error;
    EXPECT_FALSE(ImageCodec::Decode(Bytes(text.begin(), text.end()), &error)) << text;
    EXPECT_EQ(error, "not a PNG or JPEG picture");
  }
}

}  // namespace
