#pragma once
// The one dimmer of the window stack. It belongs to the top window (its
// owner): it lies directly below that window's view, tinted black with the
// window's GetAlphaBackground(), and a tap on it closes the owner when the
// owner allows it (IsAccessClose). It is visible exactly while SET_INPUT last
// said false, so it stays during the close animation of the last window.
//
// WindowManager makes it from "Windows/Background" under the windows layer,
// shows it once (which binds it and switches it off) and moves it with
// ProcessPosition.
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/WindowManager/BackgroundView.h"

namespace game {

class WindowManager;
template <class T>
class BaseWindowMediator;

class BackgroundMediator : public Mediator<BackgroundView> {
 public:
  // Makes `lastMediator` the owner, tints the dimmer with its alpha and puts
  // the dimmer directly below `mediatorForSiblingIndex`'s view.
  void ProcessPosition(BaseWindowMediator<void>* lastMediator,
                       BaseWindowMediator<void>* mediatorForSiblingIndex);

  // The window the dimmer belongs to (null after a tap closed it).
  BaseWindowMediator<void>* Owner() const { return _lastMediator; }

  void OnSetInput(bool value);
  // Closes the owner when it allows it, then forgets it.
  void OnBackgroundClicked();

 protected:
  // WindowManager.
  void CollectInjectFields(Inject& inject) const override;

  // Binds the tap and SET_INPUT, then switches the view off.
  void Show() override;
  void Hide() override;

 private:
  WindowManager* _windowManager = nullptr;
  BaseWindowMediator<void>* _lastMediator = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BackgroundMediator, "Game.Managers.BackgroundMediator")
