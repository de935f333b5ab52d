/*
 * Shows the list of timed boosters for a short while after the level start bar has closed.
 * Initialize must run before Show, because Show builds the model from the boosters and the time
 * stored there. Show leaves the view hidden and only subscribes; the closing of the start bar
 * reveals the view and lets Tick count down, fade it and close the popup. Hide undoes the
 * subscriptions and returns the elements to the pool.
 */
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpPopupMediator.h"

#include "Main/Core/Timer.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/Utils/StringUtil.h"
#include "Main/Utils/TemporaryBoosterHelper.h"
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpElementView.h"
#include "engine/Core/EnumNames.h"

namespace game {

std::string TemporaryBoosterShowUpPopupMediator::SecondsText(float seconds) {
  return StringUtil::Format(kSecondsFormat, {StringUtil::FormatFloat(seconds)});
}

void TemporaryBoosterShowUpPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<TemporaryBoosterShowUpPopupView>::CollectInjectFields(inject);
  inject.Fields(&TemporaryBoosterShowUpPopupMediator::_timer, &TemporaryBoosterShowUpPopupMediator::_spriteManager);
}

void TemporaryBoosterShowUpPopupMediator::Initialize(const Arguments& args) {
  _temporaryBoosters.clear();
  const BoosterType* flags = args.TryGet<BoosterType>(0);
  // The time may come as float or double. An argument of another type, such as an int, or none at
  // all gives 0.
  if (const float* seconds = args.TryGet<float>(1)) {
    _temporaryTime = *seconds;
  } else if (const double* wide = args.TryGet<double>(1)) {
    _temporaryTime = static_cast<float>(*wide);
  } else {
    _temporaryTime = 0.0f;
  }
  if (flags == nullptr) return;
  // One value can hold several boosters as flags. The list follows the helper's array, which
  // therefore sets the display order; without flags it stays empty.
  for (BoosterType booster : TemporaryBoosterHelper::GetBoosterArray())
    if (HasFlag(*flags, booster)) _temporaryBoosters.push_back(booster);
}

void TemporaryBoosterShowUpPopupMediator::Show() {
  _model = CreateModel();
  _closed = false;
  _active = false;
  _tmpTime = kAppearingTime;
  // Keeps a repeated Show from adding the handlers twice, which would make the countdown run at
  // double speed.
  if (!_subscribed) {
    _subscribed = true;
    if (_timer != nullptr) _timer->TICK.Add({this, &TemporaryBoosterShowUpPopupMediator::Tick});
    if (_windowManager != nullptr)
      _windowManager->WINDOW_POPUP_CLOSE.Add({this, &TemporaryBoosterShowUpPopupMediator::OnWindowClose});
  }
  if (TemporaryBoosterShowUpPopupView* view = View()) view->SetObjectActive(false);
}

void TemporaryBoosterShowUpPopupMediator::Hide() {
  if (_subscribed) {
    _subscribed = false;
    if (_timer != nullptr) _timer->TICK.Remove({this, &TemporaryBoosterShowUpPopupMediator::Tick});
    if (_windowManager != nullptr)
      _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &TemporaryBoosterShowUpPopupMediator::OnWindowClose});
  }
  _temporaryBoosters.clear();
  _active = false;
  if (TemporaryBoosterShowUpPopupView* view = View()) {
    if (view->Factory() != nullptr) view->Factory()->ReleaseAllInstances();
  }
}

std::shared_ptr<TemporaryBoosterShowUpModel> TemporaryBoosterShowUpPopupMediator::CreateModel() {
  auto model = std::make_shared<TemporaryBoosterShowUpModel>();
  TemporaryBoosterShowUpPopupView* view = View();
  ComponentPoolFactory* factory = view != nullptr ? view->Factory() : nullptr;
  if (factory == nullptr) return model;
  const std::string seconds = SecondsText(_temporaryTime);
  for (BoosterType booster : _temporaryBoosters) {
    auto* element = factory->Get<TemporaryBoosterShowUpElementView>();
    // Skipped elements never enter EntityViews, so the list holds no null pointers.
    if (element == nullptr) continue;
    auto elementModel = std::make_shared<TemporaryBoosterShowUpElementModel>();
    // The sprite path is built from the enum value's name, so renaming a booster changes which
    // sprite is looked up.
    if (_spriteManager != nullptr)
      elementModel->Icon = _spriteManager->GetSprite(StringUtil::Format(kPath, {engine::EnumName(booster)}));
    elementModel->Text = seconds;
    element->SetModel(elementModel);
    model->EntityViews.push_back(element);
  }
  return model;
}

// Other windows closing are ignored. The countdown is not reset here: it has stood at
// kAppearingTime since Show, because Tick does nothing until _active is set.
void TemporaryBoosterShowUpPopupMediator::OnWindowClose(WindowPopUp window) {
  if (window != WindowPopUp::LevelStartBarPopup) return;
  TemporaryBoosterShowUpPopupView* view = View();
  if (view == nullptr) return;
  view->SetModel(_model);
  _active = true;
  view->SetObjectActive(true);
}

void TemporaryBoosterShowUpPopupMediator::Close() {
  if (_windowManager != nullptr) _windowManager->Close(Type());
}

void TemporaryBoosterShowUpPopupMediator::Tick() {
  if (_closed || !_active) return;
  if (_tmpTime < 0) {
    // Set before the call so that later ticks cannot close the popup a second time.
    _closed = true;
    Close();
  }
  if (_tmpTime < kFadeOutStartOn) {
    // The remaining time serves directly as the alpha: 0.25 left means a quarter opaque.
    if (TemporaryBoosterShowUpPopupView* view = View()) view->SetCanvasGroupAlpha(_tmpTime);
  }
  if (_timer != nullptr) _tmpTime -= static_cast<float>(_timer->DeltaTime());
}

}  // namespace game
