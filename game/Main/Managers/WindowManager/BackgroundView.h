#pragma once
// The dimmer's view: a full-screen image tinted black and a button over it
// that reports taps as CLICKED while the view is switched on.
//
// Template fields: "_closeButton" (the button), "_image" (the image to tint).
#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/Event.h"
#include "Main/Core/Mediator/IHud.h"

namespace engine {
class Button;
class FieldList;
class Image;
}  // namespace engine

namespace game {

class BackgroundView : public BehaviourComponent, public IHud {
 public:
  // The dimmer was tapped.
  Event<> CLICKED;

  void SetIsActive(bool isActive) override;
  engine::GameObject* SceneObject() const override { return GetGameObject(); }
  // The active flag of the view's scene object.
  bool IsActive() const;
  // Black at that alpha.
  void SetBackground(float alpha);

  engine::Image* Image() const { return _image; }
  engine::Button* CloseButton() const { return _closeButton; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  engine::Button* _closeButton = nullptr;
  engine::Image* _image = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BackgroundView, "Game.Managers.BackgroundView")
