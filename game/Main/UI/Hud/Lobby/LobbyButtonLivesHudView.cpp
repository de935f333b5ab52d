/*
 * Draws the lives button from its model. OnApplyModel resets the text caches and writes the fixed
 * text when a model is set; OnModelChanged rewrites the count and timer only when their values
 * differ, then picks which elements are visible. Clicks leave through CLICKED while the component
 * is enabled.
 */
#include "Main/UI/Hud/Lobby/LobbyButtonLivesHudView.h"

#include <string>

#include "Main/UI/MoveableBehaviour.h"
#include "Main/Utils/DateUtils.h"
#include "Main/Utils/TweenRecipes.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

// Ignores a null or destroyed component, and skips SetActive when the state already matches.
void SetShown(engine::Component* component, bool isShown) {
  if (engine::Object::IsAlive(component) && component->GetGameObject()->ActiveSelf() != isShown)
    component->GetGameObject()->SetActive(isShown);
}

}  // namespace

void LobbyButtonLivesHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_txtLivesRespawnTime", &LobbyButtonLivesHudView::_txtLivesRespawnTime);
  f.Add("_txtLivesCount", &LobbyButtonLivesHudView::_txtLivesCount);
  f.Add("_txtLivesIsFull", &LobbyButtonLivesHudView::_txtLivesIsFull);
  f.Add("_livesTabRect", &LobbyButtonLivesHudView::_livesTabRect);
  f.Add("_imgInfiniteIcon", &LobbyButtonLivesHudView::_imgInfiniteIcon);
  f.Add("_btn", &LobbyButtonLivesHudView::_btn);
  f.Add("_moveableObjects", &LobbyButtonLivesHudView::_moveableObjects);
  f.Add("_currencyTransform", &LobbyButtonLivesHudView::_currencyTransform);
}

void LobbyButtonLivesHudView::OnComponentEnabled() {
  // Passing this as the listener's owner lets OnComponentDisabled remove the view's own listeners
  // and no others.
  if (engine::Object::IsAlive(_btn)) _btn->OnClick().AddListener([this] { CLICKED.Invoke(); }, this);
}

void LobbyButtonLivesHudView::OnComponentDisabled() {
  // The jelly tween carries this transform as its id, so it stops together with the component.
  engine::Tweens::Kill(GetTransform());
  if (engine::Object::IsAlive(_btn)) _btn->OnClick().RemoveListeners(this);
}

engine::Transform* LobbyButtonLivesHudView::GetCurrencyTransform(size_t index) const {
  return index < _currencyTransform.size() ? _currencyTransform[index] : nullptr;
}

void LobbyButtonLivesHudView::OnApplyModel(LobbyButtonLivesModel* model) {
  // With -1 in both caches, any count or time of zero or more differs, so the next OnModelChanged
  // writes both texts even if the new model repeats the old values.
  _shownCount = -1;
  _shownTimerSeconds = -1;
  if (model == nullptr) return;
  if (engine::Object::IsAlive(_txtLivesIsFull)) _txtLivesIsFull->SetText(model->LocalizationFull);
  SetShown(_txtLivesRespawnTime, !model->LivesFull);
}

void LobbyButtonLivesHudView::OnModelChanged(LobbyButtonLivesModel* model) {
  const engine::TimeSpan time = model->RespawnTime;
  const int64_t seconds = static_cast<int64_t>(time.TotalSeconds());
  // Compares whole seconds: 61.9 s and 61.2 s both give 61 and keep the text, while 60.9 s gives
  // 60 and rewrites it.
  if (seconds != _shownTimerSeconds && engine::Object::IsAlive(_txtLivesRespawnTime)) {
    _shownTimerSeconds = seconds;
    _txtLivesRespawnTime->SetText(time.Hours() > 0 ? DateUtils::TimeToHM(time) : DateUtils::TimeToMS(time));
  }
  if (model->LivesCount != _shownCount && engine::Object::IsAlive(_txtLivesCount)) {
    _shownCount = model->LivesCount;
    _txtLivesCount->SetText(std::to_string(model->LivesCount));
  }
  // Unlimited lives take precedence over LivesFull: the timer shows even when the lives are full.
  if (model->UnlimitedEnabled) {
    SetShown(_imgInfiniteIcon, true);
    SetShown(_txtLivesCount, false);
    SetShown(_txtLivesRespawnTime, true);
    SetShown(_txtLivesIsFull, false);
    return;
  }
  SetShown(_imgInfiniteIcon, false);
  SetShown(_txtLivesCount, true);
  SetShown(_txtLivesRespawnTime, !model->LivesFull);
  SetShown(_txtLivesIsFull, model->LivesFull);
}

void LobbyButtonLivesHudView::DoTabScalingAnimation() {
  if (!engine::Object::IsAlive(_livesTabRect)) return;
  TweenRecipes::JellyYoyo(_livesTabRect, kJellyOut, kJellyIn, kJellyTime).SetId(GetTransform());
}

}  // namespace game
