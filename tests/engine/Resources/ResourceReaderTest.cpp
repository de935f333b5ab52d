// Reading pictures: decoded pictures are kept for the next level load, but a
// picture file rewritten in place is decoded anew, and each reduction keeps its
// own copy.
#include "engine/Resources/ResourceReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Core/TempFolder.h"
#include "engine/Render/ImageCodec.h"

namespace {

// Writes a square picture of a single colour, so one pixel is enough to tell which version was
// read.
void WritePicture(const std::string& file, engine::Rgba8 colour, int side) {
  engine::PixelBuffer pixels(side, side, colour);
  std::vector<uint8_t> png = engine::ImageCodec::EncodePng(pixels);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

TEST(ResourceReaderPictures, ARewrittenPictureIsDecodedAnewAndEachReductionHasItsOwn) {
  coretest::TempFolder dir;
  std::filesystem::create_directories(dir / "Sprites/Kitchen");
  const std::string file = dir / "Sprites/Kitchen/Pan.png";
  auto read = [&](int mipmapLimit) {
    return engine::ResourceReader::Read(dir.Path(), "Sprites/Kitchen/Pan", engine::AssetKind::Sprite, mipmapLimit);
  };

  WritePicture(file, {200, 40, 40, 255}, 16);
  auto first = read(0);
  ASSERT_TRUE(first.pixels) << first.error;
  EXPECT_EQ(first.file, file);
  auto again = read(0);
  ASSERT_TRUE(again.pixels);
  EXPECT_EQ(again.pixels->Get(3, 3), (engine::Rgba8{200, 40, 40, 255}));
  EXPECT_EQ(again.file, file);

  // One halving of 16 gives 8. Reading at limit 0 afterwards must still give 16, so the limit has
  // to be part of what a kept picture is found by.
  auto halved = read(1);
  ASSERT_TRUE(halved.pixels);
  EXPECT_EQ(halved.pixels->Width(), 8) << "the reduced picture is not the full one";
  EXPECT_EQ(read(0).pixels->Width(), 16);

  // Same size, same path, other colour: the picture on disk wins.
  WritePicture(file, {40, 40, 200, 255}, 16);
  auto rewritten = read(0);
  ASSERT_TRUE(rewritten.pixels);
  EXPECT_EQ(rewritten.pixels->Get(3, 3), (engine::Rgba8{40, 40, 200, 255}));

  // A file that no longer decodes must not be answered with the picture kept from before; the
  // result has no pixels and an error instead.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a picture";
  auto broken = read(0);
  EXPECT_FALSE(broken.pixels);
  EXPECT_FALSE(broken.error.empty());
}

}  // namespace

namespace {

TEST(ResourceReaderPaths, APathWithAParentSegmentIsRefusedWhateverItNames) {
  coretest::TempFolder dir;
  std::filesystem::create_directories(dir / "data/Sprites");
  std::filesystem::create_directories(dir / "Sprites");
  // This picture and the text file below really exist outside the data folder, so an error about
  // the ".." segment shows that a path was refused for its form and not because nothing was found.
  WritePicture(dir / "Sprites/Outside.png", {1, 2, 3, 255}, 4);
  std::ofstream(dir / "secret.txt") << "kept out";
  const std::string data = dir / "data";
  // The segment is caught at the start, in the middle and at the end, and with a backslash as
  // separator.
  for (const char* path : {"../Sprites/Outside", "Sprites/../../secret", "..\\secret", "Sprites/..", "../secret"}) {
    SCOPED_TRACE(path);
    auto result = engine::ResourceReader::Read(data, path, engine::AssetKind::Any, 0);
    EXPECT_FALSE(result.pixels);
    EXPECT_TRUE(result.text.empty());
    EXPECT_NE(result.error.find("has a \"..\" segment"), std::string::npos) << result.error;
  }
  // This name begins with two dots but is longer than the segment "..", so a search for the two
  // characters alone would refuse it wrongly.
  WritePicture(dir / "data/Sprites/..Dots.png", {1, 2, 3, 255}, 4);
  EXPECT_TRUE(engine::ResourceReader::Read(data, "Sprites/..Dots", engine::AssetKind::Sprite, 0).pixels)
      << "dots inside a name are no segment";
}

}  // namespace
