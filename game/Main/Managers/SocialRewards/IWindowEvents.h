#pragma once
// What the social rewards need of the events service: the set of windows
// waiting to be offered in the lobby (AddEvent records one and saves the
// set; the window's lobby step collects it when it opens). The events
// service implements it and is installed under this type; tests install a
// double.
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class IWindowEvents {
 public:
  virtual ~IWindowEvents() = default;
  virtual void AddEvent(WindowPopUp window) = 0;
  virtual bool HasEvent(WindowPopUp window) const = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::IWindowEvents, "Game.Managers.IWindowEvents")
