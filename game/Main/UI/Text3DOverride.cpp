/*
 * Runs world-space text through TextOverride's static rules: the right-to-left one when text is
 * set, the font and material one on enabling and in SetFontMaterial.
 */
#include "Main/UI/Text3DOverride.h"

#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/FontAsset.h"

namespace game {

void Text3DOverride::DeclareFields(engine::FieldList& f) {
  engine::WorldText::DeclareFields(f);
}

void Text3DOverride::SetText(std::string text) {
  engine::FontAsset* font = ResolvedFont();
  engine::WorldText::SetText(
      TextOverride::ApplyRightToLeft(std::move(text), font != nullptr ? font->Name() : std::string()));
}

void Text3DOverride::SetFontMaterial(std::shared_ptr<engine::Material> material) {
  ApplyMaterialRule(material);
}

void Text3DOverride::ApplyMaterialRule(const std::shared_ptr<engine::Material>& reference) {
  std::shared_ptr<engine::FontAsset> font = Font();
  auto material = TextOverride::ChooseMaterial(reference, font);
  // Tested apart from the material, because ChooseMaterial can switch the font and still return
  // null.
  if (font != Font()) SetFont(font);
  if (material && material != FontSharedMaterial()) {
    SetFontSharedMaterial(material);
    SetAllDirty();
  }
}

void Text3DOverride::OnEnable() {
  engine::WorldText::OnEnable();
  std::shared_ptr<engine::Material> current = FontSharedMaterial();
  // With no material set, the font's own serves as the reference to look up in the language's
  // lists.
  if (!current && ResolvedFont() != nullptr) current = ResolvedFont()->GetMaterial();
  ApplyMaterialRule(current);
}

}  // namespace game

PD_COMPONENT(game::Text3DOverride, "Text3DOverride")
