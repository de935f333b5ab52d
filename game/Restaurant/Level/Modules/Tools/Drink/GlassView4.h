#pragma once
// A glass under a timed machine: its pouring streams show while the machine
// runs and the glass is not full. A full glass keeps its full picture while
// the machine makes the next round; a glass that was hidden (served) comes
// back empty at the next redraw and fills with the machine.
//
// Template fields: BaseGlassView's, "_pourings" (objects).
#include <vector>

#include "Restaurant/Level/Modules/Tools/Drink/BaseGlassView.h"

namespace engine {
class GameObject;
}

namespace game {

class GlassView4 : public BaseGlassView {
 public:
  const std::vector<engine::GameObject*>& Pourings() const { return _pourings; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(DrinkMakerModel* model) override;

 private:
  std::vector<engine::GameObject*> _pourings;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GlassView4, "Game.Restaurant.GlassView4")
