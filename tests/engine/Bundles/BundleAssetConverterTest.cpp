// Assets out of a bundle become what the shipped resources give for a name.
#include "engine/Bundles/BundleAssetConverter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Paths.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"
#include "engine/Resources/TextAsset.h"

namespace {

using engine::BundleAsset;
using engine::BundleAssetConverter;
using engine::BundleAssetKind;

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(BundleAssetConversion, TemplatesSpritesAndTextsAsTheResourcesGiveThem) {
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  std::string error;
  BundleAsset win("Win", BundleAssetKind::Template, "Windows/Win.json",
                  Bytes(R"({"template": 1, "root": {"name": "Win", "rect": {"size": [10, 10]}}})"));
  auto tmpl = std::dynamic_pointer_cast<engine::Template>(
      BundleAssetConverter::ToAsset(win, "Windows/Win", false, &error));
  ASSERT_TRUE(tmpl) << error;
  EXPECT_EQ(tmpl->Root().name, "Win");

  BundleAsset data("Table", BundleAssetKind::Template, "Data/Table.json", Bytes(R"([1, 2])"));
  auto text = std::dynamic_pointer_cast<engine::TextAsset>(
      BundleAssetConverter::ToAsset(data, "Data/Table", false, &error));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "[1, 2]");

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
  const Refused refused[] = {
      {BundleAsset("Bad", BundleAssetKind::Sprite, "Sprites/Bad.png", Bytes("not a picture")), true},
      {BundleAsset("Win", BundleAssetKind::Template, "Windows/Win.json", Bytes("{}")), true},
      {BundleAsset("Level", BundleAssetKind::Scene, "Scenes/Level.scene", Bytes("{}")), false},
      {BundleAsset("Broken", BundleAssetKind::Template, "W/Broken.json", Bytes(R"({"template": 1})")), false},
  };
  for (const Refused& r : refused) {
    error.clear();
    EXPECT_EQ(BundleAssetConverter::ToAsset(r.asset, "X/" + r.asset.Name(), r.asSprite, &error), nullptr)
        << r.asset.Path();
    EXPECT_FALSE(error.empty()) << r.asset.Path();
  }
  BundleAsset unloaded("Win", BundleAssetKind::Template, "Windows/Win.json", Bytes("{}"));
  unloaded.Unload();
  EXPECT_EQ(BundleAssetConverter::ToAsset(unloaded, "Windows/Win", false, &error), nullptr);
  engine::Paths::Reset();
  engine::Resources::ClearCache();
}

}  // namespace
