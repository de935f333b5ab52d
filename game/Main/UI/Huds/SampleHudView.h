#pragma once
// The sample HUD's view ("Huds/Sample"): a small corner panel with a label.
#include <string>

#include "Main/UI/BaseHud.h"

namespace engine {
class FieldList;
class Text;
}  // namespace engine

namespace game {

class SampleHudView : public BaseHud {
 public:
  void SetLabel(const std::string& text);
  engine::Text* Label() const { return _label; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override {}

 private:
  engine::Text* _label = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SampleHudView, "Game.UI.SampleHudView")
