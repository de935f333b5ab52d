#pragma once
// What the social-network account service needs of the window service: open
// a window by id (the waiting screen, the login-reward offer) and close it.
// The window service implements it and is installed under this type; tests
// install a double.
#include "Main/Core/Arguments.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class IWindowOpener {
 public:
  virtual ~IWindowOpener() = default;
  virtual void Open(WindowPopUp windowType, const Arguments& args = Arguments()) = 0;
  virtual void Close(WindowPopUp type) = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::IWindowOpener, "Game.Managers.IWindowOpener")
