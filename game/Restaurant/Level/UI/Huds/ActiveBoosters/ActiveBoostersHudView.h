#pragma once
// The active boosters HUD's view ("Huds/ActiveBoosters"): one button per
// booster the player uses straight from the level screen (apple, ice cream).
//
// Template field: "Items" (the buttons).
#include <vector>

#include "Main/UI/BaseHud.h"

namespace engine {
class FieldList;
}

namespace game {

class ActiveBoosterItemView;

class ActiveBoostersHudView : public BaseHud {
 public:
  const std::vector<ActiveBoosterItemView*>& Items() const { return _items; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override {}

 private:
  std::vector<ActiveBoosterItemView*> _items;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ActiveBoostersHudView, "Game.Restaurant.ActiveBoostersHudView")
