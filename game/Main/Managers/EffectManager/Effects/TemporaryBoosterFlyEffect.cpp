/*
 * Switches the icon and its time bar on and off for the action that owns the view. Hiding
 * deactivates the objects of the image or the bar, and enabling the component reverses both, so a
 * view that is used again does not stay hidden. An unset reference just skips its step.
 */
#include "Main/Managers/EffectManager/Effects/TemporaryBoosterFlyEffect.h"

#include "Main/UI/ImageOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"

namespace game {

void TemporaryBoosterFlyEffect::DeclareFields(engine::FieldList& f) {
  // Without this call the inherited fields would be left undeclared.
  BoosterFlyEffect::DeclareFields(f);
  f.Add("_imageProgressBar", &TemporaryBoosterFlyEffect::_imageProgressBar);
  f.Add("_progressBar", &TemporaryBoosterFlyEffect::_progressBar);
}

void TemporaryBoosterFlyEffect::OnComponentEnabled() {
  if (_imageOverride != nullptr) _imageOverride->GetGameObject()->SetActive(true);
  if (_progressBar != nullptr) _progressBar->SetActive(true);
  SetProgress(1.0f);
}

void TemporaryBoosterFlyEffect::SetProgress(float zeroOneProgress) {
  if (_imageProgressBar != nullptr) _imageProgressBar->SetFillAmount(zeroOneProgress);
}

void TemporaryBoosterFlyEffect::HideProgressBar() {
  if (_progressBar != nullptr) _progressBar->SetActive(false);
}

void TemporaryBoosterFlyEffect::Hide() {
  if (_imageOverride != nullptr) _imageOverride->GetGameObject()->SetActive(false);
}

}  // namespace game

PD_COMPONENT(game::TemporaryBoosterFlyEffect, "TemporaryBoosterFlyEffect")
