#pragma once
// The lobby profile button ("Huds/AvatarChoose"): the player's picture (an
// AvatarView, whose tap is the button's CLICK) and the current level's
// number in every text of "_txtCurrentIndexes".
//
// Template fields: BaseLobbyHudView's, "_avatarView", "_txtCurrentIndexes".
#include <vector>

#include "Main/Core/ModelBoundView.h"
#include "Main/UI/Hud/Lobby/AvatarChooseModel.h"
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace engine {
class Text;
}

namespace game {

class AvatarView;

class AvatarChooseHudView : public ModelBoundView<BaseLobbyHudView, AvatarChooseModel> {
 public:
  game::AvatarView* AvatarView() const { return _avatarView; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnApplyModel(AvatarChooseModel* model) override;
  void OnModelChanged(AvatarChooseModel* model) override;

 private:
  void OnAvatarClick(std::string name);

  game::AvatarView* _avatarView = nullptr;
  std::vector<engine::Text*> _txtCurrentIndexes;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AvatarChooseHudView, "Game.UI.AvatarChooseHudView")
