#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupMediator.h"

#include "Main/Core/Context.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void LevelStartBarPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<LevelStartBarPopupView>::CollectInjectFields(inject);
  inject.Fields(&LevelStartBarPopupMediator::_timer, &LevelStartBarPopupMediator::_context,
                &LevelStartBarPopupMediator::_audioManager);
}

void LevelStartBarPopupMediator::Show() {
  _gameManager = _context != nullptr && _context->Contains<GameManager>() ? _context->Get<GameManager>() : nullptr;
  _startGameExecuted = false;
  _timerDelayer = std::make_unique<TimerDelayer>();
  _timerDelayer->DelayAction(kStartPauseDelay, [this] { StartGame(); });
  if (_timer != nullptr) _timer->TICK.Add({this, &LevelStartBarPopupMediator::OnTick});
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::LevelStart);
}

void LevelStartBarPopupMediator::Hide() {
  if (!_startGameExecuted) FlyStart();
  if (_timer != nullptr) _timer->TICK.Remove({this, &LevelStartBarPopupMediator::OnTick});
  if (_timerDelayer) {
    _timerDelayer->Dispose();
    _timerDelayer.reset();
  }
}

void LevelStartBarPopupMediator::OnTick() {
  if (_timerDelayer) _timerDelayer->Tick();
}

void LevelStartBarPopupMediator::StartGame() {
  _startGameExecuted = true;
  FlyStart();
  CloseThis();
}

void LevelStartBarPopupMediator::FlyStart() {
  _startGameExecuted = true;
  if (_gameManager != nullptr) _gameManager->FireStartBarEnded();
  _gameManager = nullptr;
}

}  // namespace game
