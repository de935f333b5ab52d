/*
 * Feeds the goal HUD from the game model and sends goal icons flying from served orders or dishes.
 * Show builds a new model, hands it to the view and subscribes. From then on OnObjectChanged
 * copies game values into that model, while the order or dish handler fires a flight and schedules
 * the goal's pulse on _timerDelayer, which OnPostTick drives. _flyActionsOnStart is a one-time
 * watch for the first landed flight, which reveals the goal elements. Hide mirrors Show and ends
 * with _shownView cleared.
 */
#include "Restaurant/Level/UI/Huds/Level/LevelHudMediator.h"

#include <algorithm>
#include <vector>

#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/GoalFlyAction.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/UILinkManager/UILinkKey.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/UI/GameView.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/Path/PathView.h"
#include "Restaurant/Level/Order/OrderView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"

namespace game {

namespace {

// Tells OnGameEndDecision whether a running count-up is killed, which adds nothing, or completed,
// which adds its value.
bool IsLeaving(GameEndDecision decision) {
  return decision == GameEndDecision::Win || decision == GameEndDecision::Restart ||
         decision == GameEndDecision::GoToLobby || decision == GameEndDecision::GoToLobbyFailed;
}

}  // namespace

void LevelHudMediator::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&LevelHudMediator::_gameManager, &LevelHudMediator::_spriteManager, &LevelHudMediator::_effectManager,
                &LevelHudMediator::_gameView, &LevelHudMediator::_timer, &LevelHudMediator::_audioManager,
                &LevelHudMediator::_localizationManager, &LevelHudMediator::_uiLinkManager);
}

// Null without a view; the view looks the rectangle up when it is enabled.
engine::RectTransform* LevelHudMediator::GetMainGoalTransform() const {
  LevelHudView* view = View();
  return view != nullptr ? view->GoalRectTransform() : nullptr;
}

void LevelHudMediator::Show() {
  // A second Show would subscribe everything twice. Without a game manager _isShown stays false,
  // so Hide returns early and can use _gameManager unchecked.
  if (_isShown || _gameManager == nullptr) return;
  _isShown = true;
  _timerDelayer = std::make_unique<TimerDelayer>();
  // Remembered so that Hide can tell whether View() is still the view that got the model and the
  // subscriptions.
  _shownView = View();
  _gameManager->LAST_CLIENT_APPEAR.Add({this, &LevelHudMediator::OnLastClientAppear});
  _gameManager->START_ADD_DURATION_VALUE_ANIMATION.Add({this, &LevelHudMediator::StartAddDurationValueAnimation});
  if (_shownView != nullptr) {
    _shownView->ADD_DURATION_VALUE_ANIMATION_COMPLETE.Add(
        {this, &LevelHudMediator::OnAddDurationValueAnimationComplete});
    _shownView->ADD_DURATION_PART.Add({this, &LevelHudMediator::PlayAddSecondSound});
  }
  const LevelInfo& info = _gameManager->Model().Info;
  _model = std::make_shared<LevelHudModel>();
  if (_timer != nullptr) _timer->POST_TICK.Add({this, &LevelHudMediator::OnPostTick});
  if (_spriteManager != nullptr) {
    _model->IconDurationObjective = _spriteManager->GetDurationObjectiveSprite(info.DurationObjective);
    _model->IconMainGoal = _spriteManager->GetMainGoalSprite(info.MainGoal);
    // With no secondary goal the icon stays null.
    if (info.SecondaryGoal != SecondaryGoalType::None)
      _model->IconSecondaryGoal = _spriteManager->GetSecondaryGoalSprite(info.SecondaryGoal);
    _model->CoinsIcon = _spriteManager->GetCurrentCoins();
  }
  // Starting from the level's own value means the first game change pulses the timer only if the
  // number really moved.
  _model->DurationObjective = info.DurationObjectiveValue;
  _model->ProgressMainGoal = 0;
  _model->MaxProgressMainGoal = info.MainGoalValue;
  _model->IsCoins = info.MainGoal == MainGoalType::Coins;
  // The model is filled before it is handed over, because the view reads the icons only when a
  // model is applied.
  if (_shownView != nullptr) _shownView->SetModel(_model);
  _gameManager->Model().AddObserver(this);
  if (_effectManager != nullptr && _shownView != nullptr) {
    // The positions are read once here; an icon that moves later is not followed.
    _effectManager->MainGoalPosition = _shownView->MainGoalPosition();
    _effectManager->DurationPosition = _shownView->DurationPosition();
    _effectManager->SecondaryGoalPosition = _shownView->SecondaryGoalPosition();
  }
  Link(true);
  _gameManager->GAME_END_DECISION.Add({this, &LevelHudMediator::OnGameEndDecision});
  // A dishes goal flies an icon per dish, the other goals one per order. Listening to both would
  // fly twice for the last dish of an order.
  if (info.MainGoal == MainGoalType::Dishes) {
    _gameManager->DISH_COMPLETE.Add({this, &LevelHudMediator::OnDishComplete});
  } else {
    _gameManager->ORDER_COMPLETE.Add({this, &LevelHudMediator::OnOrderCompleted});
  }
  // A non-null list means the first landing is still awaited; resetting it ends the watch.
  _flyActionsOnStart = std::make_unique<std::vector<std::shared_ptr<GoalFlyAction>>>();
  if (_effectManager != nullptr) _effectManager->EFFECT_ADDED.Add({this, &LevelHudMediator::OnEffectAdded});
}

void LevelHudMediator::Link(bool link) {
  if (_uiLinkManager == nullptr) return;
  // Unlinking needs the keys alone, so it also works when the view is gone.
  if (!link) {
    for (UILinkKey key : {UILinkKey::LevelHudView, UILinkKey::MainGoalIcon, UILinkKey::SecondaryGoalIcon,
                          UILinkKey::DurationObjective})
      _uiLinkManager->Unlink(key);
    return;
  }
  if (_shownView == nullptr) return;
  _uiLinkManager->Link(UILinkKey::LevelHudView, _shownView);
  _uiLinkManager->Link(UILinkKey::MainGoalIcon, _shownView->MainGoalIcon());
  _uiLinkManager->Link(UILinkKey::SecondaryGoalIcon, _shownView->SecondaryGoalIcon());
  _uiLinkManager->Link(UILinkKey::DurationObjective, _shownView->DurationObjectiveIcon());
}

void LevelHudMediator::Hide() {
  if (!_isShown) return;
  _isShown = false;
  Link(false);
  LevelHudView* view = View();
  if (view != nullptr && view == _shownView) view->SetModel(nullptr);
  if (_timerDelayer) {
    // Goal hits still waiting go with the delayer; their callbacks hold this mediator and must not
    // run after Hide.
    _timerDelayer->Dispose();
    _timerDelayer.reset();
  }
  _gameManager->Model().RemoveObserver(this);
  if (_timer != nullptr) _timer->POST_TICK.Remove({this, &LevelHudMediator::OnPostTick});
  _gameManager->GAME_END_DECISION.Remove({this, &LevelHudMediator::OnGameEndDecision});
  _gameManager->START_ADD_DURATION_VALUE_ANIMATION.Remove({this, &LevelHudMediator::StartAddDurationValueAnimation});
  // Both are removed without asking the goal type, though Show added just one of them.
  _gameManager->ORDER_COMPLETE.Remove({this, &LevelHudMediator::OnOrderCompleted});
  _gameManager->DISH_COMPLETE.Remove({this, &LevelHudMediator::OnDishComplete});
  _gameManager->LAST_CLIENT_APPEAR.Remove({this, &LevelHudMediator::OnLastClientAppear});
  if (_effectManager != nullptr) _effectManager->EFFECT_ADDED.Remove({this, &LevelHudMediator::OnEffectAdded});
  if (view != nullptr && view == _shownView) {
    view->ADD_DURATION_VALUE_ANIMATION_COMPLETE.Remove({this, &LevelHudMediator::OnAddDurationValueAnimationComplete});
    view->ADD_DURATION_PART.Remove({this, &LevelHudMediator::PlayAddSecondSound});
  }
  _shownView = nullptr;
  _flyActionsOnStart.reset();
}

void LevelHudMediator::OnEffectAdded(std::shared_ptr<EffectAction> action) {
  if (!_flyActionsOnStart) return;
  // Other effects are passed over; the list shares ownership of the flights so that
  // ProcessFirstStart can ask them later whether they landed.
  if (auto flight = std::dynamic_pointer_cast<GoalFlyAction>(action)) _flyActionsOnStart->push_back(flight);
}

// Polled after each tick until one flight has landed, which is enough even if others are still in
// the air. Dropping the list then makes the reveal happen once per Show.
void LevelHudMediator::ProcessFirstStart() {
  if (!_flyActionsOnStart || _flyActionsOnStart->empty()) return;
  const bool landed = std::any_of(_flyActionsOnStart->begin(), _flyActionsOnStart->end(),
                                  [](const std::shared_ptr<GoalFlyAction>& flight) { return flight->IsComplete(); });
  if (!landed) return;
  if (_effectManager != nullptr) _effectManager->EFFECT_ADDED.Remove({this, &LevelHudMediator::OnEffectAdded});
  _flyActionsOnStart.reset();
  if (LevelHudView* view = View()) view->SetActiveOnStart();
}

void LevelHudMediator::OnPostTick() {
  ProcessFirstStart();
  if (_gameManager == nullptr || !_timerDelayer) return;
  // Goal hits wait out a pause: paused time does not count toward their delay.
  if (_gameManager->IsPaused())
    _timerDelayer->Postpone(engine::Time::DeltaTime());
  else
    _timerDelayer->Tick();
}

void LevelHudMediator::OnObjectChanged(Observable*) {
  if (_model == nullptr || _gameManager == nullptr) return;
  const GameModel& game = _gameManager->Model();
  // Only a timer level touches the warning here, so a customers level keeps the line that
  // OnLastClientAppear wrote.
  if (game.Info.DurationObjective == DurationObjectiveType::Timer) {
    const int value = game.DurationObjectiveValue;
    // Compared with the model's old number, so this must run before the copy below. A change from
    // 11 to 10 pulses, while another notification that still says 10 does not.
    if (value != _model->DurationObjective && value <= kAttentionTime) {
      if (LevelHudView* view = View()) view->ScaleTime();
      // The countdown sound is left to run on; without the check each new second would start it
      // again.
      if (_audioManager != nullptr && !_audioManager->IsPlay(SoundType::TimerCountdown10))
        _audioManager->PlaySound(SoundType::TimerCountdown10);
    }
    // At 0 this is false, so the message is emptied and the warning line goes away.
    const bool hurry = value >= 1 && value <= kHurryUpTime;
    // Without a localization manager the key itself is shown.
    _model->WarningMessage = hurry ? (_localizationManager != nullptr ? _localizationManager->Get(kHurryUp) : kHurryUp)
                                   : std::string();
  }
  _model->DurationObjective = game.DurationObjectiveValue;
  _model->ProgressMainGoal = game.MainGoalValue();
  _model->SetChanged();
}

void LevelHudMediator::OnLastClientAppear() {
  if (_model == nullptr || _gameManager->Model().Info.DurationObjective != DurationObjectiveType::Customers) return;
  _model->WarningMessage = _localizationManager != nullptr ? _localizationManager->Get(kLastOne) : kLastOne;
  _model->SetChanged();
}

// Flies the goal icon for an order whose dishes were all served; an order that ended for another
// reason does nothing. A missing view, path or start object ends the method before anything flies.
void LevelHudMediator::OnOrderCompleted(int placeIndex, OrderCompleteReason reason) {
  if (reason != OrderCompleteReason::FinishAllDishes || _gameManager == nullptr) return;
  OrderController* order = _gameManager->Orders().Find(placeIndex);
  auto* orderView = order != nullptr ? dynamic_cast<OrderView*>(order->View()) : nullptr;
  if (orderView == nullptr || _gameView == nullptr || _effectManager == nullptr) return;
  // Hidden whatever the goal is; the likes branch below switches the object on again.
  if (engine::GameObject* likes = orderView->GoLikes()) likes->SetActive(false);
  const std::vector<PathView*> paths = _gameView->MainGoalPathViews();
  if (placeIndex < 0 || placeIndex >= static_cast<int>(paths.size())) return;
  PathView* path = paths[static_cast<size_t>(placeIndex)];
  LevelHudView* view = View();
  if (view == nullptr) return;
  const MainGoalType goal = _gameManager->Model().Info.MainGoal;
  float delay = 0;
  engine::GameObject* start = nullptr;
  if (goal == MainGoalType::Likes) {
    start = orderView->GoLikes();
    if (start != nullptr) start->SetActive(true);
    delay = kTimeLikes;
  } else {
    start = orderView->GoOrderCenter();
    delay = kTimeCoins;
  }
  if (start == nullptr) return;
  // The seat's path is fitted to the current start and goal before its points are read below; the
  // other order would fly along the previous fit.
  path->TransformByStartEnd(start->GetTransform()->Position(), view->MainGoalPosition());
  // With a MaxDuration of 20, an order at 10 ends here and one at 10.5 goes on. Ending here also
  // skips the coin drop and the goal hit.
  if (goal == MainGoalType::Likes && order->Model().Duration <= order->Model().MaxDuration * kHideLikesFactor) return;
  _effectManager->FireMainGoalEffect(path->Positions(), goal, true, MoveType::WithAnimation);
  const std::vector<engine::Transform*> drops = _gameView->CoinsDropOnOrderPositions();
  // This list is checked on its own, since it may be shorter than the list of paths; a missing
  // entry costs the coin drop but not the goal hit.
  if (placeIndex < static_cast<int>(drops.size()) && drops[static_cast<size_t>(placeIndex)] != nullptr)
    _effectManager->FireCoinsDropOnOrder({drops[static_cast<size_t>(placeIndex)]->Position()});
  OnSetActive(delay);
}

// The dishes-goal counterpart of OnOrderCompleted: the flight starts at the dish itself, and there
// is no coin drop and no patience check.
void LevelHudMediator::OnDishComplete(int placeIndex, int dishIndex) {
  if (_gameManager == nullptr || _gameView == nullptr || _effectManager == nullptr) return;
  OrderController* order = _gameManager->Orders().Find(placeIndex);
  auto* orderView = order != nullptr ? dynamic_cast<OrderView*>(order->View()) : nullptr;
  const std::vector<PathView*> paths = _gameView->MainGoalPathViews();
  LevelHudView* view = View();
  if (orderView == nullptr || view == nullptr || placeIndex < 0 || placeIndex >= static_cast<int>(paths.size())) return;
  engine::GameObject* dish = orderView->GetDish(dishIndex);
  if (dish == nullptr) return;
  PathView* path = paths[static_cast<size_t>(placeIndex)];
  path->TransformByStartEnd(dish->GetTransform()->Position(), view->MainGoalPosition());
  _effectManager->FireMainGoalEffect(path->Positions(), MainGoalType::Dishes, true, MoveType::WithAnimation);
  OnSetActive(kTimeDish);
}

// Schedules the goal's pulse by time, not by the flight's landing, so the kTime constants have to
// suit the flights. A delay of 0 means no pulse at all, not one at once.
void LevelHudMediator::OnSetActive(float delay) {
  if (delay == 0 || !_timerDelayer) return;
  _timerDelayer->DelayAction(delay, [this] {
    // The view is asked for when the delay is over, as it may have gone since.
    if (LevelHudView* view = View()) view->SetActive();
  });
}

void LevelHudMediator::StartAddDurationValueAnimation(int addDurationValue) {
  if (LevelHudView* view = View()) view->StartAddDurationValueAnimation(addDurationValue);
}

void LevelHudMediator::OnAddDurationValueAnimationComplete(int addValue) {
  // The value goes out before the Continue decision, so listeners to that decision find it already
  // reported.
  _gameManager->FireAddDurationObjectiveValue(addValue);
  _gameManager->FireGameEndDecision(GameEndDecision::Continue);
}

void LevelHudMediator::PlayAddSecondSound() {
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::MonopolyUserMove);
}

void LevelHudMediator::OnGameEndDecision(GameEndDecision decision) {
  LevelHudView* view = View();
  if (view == nullptr || _model == nullptr) return;
  // Leaving the level: a running count-up must not continue it as well.
  if (IsLeaving(decision)) view->KillAddDurationValueAnimation();
  // Must come after the kill above: completing a live count-up fires its completion event, and
  // with it the added value and Continue.
  view->CompleteTweens();
  if (decision == GameEndDecision::Restart) {
    // A drop in progress makes the view show 0 at once instead of after its flight delay.
    _model->ProgressMainGoal = 0;
    _model->SetChanged();
  }
}

}  // namespace game
