/*
 * Checks how a mipmap limit shrinks pictures: each step halves both sides, rounding down and
 * stopping at 1, and blends blocks of pixels into one. The limit is static state of
 * TextureQuality, so the fixture sets it back to 0 after each test.
 */
#include "engine/Render/TextureQuality.h"

#include <gtest/gtest.h>

namespace texturequalitytest {

using engine::PixelBuffer;
using engine::Rgba8;
using engine::TextureQuality;

class TextureQualityTest : public ::testing::Test {
 protected:
  void TearDown() override { TextureQuality::SetMipmapLimit(0); }
};

TEST_F(TextureQualityTest, LimitHalvesSidesAndClamps) {
  struct Case {
    int width, height, limit, outWidth, outHeight;
  };
  // 65x33 at limit 1 gives 32x16 because the odd rest is dropped; 1x9 keeps its width of 1 while 9
  // becomes 4.
  const Case cases[] = {{64, 32, 0, 64, 32}, {64, 32, 1, 32, 16}, {65, 33, 1, 32, 16},
                        {64, 32, 2, 16, 8},  {1, 9, 1, 1, 4},     {3, 3, 9, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " limit " << c.limit);
    TextureQuality::SetMipmapLimit(c.limit);
    PixelBuffer out = TextureQuality::ApplyLimit(PixelBuffer(c.width, c.height, {10, 20, 30, 255}));
    EXPECT_EQ(out.Width(), c.outWidth);
    EXPECT_EQ(out.Height(), c.outHeight);
    EXPECT_EQ(out.Get(0, 0), (Rgba8{10, 20, 30, 255}));
  }
  TextureQuality::SetMipmapLimit(-2);
  EXPECT_EQ(TextureQuality::MipmapLimit(), 0);
  TextureQuality::SetMipmapLimit(1);
  EXPECT_FLOAT_EQ(TextureQuality::Scale(), 0.5f);
}

TEST_F(TextureQualityTest, HalvingAveragesBlocksWithoutDarkeningEdges) {
  PixelBuffer source(2, 2);
  source.Set(0, 0, {200, 0, 0, 255});
  source.Set(1, 0, {100, 0, 0, 255});
  source.Set(0, 1, {0, 0, 0, 0});  // transparent black does not darken the colour
  source.Set(1, 1, {0, 0, 0, 0});
  PixelBuffer out = TextureQuality::Reduce(source, 1);
  ASSERT_EQ(out.Width(), 1);
  // Colour counts the opaque pixels only, (200 + 100) / 2 = 150, but alpha counts all four: 510 /
  // 4 = 127.5, rounded up to 128.
  EXPECT_EQ(out.Get(0, 0), (Rgba8{150, 0, 0, 128}));
}

}  // namespace texturequalitytest
