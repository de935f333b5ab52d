// Assets out of a bundle become what the shipped resources give for a name.
#include "engine/Bundles/BundleAssetConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Bundles/AssetBundle.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Render/FontFace.h"
#include "engine/Resources/FontAsset.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Resources/TextAsset.h"

namespace {

using engine::BundleAsset;
using engine::BundleAssetConverter;
using engine::BundleAssetKind;

// Copies the text without a terminating zero, so the asset holds exactly the characters given.
std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(BundleAssetConversion, TemplatesSpritesAndTextsAsTheResourcesGiveThem) {
  // The data folder and the resource cache are shared by the whole process, so the end of the test
  // puts both back for the tests after it.
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  std::string error;
  BundleAsset win("Win", BundleAssetKind::Template, "Windows/Win.json",
                  Bytes(R"({"template": 1, "root": {"name": "Win", "rect": {"size": [10, 10]}}})"));
  auto tmpl = std::dynamic_pointer_cast<engine::Template>(
      BundleAssetConverter::ToAsset(win, "Windows/Win", false, &error));
  ASSERT_TRUE(tmpl) << error;
  EXPECT_EQ(tmpl->Root().name, "Win");

  // Same kind as above, but the JSON is an array and not a template object, so the converter gives
  // a text asset with the source unchanged.
  BundleAsset data("Table", BundleAssetKind::Template, "Data/Table.json", Bytes(R"([1, 2])"));
  auto text = std::dynamic_pointer_cast<engine::TextAsset>(
      BundleAssetConverter::ToAsset(data, "Data/Table", false, &error));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "[1, 2]");

  // The sprite is expected to be 12 wide for a picture 12 pixels wide, so one pixel counts as one
  // unit.
  engine::PixelBuffer pixels(12, 8);
  BundleAsset coin("Coin", BundleAssetKind::Sprite, "Sprites/Coin.png",
                   engine::ImageCodec::EncodePng(pixels));
  auto sprite = std::dynamic_pointer_cast<engine::Sprite>(
      BundleAssetConverter::ToAsset(coin, "Sprites/Coin", true, &error));
  ASSERT_TRUE(sprite) << error;
  EXPECT_EQ(sprite->NativeSize().x, 12.0f);
  EXPECT_EQ(sprite->Name(), "Coin");

  struct Refused {
    BundleAsset asset;
    bool asSprite;
  };
  // In order: bytes that are no picture, a template asked for as a sprite, a scene, which has no
  // asset form, and a template without a root.
  const Refused refused[] = {
      {BundleAsset("Bad", BundleAssetKind::Sprite, "Sprites/Bad.png", Bytes("not a picture")), true},
      {BundleAsset("Win", BundleAssetKind::Template, "Windows/Win.json", Bytes("{}")), true},
      {BundleAsset("Level", BundleAssetKind::Scene, "Scenes/Level.scene", Bytes("{}")), false},
      {BundleAsset("Broken", BundleAssetKind::Template, "W/Broken.json", Bytes(R"({"template": 1})")), false},
  };
  for (const Refused& r : refused) {
    // Cleared on each pass, so that a message left from the case before cannot satisfy the check
    // below.
    error.clear();
    EXPECT_EQ(BundleAssetConverter::ToAsset(r.asset, "X/" + r.asset.Name(), r.asSprite, &error), nullptr)
        << r.asset.Path();
    EXPECT_FALSE(error.empty()) << r.asset.Path();
  }
  // Unloading first takes the bytes away, and the converter must answer null for such an asset.
  BundleAsset unloaded("Win", BundleAssetKind::Template, "Windows/Win.json", Bytes("{}"));
  unloaded.Unload();
  EXPECT_EQ(BundleAssetConverter::ToAsset(unloaded, "Windows/Win", false, &error), nullptr);
  engine::Paths::Reset();
  engine::Resources::ClearCache();
}

// A mono 16-bit WAV of `samples` silent samples at 8000 Hz.
std::vector<uint8_t> Wav(uint32_t samples) {
  // The vector grows field by field in file order, with numbers written lowest byte first as RIFF
  // wants them.
  std::vector<uint8_t> out;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto text = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  text("RIFF");
  // The RIFF size leaves out its own 8 leading bytes: 4 for WAVE, 24 for the format chunk and 8
  // for the data chunk's header make 36. 4000 samples give 8036.
  put32(36 + samples * 2);
  text("WAVE");
  text("fmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(8000);
  // Bytes per second: 8000 samples of 2 bytes each. It must agree with the rate above and the
  // sample size below.
  put32(16000);
  put16(2);
  put16(16);
  text("data");
  put32(samples * 2);
  out.resize(out.size() + samples * 2, 0);
  return out;
}

TEST(BundleAssetConversion, SoundsBecomeClipsAndFontsBecomeFontsOrFailNamingTheAsset) {
  std::string error;
  BundleAsset click("BoosterClick", BundleAssetKind::Sound, "Sounds/BoosterClick.wav", Wav(4000));
  auto clip = std::dynamic_pointer_cast<engine::AudioClip>(
      BundleAssetConverter::ToAsset(click, "Sounds/BoosterClick", false, &error));
  ASSERT_TRUE(clip) << error;
  // 4000 samples at 8000 a second last half a second.
  EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);
  EXPECT_EQ(clip->Name(), "BoosterClick");

  // Needs the DejaVu fonts installed at this path; without them the test stops here.
  auto ttf = engine::Files::ReadBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  ASSERT_TRUE(ttf);
  BundleAsset sans("Sans", BundleAssetKind::Font, "Fonts/Sans.ttf", *ttf);
  auto font = std::dynamic_pointer_cast<engine::FontAsset>(
      BundleAssetConverter::ToAsset(sans, "Fonts/Sans", false, &error));
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->Name(), "Sans");
  // The face is looked up by the name the font asset reports, although no font file was written by
  // this test.
  engine::FontFace* face = engine::FontFace::Get(font->Files().regular, 20, false, false);
  ASSERT_NE(face, nullptr) << "the face reads the font from memory";
  EXPECT_GT(face->GetGlyph(U'A').advance, 0.0f);

  // Both kinds must fail with a message that holds the asset's path, so a bad file in a bundle can
  // be found from the log.
  for (const BundleAsset& broken :
       {BundleAsset("Hiss", BundleAssetKind::Sound, "Sounds/Hiss.wav", Bytes("not a sound")),
        BundleAsset("Scrawl", BundleAssetKind::Font, "Fonts/Scrawl.ttf", Bytes("not a font"))}) {
    error.clear();
    EXPECT_EQ(BundleAssetConverter::ToAsset(broken, "X/" + broken.Name(), false, &error), nullptr);
    EXPECT_NE(error.find(broken.Path()), std::string::npos) << error;
  }
  // Drops the faces made here, since the face cache outlives the test.
  engine::FontFace::ClearAll();
}

TEST(BundleAssetConversion, AHugePictureInASmallBundleIsRefusedBeforeItIsDecoded) {
  auto bytes = engine::Files::ReadBytes(std::string(PD_SOURCE_DIR) + "/tests/fixtures/bundles/oom-sprite-20000x20000");
  ASSERT_TRUE(bytes);
  // The file is under 4000 bytes while its picture claims 20000 by 20000, which is 400 million
  // pixels. A limit on the packed size alone would let it through.
  EXPECT_LT(bytes->size(), 4000u);
  // The archive starts after the file's leading byte(s), at its first local header.
  const std::string signature = "PK\x03\x04";
  const auto start = std::search(bytes->begin(), bytes->end(), signature.begin(), signature.end());
  ASSERT_NE(start, bytes->end());
  // The span only views the vector, which therefore has to stay alive and unchanged while the
  // bundle is in use.
  const std::span<const uint8_t> archive(&*start, static_cast<size_t>(bytes->end() - start));
  std::string error;
  auto bundle = engine::AssetBundle::Open("oom", archive, &error);
  ASSERT_TRUE(bundle) << error;
  // Loading the asset still works; it is the conversion to a sprite that refuses it.
  auto big = bundle->LoadAsset("Big");
  ASSERT_TRUE(big);
  EXPECT_EQ(BundleAssetConverter::ToAsset(*big, "Sprites/Big", true, &error), nullptr);
  EXPECT_NE(error.find("Sprites/Big.png"), std::string::npos) << error;
  EXPECT_NE(error.find("20000"), std::string::npos) << "the size is what is refused: " << error;
}

}  // namespace
