#pragma once
// What the social-network account service needs of the window service: open
// a window by id (the waiting screen, the login-reward offer) and close it.
// The window service implements it and is installed under this type; tests
// install a double.
#include "Main/Managers/FacebookManager/SocialWindows.h"

namespace game {

class IWindowOpener {
 public:
  virtual ~IWindowOpener() = default;
  virtual void Open(WindowPopUp window) = 0;
  virtual void Close(WindowPopUp window) = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::IWindowOpener, "Game.Managers.IWindowOpener")
