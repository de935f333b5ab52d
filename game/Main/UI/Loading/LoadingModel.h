#pragma once
// What the loading screen shows: the tip and its colour, the bar, whether the
// localisation was ready when last asked, and which background (first start
// or normal).
#include <string>

#include "Main/Core/Observable.h"
#include "engine/Math/Color.h"

namespace game {

class LoadingModel : public Observable {
 public:
  // Empty until a tip is chosen.
  std::string LocalizationTip;
  // The bar, 0 to 1.
  float Progress = 0.0f;
  engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
  bool IsLocalizationInit = false;
  // The first-start background instead of the normal one.
  bool IsFirstLoading = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LoadingModel, "Game.UI.LoadingModel")
