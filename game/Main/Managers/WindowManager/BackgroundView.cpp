/*
 * Wires the template's image and button to the dimmer's view; the tap listener lives between the
 * enabled and disabled callbacks.
 */
#include "Main/Managers/WindowManager/BackgroundView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace game {

void BackgroundView::DeclareFields(engine::FieldList& f) {
  f.Add("_closeButton", &BackgroundView::_closeButton);
  f.Add("_image", &BackgroundView::_image);
}

void BackgroundView::SetIsActive(bool isActive) {
  GetGameObject()->SetActive(isActive);
}

bool BackgroundView::IsActive() const {
  return GetGameObject()->ActiveSelf();
}

void BackgroundView::SetBackground(float alpha) {
  // Color is black whatever the window; the alpha alone varies, so 0 is fully clear and 1 fully
  // opaque.
  if (_image != nullptr) _image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, alpha));
}

void BackgroundView::OnComponentEnabled() {
  if (_closeButton != nullptr) _closeButton->OnClick().AddListener([this] { CLICKED.Invoke(); }, this);
}

void BackgroundView::OnComponentDisabled() {
  // Without this, each new enabling would add one more listener and a single tap would raise
  // CLICKED several times.
  if (_closeButton != nullptr) _closeButton->OnClick().RemoveAllListeners();
}

}  // namespace game

PD_COMPONENT(game::BackgroundView, "BackgroundView")
