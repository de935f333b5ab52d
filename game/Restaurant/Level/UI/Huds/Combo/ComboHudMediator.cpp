/*
 * Keeps the combo chain of a level in one model that it shares with the view. Show fills the
 * colour and limits, then subscribes to the game manager. A completed dish refills the window,
 * moves the chain on and hooks TimerOnFIXED_TICK, which drains the window and unhooks itself once
 * the chain breaks. ShowCombo turns the chain length into sounds, coins and the tier report.
 * Values are written to the model before SetChanged is called, and Hide takes back what Show and
 * the dishes hooked up.
 */
#include "Restaurant/Level/UI/Huds/Combo/ComboHudMediator.h"

#include <algorithm>
#include <string>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/SoundType.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Level/LevelView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Image.h"

namespace game {

void ComboHudMediator::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&ComboHudMediator::_gameManager, &ComboHudMediator::_timer, &ComboHudMediator::_gameConfig,
                &ComboHudMediator::_levelView, &ComboHudMediator::_audioManager, &ComboHudMediator::_effectManager,
                &ComboHudMediator::_spriteManager, &ComboHudMediator::_uiLinkManager);
}

// Without a config the answer is 0, which makes the wrap length 0: each dish then restarts the
// chain at 1, and ShowCombo picks the top tier with 0 coins.
float ComboHudMediator::Param(GameParam param) const {
  return _gameConfig != nullptr ? _gameConfig->GetValue(param) : 0.0f;
}

void ComboHudMediator::Show() {
  // Called by hand because no booster event need have come yet. It is what sets MaxComboProgress,
  // and at 0 the chain would restart with each dish.
  OnBoosterSelected(BoosterType::EasyCombo);
  ComboHudView* view = View();
  if (view != nullptr) view->SetModel(_model);
  if (_gameManager != nullptr) {
    _gameManager->DISH_COMPLETE.Add({this, &ComboHudMediator::OnDishComplete});
    _gameManager->BOOSTER_SELECTED.Add({this, &ComboHudMediator::OnBoosterSelected});
  }
  if (_uiLinkManager != nullptr && view != nullptr) _uiLinkManager->Link(UILinkKey::LevelComboHud, view->ComboElement());
}

void ComboHudMediator::Hide() {
  if (_uiLinkManager != nullptr) _uiLinkManager->Unlink(UILinkKey::LevelComboHud);
  // The view alone lets go of the model here; the mediator keeps it, along with the chain and
  // seconds it holds.
  if (ComboHudView* view = View()) view->SetModel(nullptr);
  if (_gameManager != nullptr) {
    _gameManager->DISH_COMPLETE.Remove({this, &ComboHudMediator::OnDishComplete});
    _gameManager->BOOSTER_SELECTED.Remove({this, &ComboHudMediator::OnBoosterSelected});
  }
  if (_timer != nullptr) _timer->FIXED_TICK.Remove({this, &ComboHudMediator::TimerOnFIXED_TICK});
  _ticking = false;
}

void ComboHudMediator::OnBoosterSelected(BoosterType type) {
  // Only the lasting easy combo recolours; its timed twin changes the window alone.
  if (type != BoosterType::EasyCombo || _gameManager == nullptr) return;
  const float comboTimer = _gameManager->Model().ComboTimer;
  // Blue marks a level window longer than the configured one: 7 s against a configured 5 s is
  // blue, while 5 s against 5 s is yellow.
  _model->Color = comboTimer > Param(GameParam::ComboTimer) ? kBlueColor : kYellowColor;
  _model->MaxComboProgress = static_cast<int>(Param(GameParam::ComboDishes3));
  _model->MaxSecondsProgress = comboTimer;
}

void ComboHudMediator::OnDishComplete(int orderIndex, int) {
  if (_gameManager == nullptr) return;
  const float comboTimer = _gameManager->Model().ComboTimer;
  _model->CurrestSecondsProgress = comboTimer;
  _model->MaxSecondsProgress = comboTimer;
  // The wrap is checked before the increment, so a full chain is shown and paid for one dish. With
  // a wrap length of 5 the chain runs 4, 5, 1, 2.
  if (_model->CurrentComboProgress >= _model->MaxComboProgress) _model->CurrentComboProgress = 0;
  ++_model->CurrentComboProgress;
  _model->SetChanged();
  if (_timer != nullptr) {
    // Removing first leaves a single subscription when a window is already running; a second one
    // would drain the seconds twice per step.
    _timer->FIXED_TICK.Remove({this, &ComboHudMediator::TimerOnFIXED_TICK});
    _timer->FIXED_TICK.Add({this, &ComboHudMediator::TimerOnFIXED_TICK});
    _ticking = true;
  }
  // Stays at its default when the seat is out of range or gone; the combo is still paid and its
  // effect starts from there.
  engine::Vector3 position;
  if (_levelView != nullptr && orderIndex >= 0 && orderIndex < static_cast<int>(_levelView->OrderPlaces.size()) &&
      engine::Object::IsAlive(_levelView->OrderPlaces[orderIndex]))
    position = _levelView->OrderPlaces[orderIndex]->Position();
  ShowCombo(_model->CurrentComboProgress, position);
}

void ComboHudMediator::TimerOnFIXED_TICK() {
  if (_gameManager == nullptr || _gameManager->IsPaused()) return;
  _model->CurrestSecondsProgress -= engine::Time::FixedDeltaTime();
  if (_model->CurrestSecondsProgress < 0) {
    // The window ran out: the chain is broken.
    if (_timer != nullptr) _timer->FIXED_TICK.Remove({this, &ComboHudMediator::TimerOnFIXED_TICK});
    _ticking = false;
    // The seconds went below 0 by part of a step, so they are put back to 0 before the model is
    // published.
    _model->CurrestSecondsProgress = 0;
    _model->CurrentComboProgress = 0;
  }
  _model->SetChanged();
}

// Needs a game manager once a tier is reached; OnDishComplete has already returned without one.
void ComboHudMediator::ShowCombo(int count, const engine::Vector3& position) {
  // A chain of 3 asks for "ComboX3" and a chain of 7 for "ComboX5". A name that SoundType does not
  // have plays nothing.
  const std::string soundName = std::string(kComboX) + std::to_string(std::min(count, kComboX5));
  if (_audioManager != nullptr) {
    if (std::optional<SoundType> sound = engine::EnumParseName<SoundType>(soundName)) _audioManager->PlaySound(*sound);
  }
  const auto dishes = static_cast<float>(count);
  GameParam tier = GameParam::ComboDishes1;
  GameParam coinsParam = GameParam::ComboCoins1;
  SoundType extra = SoundType::None;
  // Tiers are tested from the top, so the thresholds must rise. With 3, 4 and 5, a chain of 4
  // fails here, passes the next test and earns ComboCoins2.
  if (dishes >= Param(GameParam::ComboDishes3)) {
    tier = GameParam::ComboDishes3;
    coinsParam = GameParam::ComboCoins3;
    extra = SoundType::ComboX5B;
  } else if (dishes >= Param(GameParam::ComboDishes2)) {
    tier = GameParam::ComboDishes2;
    coinsParam = GameParam::ComboCoins2;
    extra = SoundType::ComboX4B;
  } else if (dishes < Param(GameParam::ComboDishes1)) {
    NotifyCoinsGoal();
    return;
  }
  GameModel& model = _gameManager->Model();
  // The fraction is dropped before the multiplication: 2.9 coins with a factor of 3 pay 6, not 8.
  const int coins = static_cast<int>(Param(coinsParam)) * model.CoinsFactor;
  if (extra != SoundType::None && _audioManager != nullptr) _audioManager->PlaySound(extra);
  if (_effectManager != nullptr) {
    std::shared_ptr<AsyncSprite> coinSprite = _spriteManager != nullptr ? _spriteManager->GetCurrentCoins() : nullptr;
    _effectManager->FireComboFlyEffect(position, Arguments(count, coins, coinSprite));
  }
  model.AddComboCoins(coins);
  _gameManager->FireComboDishesReached(tier);
  if (model.Info.MainGoal == MainGoalType::Coins) {
    model.AddMainGoalValue(coins);
    model.SetChanged();
  }
}

// Changes no value. It covers the dish below the first tier, since the paying path calls
// SetChanged itself.
void ComboHudMediator::NotifyCoinsGoal() {
  if (_gameManager != nullptr && _gameManager->Model().Info.MainGoal == MainGoalType::Coins)
    _gameManager->Model().SetChanged();
}

}  // namespace game
