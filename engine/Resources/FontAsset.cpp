#include "engine/Resources/FontAsset.h"

#include <nlohmann/json.hpp>

#include "engine/Core/Files.h"
#include "engine/Resources/FieldTraits.h"
#include "engine/Resources/Resources.h"

namespace engine {

FontAsset::FontAsset(TextFontFiles files, float size, bool bold, bool italic,
                     std::shared_ptr<Material> material)
    : _files(std::move(files)), _size(size), _bold(bold), _italic(italic), _material(std::move(material)) {
  if (!_material) _material = std::make_shared<Material>("TextStyle");
}

std::shared_ptr<FontAsset> FontAsset::FromJson(const std::string& name, const std::string& text,
                                               std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<FontAsset> {
    if (error) *error = name + ".font.json: " + why;
    return nullptr;
  };
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("invalid JSON");
  if (!j.contains("file") || !j["file"].is_string()) return fail("needs a \"file\"");
  auto fontFile = [](const std::string& f) { return Resources::FullPath("Fonts/Files/" + f); };
  TextFontFiles files;
  files.regular = fontFile(j["file"].get<std::string>());
  if (!Files::Exists(files.regular)) return fail("font file " + files.regular + " does not exist");
  if (j.contains("bold") && j["bold"].is_string()) files.bold = fontFile(j["bold"].get<std::string>());
  if (j.contains("italic") && j["italic"].is_string())
    files.italic = fontFile(j["italic"].get<std::string>());
  float size = j.value("size", 36.0f);
  std::string style = j.value("style", std::string("Normal"));
  auto material = std::make_shared<Material>("TextStyle");
  material->SetName(name.substr(name.find_last_of('/') + 1) + " Material");
  Color c;
  if (j.contains("face") && fields::ReadColor(j["face"], c)) material->SetColor("_FaceColor", c);
  if (j.contains("outline") && j["outline"].is_object()) {
    if (j["outline"].contains("color") && fields::ReadColor(j["outline"]["color"], c))
      material->SetColor("_OutlineColor", c);
    material->SetFloat("_OutlineWidth", j["outline"].value("width", 0.0f));
  }
  if (j.contains("shadow") && j["shadow"].is_object()) {
    if (j["shadow"].contains("color") && fields::ReadColor(j["shadow"]["color"], c))
      material->SetColor("_UnderlayColor", c);
    const auto& off = j["shadow"].value("offset", nlohmann::json::array({0, 0}));
    if (off.is_array() && off.size() == 2)
      material->SetVector("_UnderlayOffset", {off[0].get<float>(), off[1].get<float>(), 0, 0});
  }
  auto font = std::make_shared<FontAsset>(files, size, style.find("Bold") != std::string::npos,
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
