/*
 * Drives one showing of the bar from a delayed action and makes sure the level start is announced
 * whichever way the bar goes away. Show takes the running level, starts the delay and fills the
 * view; game ticks then lead to StartGame, which announces, hides the icons and closes. Hide does
 * the same announcing when the delay has not run out. Two pieces of state keep this to one
 * announcement: the executed flag and the level pointer, which FlyStart clears.
 */
#include "Restaurant/Level/UI/Popups/LevelStartBar/LevelStartBarPopupMediator.h"

#include <vector>

#include "Main/Core/Context.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Path/PathView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

void LevelStartBarPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<LevelStartBarPopupView>::CollectInjectFields(inject);
  inject.Fields(&LevelStartBarPopupMediator::_localizationManager, &LevelStartBarPopupMediator::_effectManager,
                &LevelStartBarPopupMediator::_spriteManager, &LevelStartBarPopupMediator::_timer,
                &LevelStartBarPopupMediator::_context, &LevelStartBarPopupMediator::_gameView,
                &LevelStartBarPopupMediator::_audioManager);
}

// Falls back to the key itself when there is no localization manager, so the goal line is never
// silently dropped.
std::string LevelStartBarPopupMediator::Text(const std::string& key) const {
  return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
}

void LevelStartBarPopupMediator::Show() {
  // Looked up anew because the pointer from the last showing was cleared by FlyStart and may
  // belong to a level that is gone. With no level in the Context the bar gets no model and
  // FlyStart announces nothing.
  _gameManager = _context != nullptr && _context->Contains<GameManager>() ? _context->Get<GameManager>() : nullptr;
  _startGameExecuted = false;
  _timerDelayer = std::make_unique<TimerDelayer>();
  // The delay advances only through OnTick, so it depends on the TICK subscription made just
  // below.
  _timerDelayer->DelayAction(kStartPauseDelay, [this] { StartGame(); });
  if (_timer != nullptr) _timer->TICK.Add({this, &LevelStartBarPopupMediator::OnTick});
  // Remembered so that Hide removes the handler from the very view it was added for, whatever
  // View() returns by then.
  _subscribedView = View();
  if (_subscribedView != nullptr) {
    if (_gameManager != nullptr) _subscribedView->SetModel(CreateModel());
    if (_windowManager != nullptr)
      _windowManager->WINDOW_POPUP_OPEN.Add({_subscribedView, &LevelStartBarPopupView::OnWindowShowed});
  }
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::LevelStart);
}

void LevelStartBarPopupMediator::Hide() {
  if (_subscribedView != nullptr && _windowManager != nullptr)
    _windowManager->WINDOW_POPUP_OPEN.Remove({_subscribedView, &LevelStartBarPopupView::OnWindowShowed});
  // True only when the bar closes before its delay has run out; after StartGame the icons have
  // already flown.
  if (!_startGameExecuted) {
    FlyStart();
    if (LevelStartBarPopupView* view = View()) view->DeactivateAllImages();
  }
  if (_timer != nullptr) _timer->TICK.Remove({this, &LevelStartBarPopupMediator::OnTick});
  if (_timerDelayer) {
    _timerDelayer->Dispose();
    _timerDelayer.reset();
  }
}

void LevelStartBarPopupMediator::HideEnd() {
  // The model stays on the view through Hide and is let go only here.
  if (LevelStartBarPopupView* view = View()) view->SetModel(nullptr);
  _subscribedView = nullptr;
}

void LevelStartBarPopupMediator::OnTick() {
  // Hide drops the delayer, so a tick without one does nothing.
  if (_timerDelayer) _timerDelayer->Tick();
}

std::shared_ptr<LevelStartBarModel> LevelStartBarPopupMediator::CreateModel() {
  const LevelInfo& info = _gameManager->Model().Info;
  auto model = std::make_shared<LevelStartBarModel>();
  if (_spriteManager != nullptr) {
    model->MainGoalSprite = _spriteManager->GetMainGoalSprite(info.MainGoal);
    model->DurationGoalSprite = _spriteManager->GetDurationObjectiveSprite(info.DurationObjective);
    model->CoinsSprite = _spriteManager->GetCurrentCoins();
  }
  // The secondary sprite, text and flag are set together, and without such a goal all three keep
  // their empty defaults.
  if (info.SecondaryGoal != SecondaryGoalType::None) {
    if (_spriteManager != nullptr) model->SecondaryGoalSprite = _spriteManager->GetSecondaryGoalSprite(info.SecondaryGoal);
    model->SecondaryGoalText = Text(engine::EnumName(info.SecondaryGoal) + kStartBar);
    model->HasSecondaryGoal = true;
  }
  model->MainGoalText = Text(engine::EnumName(info.MainGoal) + kStartBar);
  model->DurationGoalText = Text(engine::EnumName(info.DurationObjective) + kStartBar);
  model->IsMainGoalCoins = info.MainGoal == MainGoalType::Coins;
  model->MainValue = info.MainGoalValue;
  model->DurationValue = info.DurationObjectiveValue;
  return model;
}

// Runs when the delay ends. The announcement comes before CloseThis, so the Hide that follows
// finds the flag set and does not repeat it.
void LevelStartBarPopupMediator::StartGame() {
  _startGameExecuted = true;
  FlyStart();
  if (LevelStartBarPopupView* view = View()) view->DeactivateAllImages();
  CloseThis();
}

void LevelStartBarPopupMediator::FlyStart() {
  _startGameExecuted = true;
  GameManager* gameManager = _gameManager;
  // Cleared before the listeners are called: if one of them closes the bar, a nested FlyStart
  // finds no level and returns.
  _gameManager = nullptr;
  if (gameManager == nullptr) return;
  // Stands ahead of the effect checks, so the level starts even when there is nothing to fly the
  // icons with.
  gameManager->FireStartBarEnded();
  if (_effectManager == nullptr || _gameView == nullptr) return;
  const LevelInfo& info = gameManager->Model().Info;
  const std::vector<PathView*> paths = _gameView->StartLevelPathViews();
  // Bends the curve from its own start to the goal's place on the HUD.
  auto path = [&paths](int index, const engine::Vector3& end) -> const std::vector<engine::Vector3>* {
    // A curve the game view lacks only costs its own icon. With four curves and a secondary goal,
    // the main goal still flies along 3 while the duration objective, at 4, is skipped.
    if (index >= static_cast<int>(paths.size())) return nullptr;
    PathView* view = paths[static_cast<size_t>(index)];
    // A copy, so the start point stays valid while TransformByStartEnd rewrites the view's own
    // positions.
    const std::vector<engine::Vector3> points = view->GetPositions();
    if (points.empty()) return nullptr;
    view->TransformByStartEnd(points.front(), end);
    // Points into the path view and is used at once by the effect call; the next bend of the same
    // view changes it.
    return &view->Positions();
  };
  const bool withSecondary = info.SecondaryGoal != SecondaryGoalType::None;
  const int mainIndex = withSecondary ? kMainGoalWithSecondaryIndex : kMainGoalNoSecondaryIndex;
  const int durationIndex = withSecondary ? kDurationGoalWithSecondaryIndex : kDurationGoalNoSecondaryIndex;
  if (const auto* points = path(mainIndex, _effectManager->MainGoalPosition))
    _effectManager->FireMainGoalEffect(*points, info.MainGoal, true, MoveType::Default);
  if (const auto* points = path(durationIndex, _effectManager->DurationPosition))
    _effectManager->FireDurationGoalEffect(*points, info.DurationObjective, true);
  if (!withSecondary) return;
  if (const auto* points = path(kSecondaryGoalIndex, _effectManager->SecondaryGoalPosition))
    _effectManager->FireSecondaryGoalEffect(*points, info.SecondaryGoal, true);
}

}  // namespace game
