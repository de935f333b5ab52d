#pragma once
// The view of the bottom-left row of social and event buttons ("Huds/LeftBottomHolder"): its sliding
// parts and the horizontal layout its buttons are put under.
//
// Template fields: "_moveableObjects", "_layout".
#include <vector>

#include "Main/UI/BaseHud.h"
#include "Main/UI/Hud/Lobby/IBaseLobbyHudView.h"

namespace engine {
class FieldList;
class HorizontalLayoutGroup;
class Transform;
}  // namespace engine

namespace game {

class LeftBottomHolderHudView : public BaseHud, public IBaseLobbyHudView {
 public:
  const std::vector<MoveableBehaviour*>& MoveableObjects() const override { return _moveableObjects; }
  engine::Transform* Layout() const;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override {}

 private:
  std::vector<MoveableBehaviour*> _moveableObjects;
  engine::HorizontalLayoutGroup* _layout = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LeftBottomHolderHudView, "Game.UI.LeftBottomHolderHudView")
