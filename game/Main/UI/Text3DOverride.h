#pragma once
// The game's world-space text: the same language font, material and
// right-to-left rules as TextOverride.
#include <memory>
#include <string>

#include "engine/Render/WorldText.h"

namespace game {

class Text3DOverride : public engine::WorldText {
 public:
  void SetText(std::string text) override;
  void SetFontMaterial(std::shared_ptr<engine::Material> material);
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnEnable() override;

 private:
  void ApplyMaterialRule(const std::shared_ptr<engine::Material>& reference);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::Text3DOverride, "Game.UI.Text3DOverride")
