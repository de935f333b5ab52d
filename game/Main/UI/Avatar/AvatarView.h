#pragma once
// One profile picture (the lobby's profile button, the avatar list): the
// model's sprite, the check box while it is the chosen one; a tap raises
// BUTTON_CLICK with the avatar name. The social-network picture part is
// hidden whenever a model is drawn.
//
// Template fields: "_objectCheckBox" (an object), "_imageIcon" (an
// ImageOverride), "_button", "_avatarFacebookView" (optional).
#include <string>

#include "Main/Core/OneListener.h"
#include "Main/UI/Avatar/AvatarModel.h"
#include "Main/UI/BaseHudWithModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
}  // namespace engine

namespace game {

class AvatarFacebookView;
class ImageOverride;

class AvatarView : public BaseHudWithModel<AvatarModel> {
 public:
  OneListener<std::string> BUTTON_CLICK;

  ImageOverride* Icon() const { return _imageIcon; }
  engine::GameObject* CheckBox() const { return _objectCheckBox; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(AvatarModel* model) override;

 private:
  engine::GameObject* _objectCheckBox = nullptr;
  ImageOverride* _imageIcon = nullptr;
  engine::Button* _button = nullptr;
  AvatarFacebookView* _avatarFacebookView = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AvatarView, "Game.UI.AvatarView")
