/*
 * Turns a cooking slot's remaining time into what its timer shows. Binding a slot forgets the last
 * sprite kind; each model change then picks the kind, the fill and the fire warning from the time
 * left. SetTimerSprite keeps the kind in _type, so the three images are reassigned only when it
 * changes.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"

#include <algorithm>

#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"

namespace game {

namespace {

// A share of 0 to 1; 0 for a ratio that is not a number.
float Share(float ratio) { return ratio == ratio ? std::clamp(ratio, 0.0f, 1.0f) : 0.0f; }

void SetSprite(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, TimerType type) {
  const auto index = static_cast<size_t>(type);
  // A missing image, or a list too short for this type, leaves the current picture in place.
  if (image != nullptr && index < sprites.size()) image->SetSprite(sprites[index]);
}

}  // namespace

void CookerTimerView::OnApplyModel(BaseCookerModel* model) {
  BehaviourWithModel::OnApplyModel(model);
  // Without this reset, a new slot in the same phase as the old one would take the early return in
  // SetTimerSprite.
  _type = TimerType::None;
}

void CookerTimerView::OnModelChanged(BaseCookerModel* model) {
  const float duration = model->Duration;
  const float burnt = model->BurntDuration;
  ToolObjects::SetActive(GetGameObject(), !model->IsEmpty() && duration >= 0);

  float progress = 0;
  if (duration > burnt) {
    SetTimerSprite(TimerType::Green);
    // Duration counts down through the cooking time first and the burnt time last. With 10 to cook
    // and 5 to burn, 12 left gives (12 - 5) / 10 = 0.7, so the fill is 0.3.
    progress = Share((duration - burnt) / model->FriedDuration);
  } else if (model->IsBurnProof) {
    SetTimerSprite(TimerType::BurnProof);
  } else if (duration >= 0) {
    SetTimerSprite(TimerType::Red);
    // With a burnt time of 5, 2 left gives 0.4 and a fill of 0.6. When both are 0 the division
    // yields NaN, which Share turns into 0.
    progress = Share(duration / burnt);
  }
  ToolObjects::SetActive(_fire, model->FireDuration >= duration && !model->IsBurnProof);
  if (_timerFillImage != nullptr) _timerFillImage->SetFillAmount(1.0f - progress);
}

void CookerTimerView::SetTimerSprite(TimerType type) {
  if (type == _type) return;
  SetSprite(_timerFrontImage, _timerFrontImages, type);
  SetSprite(_timerFillImage, _timerFillImages, type);
  SetSprite(_timerBackgroundImage, _timerBackgroundImages, type);
  _type = type;
}

void CookerTimerView::DeclareFields(engine::FieldList& f) {
  f.Add("_timerBackgroundImages", &CookerTimerView::_timerBackgroundImages);
  f.Add("_timerFillImages", &CookerTimerView::_timerFillImages);
  f.Add("_timerFrontImages", &CookerTimerView::_timerFrontImages);
  f.Add("_timerFrontImage", &CookerTimerView::_timerFrontImage);
  f.Add("_timerFillImage", &CookerTimerView::_timerFillImage);
  f.Add("_timerBackgroundImage", &CookerTimerView::_timerBackgroundImage);
  f.Add("_fire", &CookerTimerView::_fire);
}

}  // namespace game

PD_COMPONENT(game::CookerTimerView, "CookerTimerView")
