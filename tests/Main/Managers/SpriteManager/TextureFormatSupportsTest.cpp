/*
 * Checks the answers about which texture formats the device can read, and how often the device is
 * asked for them. A fake device replaces the real one; it answers from a set and writes down each
 * question, so a test can tell a kept answer from a fresh query. The answers are static state,
 * which is why the fixture resets them around each test.
 */
#include "Main/Managers/SpriteManager/TextureFormatSupports.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Device/Device.h"

namespace {

using engine::TextureFormat;
using game::TextureFormatSupports;

// FakeDevice is a free function with no object behind it, so its answers and its log have to live
// at namespace scope.
std::set<TextureFormat> gSupported;
std::vector<TextureFormat> gAsked;

bool FakeDevice(TextureFormat format) {
  gAsked.push_back(format);
  return gSupported.count(format) != 0;
}

class PresentTextureFormatSupports : public ::testing::Test {
 protected:
  // Forgets the answers kept by an earlier test and puts the fake device in place.
  void SetUp() override {
    gSupported.clear();
    gAsked.clear();
    TextureFormatSupports::ResetForTests(&FakeDevice);
  }
  // Called without a device, the reset returns to the real one.
  void TearDown() override { TextureFormatSupports::ResetForTests(); }
};

TEST_F(PresentTextureFormatSupports, FamilyAnswerStopsAtTheFirstSupportedFormatAndIsKept) {
  // EAC_R is fourth in the family's order, so the search asks four times and stops; EAC_RG is
  // supported too but never asked about.
  gSupported = {TextureFormat::EAC_R, TextureFormat::EAC_RG};
  EXPECT_TRUE(TextureFormatSupports::ETC2());
  EXPECT_EQ(gAsked, (std::vector<TextureFormat>{TextureFormat::ETC2_RGB, TextureFormat::ETC2_RGBA1,
                                                TextureFormat::ETC2_RGBA8, TextureFormat::EAC_R}));
  EXPECT_FALSE(TextureFormatSupports::PVRTC());
  gAsked.clear();
  gSupported = {TextureFormat::PVRTC_RGB4};  // the device changes its mind: nobody asks again
  EXPECT_TRUE(TextureFormatSupports::ETC2());
  // A refusal is kept just like a yes: PVRTC_RGB4 is now in the set, yet the earlier answer
  // stands.
  EXPECT_FALSE(TextureFormatSupports::PVRTC());
  EXPECT_TRUE(gAsked.empty());
}

TEST_F(PresentTextureFormatSupports, AnUnsupportedFamilyWalksAllItsFormatsOnce) {
  EXPECT_FALSE(TextureFormatSupports::ASTC());
  // Nothing is supported, so no search can stop early: 12 questions for ASTC, 4 more for DXT make
  // 16, and the repeated ASTC call adds none.
  EXPECT_EQ(gAsked.size(), 12u);
  EXPECT_FALSE(TextureFormatSupports::DXT());
  EXPECT_EQ(gAsked.size(), 16u);
  EXPECT_FALSE(TextureFormatSupports::ASTC());
  EXPECT_EQ(gAsked.size(), 16u);
}

TEST_F(PresentTextureFormatSupports, SupportedFormatsFollowTheEngineOrderAndTheRealDevice) {
  gSupported = {TextureFormat::ASTC_6x6, TextureFormat::RGB24, TextureFormat::DXT5};
  // The result comes in the order of AllFormats, not in the order written above, and each format
  // costs one question.
  EXPECT_EQ(TextureFormatSupports::SupportsTextureFormat(),
            (std::vector<TextureFormat>{TextureFormat::RGB24, TextureFormat::DXT5, TextureFormat::ASTC_6x6}));
  EXPECT_EQ(gAsked.size(), TextureFormatSupports::AllFormats().size());
  EXPECT_EQ(TextureFormatSupports::AllFormats().front(), TextureFormat::Alpha8);
  EXPECT_EQ(TextureFormatSupports::AllFormats().back(), TextureFormat::ASTC_HDR_12x12);

  TextureFormatSupports::ResetForTests();  // the desktop reads no compressed format
  EXPECT_FALSE(TextureFormatSupports::DXT());
  EXPECT_FALSE(TextureFormatSupports::ASTC());
  EXPECT_TRUE(engine::Device::SupportsTextureFormat(TextureFormat::RGBA32));
}

}  // namespace
