#pragma once
// The common lobby button view: its sliding parts ("_moveableObjects"), its
// button ("_btn", optional) and its badge ("_badge", optional). A tap on the
// button calls OnButtonClick, which raises CLICK unless the view raises an
// event of its own; the listener is added when the view is enabled and
// removed when it is disabled.
#include <vector>

#include "Main/Core/OneListener.h"
#include "Main/UI/BaseHud.h"
#include "Main/UI/Hud/Lobby/IBaseLobbyHudView.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class BadgeView;
class MoveableBehaviour;

class BaseLobbyHudView : public BaseHud, public IBaseLobbyHudView {
 public:
  OneListener<> CLICK;

  const std::vector<MoveableBehaviour*>& MoveableObjects() const override { return _moveableObjects; }
  engine::Button* ButtonView() const { return _btn; }
  BadgeView* Badge() const { return _badge; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  virtual void OnButtonClick() { CLICK.Invoke(); }

  std::vector<MoveableBehaviour*> _moveableObjects;
  engine::Button* _btn = nullptr;
  BadgeView* _badge = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseLobbyHudView, "Game.UI.BaseLobbyHudView")
