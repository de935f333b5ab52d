#pragma once
// A developer scene component: one button per language; button i switches
// the running game to language i in place: every text on screen whose text
// is a known localised string is looked up again in the new language (no
// reload). The texts under the helper's own root object (the developer
// panel it sits in) keep their literal labels. The buttons are listened to
// while the component is enabled.
#include <memory>
#include <vector>

#include "DevTools/Console/ButtonListener.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace engine {
class Button;
}

namespace game::DevTools {

class LocalizationHelperView : public engine::Component {
 public:
  std::vector<engine::WeakRef<engine::Button>> _buttons;

  // Language i in place (what button i does).
  void SwitchLanguage(const int& number);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::unique_ptr<ButtonListener<int>>> _listeners;
};

}  // namespace game::DevTools

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DevTools::LocalizationHelperView, "Game.DevTools.LocalizationHelperView")
