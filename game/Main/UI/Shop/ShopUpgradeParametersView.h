#pragma once
// One value row of the shop upgrade popup: the value now and after the
// upgrade. Template fields: "_currentParameter", "_newParameter" (texts).
#include <string>

#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
}

namespace game {

class TextOverride;

class ShopUpgradeParametersView : public BehaviourComponent {
 public:
  static void DeclareFields(engine::FieldList& f);

  void SetParameters(const std::string& current, const std::string& next);
  void SetActive(bool isActive);
  bool IsShown() const;
  TextOverride* Current() const { return _currentParameter; }
  TextOverride* New() const { return _newParameter; }

 private:
  TextOverride* _currentParameter = nullptr;
  TextOverride* _newParameter = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopUpgradeParametersView, "Game.UI.ShopUpgradeParametersView")
