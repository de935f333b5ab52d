#pragma once
// What window mediators use of a window or popup view: its close and
// animation-end events, the show and hide scale animation and the back key.
//
//   view->AddCloseClicked({this, &ShopWindowMediator::OnCloseClicked});
//   view->DoScale(Vector3::One() * 0.8f, Vector3::One());   // the show animation
//   view->AddScaleAnimationCompleted({this, &ShopWindowMediator::OnShown});
#include "Main/Core/Callback.h"
#include "Main/Core/Mediator/IHud.h"
#include "engine/Math/Vector3.h"

namespace game {

class IWindow : public IHud {
 public:
  // CLOSE_CLICKED: the close button was tapped while no animation ran.
  virtual void AddCloseClicked(const Callback<>& callback) = 0;
  virtual void RemoveCloseClicked(const Callback<>& callback) = 0;
  // SCALE_ANIMATION_COMPLETED: the show or hide scale animation ended.
  virtual void AddScaleAnimationCompleted(const Callback<>& callback) = 0;
  virtual void RemoveScaleAnimationCompleted(const Callback<>& callback) = 0;
  // From `source` to `target` scale: a hide when `source` is (1, 1, 1).
  virtual void DoScale(const engine::Vector3& source, const engine::Vector3& target) = 0;
  // Raises SCALE_ANIMATION_COMPLETED (the animators call it).
  virtual void FireScaleAnimationCompleted() = 0;
  // The back key may close the window: its close button is there, active
  // and enabled, and the template does not forbid it.
  virtual bool CanCloseWithBack() const = 0;
  // Presses the close button as a tap would, when CanCloseWithBack.
  virtual void BackButtonHandle() = 0;
};

}  // namespace game
