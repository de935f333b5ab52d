#pragma once
// The game's UI text: follows the current language's font and font material
// and applies the game's right-to-left rule when its text is set.
//
// Right to left (the current language reads right to left): a text that is
// one run of Latin letters, digits and marks, in a font whose name contains
// "Latinotype", is stored with its characters reversed; any other text stays.
#include <memory>
#include <string>

#include "engine/Render/Material.h"
#include "engine/UI/Text.h"

namespace game {

class TextOverride : public engine::Text {
 public:
  // One run of Latin letters, digits and , . " ( ) ! ' ? without spaces.
  static constexpr const char* kLatin = "^[A-Za-z0-9,.\"()!'?]+$";
  static constexpr const char* kSpace = " ";
  static constexpr const char* kLatinotype = "Latinotype";

  void SetText(std::string text) override;
  // Applies the language's material that corresponds to `material`.
  void SetFontMaterial(std::shared_ptr<engine::Material> material);

  // `value` without line breaks and spaces is one Latin run.
  static bool IsMatch(const std::string& value);
  // The text as it is stored for a font of that name (the rule above).
  static std::string ApplyRightToLeft(std::string value, const std::string& fontName);
  // The material rule: switches `font` to the language's main font and
  // returns the language's material for the reference (null: keep it).
  static std::shared_ptr<engine::Material> ChooseMaterial(const std::shared_ptr<engine::Material>& reference,
                                                          std::shared_ptr<engine::FontAsset>& font);
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnEnable() override;

 private:
  void ApplyMaterialRule(const std::shared_ptr<engine::Material>& reference);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TextOverride, "Game.UI.TextOverride")
