#pragma once
// The social-network picture of a profile: one image.
//
// Template field: "_img" (an ImageOverride).
#include <memory>

#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
}

namespace game {

class AsyncSprite;
class ImageOverride;

class AvatarFacebookView : public BehaviourComponent {
 public:
  void SetSprite(std::shared_ptr<AsyncSprite> sprite);
  ImageOverride* Image() const { return _img; }

  static void DeclareFields(engine::FieldList& f);

 private:
  ImageOverride* _img = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AvatarFacebookView, "Game.UI.AvatarFacebookView")
