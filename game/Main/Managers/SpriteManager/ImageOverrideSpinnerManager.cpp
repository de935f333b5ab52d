/*
 * Sets or clears an image's rotation angle; even 0 marks loading, because only the presence of a
 * value counts.
 */
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"

#include "Main/UI/ImageOverride.h"

namespace game {

void ImageOverrideSpinnerManager::Show(ImageOverride* image) {
  if (engine::Object::IsAlive(image)) image->SetRotationAngle(0);
}

void ImageOverrideSpinnerManager::Hide(ImageOverride* image) {
  if (engine::Object::IsAlive(image)) image->SetRotationAngle(std::nullopt);
}

}  // namespace game
