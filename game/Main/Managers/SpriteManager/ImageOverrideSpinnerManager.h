#pragma once
// Switches the loading state of an image: while its sprite loads the image
// draws nothing (RotationAngle has a value), then it draws again.
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"

namespace game {

class ImageOverride;

class ImageOverrideSpinnerManager : public virtual IInjectable, public virtual IDisposable {
 public:
  void Show(ImageOverride* image);
  void Hide(ImageOverride* image);
  void Dispose() override {}
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ImageOverrideSpinnerManager, "Game.Managers.ImageOverrideSpinnerManager")
