#pragma once
// What the apple tree button shows: the countdown to the next harvest, or
// the "get" text, and whether a countdown runs (the text then aligns left).
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class AppleTreeHudModel : public Observable {
 public:
  std::string Time;
  bool IsNotCentredText = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleTreeHudModel, "Game.UI.AppleTreeHudModel")
