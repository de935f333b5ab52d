#pragma once
// A font asset: a descriptor (<name>.font.json) naming the font files (under
// the data folder's "Fonts/Files"), the sampling size, the style, and the
// default text style (face colour, outline, shadow) as its material.
//
//   {"file": "DejaVuSans.ttf", "bold": "DejaVuSans-Bold.ttf", "size": 36,
//    "style": "Normal", "face": "#FFFFFFFF",
//    "outline": {"color": "#000000FF", "width": 0},
//    "shadow": {"color": "#00000080", "offset": [2, -2]}}
#include <memory>
#include <string>

#include "engine/Render/Material.h"
#include "engine/Render/TextLayout.h"
#include "engine/Resources/Asset.h"

namespace engine {

class FontAsset : public Asset {
 public:
  FontAsset(TextFontFiles files, float size, bool bold, bool italic, std::shared_ptr<Material> material);

  // Parses a descriptor; null with `error` set when it is not valid.
  static std::shared_ptr<FontAsset> FromJson(const std::string& name, const std::string& json,
                                             std::string* error);
  // A font asset straight from a font file (tests, tools).
  static std::shared_ptr<FontAsset> FromFile(const std::string& file, float size = 36.0f);

  const TextFontFiles& Files() const { return _files; }
  float Size() const { return _size; }
  bool Bold() const { return _bold; }
  bool Italic() const { return _italic; }
  // The default text style of this font.
  const std::shared_ptr<Material>& GetMaterial() const { return _material; }

  // The text renderer's default font asset ("Fonts/LatinotypeSans") and the
  // folder path that font materials and language fonts are found under.
  static constexpr const char* kDefaultFontAssetPath = "Fonts/";
  static constexpr const char* kDefaultFontAssetName = "Fonts/LatinotypeSans";
  static std::shared_ptr<FontAsset> Default();

 private:
  TextFontFiles _files;
  float _size;
  bool _bold;
  bool _italic;
  std::shared_ptr<Material> _material;
};

}  // namespace engine
