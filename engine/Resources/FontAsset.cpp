/*
 * Builds font assets by three routes: from descriptor text, straight from a font file, or by
 * loading the default one through Resources. The descriptor route checks the fields in turn,
 * collects the face, outline and shadow settings in a new material, and constructs the asset last,
 * so a refused field gives null and no half-built font gets out.
 */
#include "engine/Resources/FontAsset.h"

#include <nlohmann/json.hpp>

#include "engine/Core/Files.h"
#include "engine/Core/JsonDepth.h"
#include "engine/Resources/FieldTraits.h"
#include "engine/Resources/Resources.h"

namespace engine {

FontAsset::FontAsset(TextFontFiles files, float size, bool bold, bool italic,
                     std::shared_ptr<Material> material)
    : _files(std::move(files)), _size(size), _bold(bold), _italic(italic), _material(std::move(material)) {
  // FromFile passes no material, so a new "TextStyle" one stands in and GetMaterial() has
  // something to return.
  if (!_material) _material = std::make_shared<Material>("TextStyle");
}

std::shared_ptr<FontAsset> FontAsset::FromJson(const std::string& name, const std::string& text,
                                               std::string* error) {
  // Returns the null result itself, so a check can report and leave in one statement; without an
  // `error` pointer the caller gets just the null.
  auto fail = [&](const std::string& why) -> std::shared_ptr<FontAsset> {
    if (error) *error = name + ".font.json: " + why;
    return nullptr;
  };
  auto bad = [&](const std::string& field, const char* what) {
    return fail("field \"" + field + "\" must be " + what);
  };
  // With exceptions turned off, a syntax error comes back as a discarded value instead of a throw.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("invalid JSON");
  if (!JsonDepth::Within(j)) return fail(JsonDepth::TooDeepMessage());
  if (!j.contains("file")) return fail("needs a \"file\"");
  auto fontFile = [](const std::string& f) { return Resources::FullPath("Fonts/Files/" + f); };
  TextFontFiles files;
  for (auto [field, slot] : {std::pair<const char*, std::string*>{"file", &files.regular},
                             {"bold", &files.bold},
                             {"italic", &files.italic}}) {
    // A missing or null "bold" or "italic" leaves its slot empty, but a null "file" goes on to the
    // string check and is refused there.
    if (!j.contains(field) || (j[field].is_null() && slot != &files.regular)) continue;
    if (!j[field].is_string()) return bad(field, "a font file name");
    *slot = fontFile(j[field].get<std::string>());
  }
  if (!Files::Exists(files.regular)) return fail("font file " + files.regular + " does not exist");
  double size = 36.0;
  // A missing "size" keeps 36, because ReadNumber runs only when the key is present.
  if (j.contains("size") && (!fields::ReadNumber(j["size"], size) || size <= 0.0)) {
    return bad("size", "a number above 0");
  }
  std::string style = "Normal";
  if (j.contains("style")) {
    if (!j["style"].is_string()) return bad("style", "a text");
    style = j["style"].get<std::string>();
  }
  auto material = std::make_shared<Material>("TextStyle");
  // Keeps what follows the last slash: "Fonts/LatinotypeSans" gives "LatinotypeSans Material".
  // Without a slash, npos + 1 wraps to 0 and the whole name stays.
  material->SetName(name.substr(name.find_last_of('/') + 1) + " Material");
  Color c;
  if (j.contains("face")) {
    if (!fields::ReadColor(j["face"], c)) return bad("face", "a colour");
    material->SetColor("_FaceColor", c);
  }
  if (j.contains("outline")) {
    const nlohmann::json& outline = j["outline"];
    if (!outline.is_object()) return bad("outline", "an object");
    if (outline.contains("color")) {
      if (!fields::ReadColor(outline["color"], c)) return bad("outline.color", "a colour");
      material->SetColor("_OutlineColor", c);
    }
    double width = 0.0;
    if (outline.contains("width") && (!fields::ReadNumber(outline["width"], width) || width < 0.0)) {
      return bad("outline.width", "a number of 0 or more");
    }
    // Written even when "width" is left out, so an outline with just a colour gets width 0.
    material->SetFloat("_OutlineWidth", static_cast<float>(width));
  }
  if (j.contains("shadow")) {
    const nlohmann::json& shadow = j["shadow"];
    if (!shadow.is_object()) return bad("shadow", "an object");
    if (shadow.contains("color")) {
      if (!fields::ReadColor(shadow["color"], c)) return bad("shadow.color", "a colour");
      material->SetColor("_UnderlayColor", c);
    }
    if (shadow.contains("offset")) {
      const nlohmann::json& off = shadow["offset"];
      double x = 0.0, y = 0.0;
      if (!off.is_array() || off.size() != 2 || !fields::ReadNumber(off[0], x) ||
          !fields::ReadNumber(off[1], y)) {
        return bad("shadow.offset", "a list of two numbers");
      }
      material->SetVector("_UnderlayOffset", {static_cast<float>(x), static_cast<float>(y), 0, 0});
    } else {
      material->SetVector("_UnderlayOffset", {0, 0, 0, 0});
    }
  }
  // The style is matched by case-sensitive substring: "Bold Italic" sets both flags, while
  // "Normal" or an unknown word sets neither and is no error.
  auto font =
      std::make_shared<FontAsset>(files, static_cast<float>(size), style.find("Bold") != std::string::npos,
                                  style.find("Italic") != std::string::npos, material);
  font->SetName(name.substr(name.find_last_of('/') + 1));
  return font;
}

std::shared_ptr<FontAsset> FontAsset::FromFile(const std::string& file, float size) {
  TextFontFiles files;
  files.regular = file;
  auto font = std::make_shared<FontAsset>(files, size, false, false, nullptr);
  font->SetName(file.substr(file.find_last_of('/') + 1));
  return font;
}

std::shared_ptr<FontAsset> FontAsset::Default() {
  return Resources::Load<FontAsset>(kDefaultFontAssetName);
}

}  // namespace engine
