/*
 * Sends booster icons flying to their seats, now or later depending on how far the level start has
 * got. Until loading completes, BOOSTER_SELECTED only fills two lists, which OnWindowClose plays
 * when the matching popup closes; OnLoadingComplete then swaps the handler for one that shows the
 * icon at once. All these ways, and the replay after a continue, end in ShowEffect, which picks
 * the seat, bends the shared path towards it and fires the effect. Show records the path's
 * positions and Hide uses them to put its ends back.
 */
#include "Restaurant/Level/UI/Huds/BoosterIcon/BoosterIconHudMediator.h"

#include "Main/Managers/BoosterManager/BoosterManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Path/PathView.h"
#include "Main/Utils/TemporaryBoosterHelper.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

namespace {

// True when the type has no bit outside the mask: against 0110, 0010 passes, while 1010 leaves
// 1000 and fails. None needs its own test, since zero would pass with every mask.
bool OnlyBitsOf(BoosterType type, BoosterType mask) {
  return type != BoosterType::None && (static_cast<int32_t>(type) & ~static_cast<int32_t>(mask)) == 0;
}

}  // namespace

void BoosterIconHudMediator::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&BoosterIconHudMediator::_gameView, &BoosterIconHudMediator::_gameManager,
                &BoosterIconHudMediator::_loadingManager, &BoosterIconHudMediator::_windowManager,
                &BoosterIconHudMediator::_effectManager, &BoosterIconHudMediator::_boosterManager);
}

bool BoosterIconHudMediator::IsPermanent(BoosterType type) const { return OnlyBitsOf(type, kNeededBoosters); }

bool BoosterIconHudMediator::IsTemporary(BoosterType type) {
  return OnlyBitsOf(type, TemporaryBoosterHelper::KTemporaryBoosters);
}

void BoosterIconHudMediator::Show() {
  _boostersOccupiedSeats.clear();
  if (_gameManager != nullptr) {
    _gameManager->BOOSTER_SELECTED.Add({this, &BoosterIconHudMediator::SetBoosterEffectOnStart});
    _gameManager->GAME_END_DECISION.Add({this, &BoosterIconHudMediator::OnGameEndDecision});
  }
  if (_loadingManager != nullptr)
    _loadingManager->LOADING_COMPLETED.Add({this, &BoosterIconHudMediator::OnLoadingComplete});
  if (_windowManager != nullptr) {
    _windowManager->WINDOW_POPUP_CLOSE.Add({this, &BoosterIconHudMediator::OnWindowClose});
    _windowManager->WINDOW_POPUP_OPEN.Add({this, &BoosterIconHudMediator::OnWindowOpen});
  }
  // The path was built when the scene woke, before the canvas had its size:
  // read its markers where they stand now.
  PathView* path = _gameView != nullptr ? _gameView->BoostersPathView() : nullptr;
  if (path != nullptr) path->Build();
  // Read after the rebuild, so that Hide restores the ends measured at the current canvas size.
  _startPositions = path != nullptr ? path->Positions() : std::vector<engine::Vector3>{};
}

void BoosterIconHudMediator::Hide() {
  PathView* path = _gameView != nullptr ? _gameView->BoostersPathView() : nullptr;
  if (path != nullptr && !_startPositions.empty())
    path->TransformByStartEnd(_startPositions.front(), _startPositions.back());
  // Either BOOSTER_SELECTED handler may be attached, depending on whether loading completed, so
  // both are removed.
  if (_gameManager != nullptr) {
    _gameManager->BOOSTER_SELECTED.Remove({this, &BoosterIconHudMediator::SetBoosterEffectOnStart});
    _gameManager->BOOSTER_SELECTED.Remove({this, &BoosterIconHudMediator::BoosterEffectShow});
    _gameManager->GAME_END_DECISION.Remove({this, &BoosterIconHudMediator::OnGameEndDecision});
  }
  if (_loadingManager != nullptr)
    _loadingManager->LOADING_COMPLETED.Remove({this, &BoosterIconHudMediator::OnLoadingComplete});
  if (_windowManager != nullptr) {
    _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &BoosterIconHudMediator::OnWindowClose});
    _windowManager->WINDOW_POPUP_OPEN.Remove({this, &BoosterIconHudMediator::OnWindowOpen});
  }
  _boosters.clear();
  _temporaryBoosters.clear();
}

// Keeps the order of selection, which later sets each icon's delay. A type that is neither
// permanent nor temporary is dropped.
void BoosterIconHudMediator::SetBoosterEffectOnStart(BoosterType type) {
  if (IsPermanent(type)) {
    _boosters.push_back(type);
  } else if (IsTemporary(type)) {
    _temporaryBoosters.push_back(type);
  }
}

// From here on a selected booster is shown directly; leaving the first handler attached would also
// go on filling the start lists.
void BoosterIconHudMediator::OnLoadingComplete() {
  if (_gameManager == nullptr) return;
  _gameManager->BOOSTER_SELECTED.Remove({this, &BoosterIconHudMediator::SetBoosterEffectOnStart});
  _gameManager->BOOSTER_SELECTED.Add({this, &BoosterIconHudMediator::BoosterEffectShow});
}

void BoosterIconHudMediator::OnWindowOpen(WindowPopUp window) {
  if (window == WindowPopUp::LevelStartBarPopup || window == WindowPopUp::TemporaryBoosterShowUp)
    ++_dependWindowCounter;
}

void BoosterIconHudMediator::OnWindowClose(WindowPopUp window) {
  if (window == WindowPopUp::TemporaryBoosterShowUp) {
    for (size_t i = 0; i < _temporaryBoosters.size(); ++i)
      ShowEffect(_temporaryBoosters[i], kDurationShowBoostersViews, static_cast<int>(i), true);
  } else if (window == WindowPopUp::LevelStartBarPopup) {
    for (size_t i = 0; i < _boosters.size(); ++i)
      ShowEffect(_boosters[i], kDurationShowBoostersViews, static_cast<int>(i), false);
  } else {
    // Other popups must not reach the counter, which tracks just the two that OnWindowOpen counts.
    return;
  }
  // With both popups open the counter goes from 2 to 1 to 0, and the listener leaves at 0. The
  // lists are not emptied after playing, so this removal is what keeps a later close from flying
  // the same icons again.
  --_dependWindowCounter;
  if (_dependWindowCounter <= 0 && _windowManager != nullptr)
    _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &BoosterIconHudMediator::OnWindowClose});
}

void BoosterIconHudMediator::BoosterEffectShow(BoosterType type) {
  if (IsPermanent(type)) {
    ShowEffect(type, kDurationShowBoostersViews, 0, false);
  } else if (IsTemporary(type)) {
    ShowEffect(type, kDurationShowBoostersViews, 0, true);
  }
}

// Only a continue replays the icons. Emptying the seats first lets the replay hand them out from 1
// again.
void BoosterIconHudMediator::OnGameEndDecision(GameEndDecision decision) {
  if (decision != GameEndDecision::Continue || _gameManager == nullptr) return;
  _boostersOccupiedSeats.clear();
  GameModel& model = _gameManager->Model();
  for (BoosterType temporary : TemporaryBoosterHelper::GetBoosterArray()) {
    // A factor above zero keeps the timed boosters. The mask of used boosters is read after this
    // loop, so those dropped here are not replayed.
    if (model.TemporaryBoosterFactor() > 0) break;
    BoosterManager::UnuseBooster(temporary, model);
  }
  int index = 0;
  const auto used = static_cast<int32_t>(model.UsedBoosters());
  for (BoosterType type : engine::EnumValues<BoosterType>()) {
    // Every bit of the type must be in use: with 0101 used, 0100 stays, while 0110 leaves 0010 and
    // is skipped.
    if (type == BoosterType::None || (static_cast<int32_t>(type) & ~used) != 0) continue;
    if (IsPermanent(type)) {
      ShowEffect(type, kDurationShowBoostersViews, index, false);
    } else if (IsTemporary(type)) {
      ShowEffect(type, kDurationShowBoostersViews, index, true);
    } else {
      continue;
    }
    // Counts the boosters handed to ShowEffect, so a permanent one that gets no icon there still
    // takes up a 0.1 s step.
    ++index;
  }
}

// The index sets only the delay and the seat only the place, so an icon that starts without delay
// can still land far down the column.
void BoosterIconHudMediator::ShowEffect(BoosterType type, float time, int index, bool isTemporary) {
  if (_gameManager == nullptr) return;
  GameModel& model = _gameManager->Model();
  // The timed twin's icon stands for both.
  if (TemporaryBoosterHelper::IsConstType(type) &&
      TemporaryBoosterHelper::SelectedTypesContainsTmpAnalog(model.UsedBoosters(), type))
    return;
  // Timed and permanent twins share one key and so one seat; a type for which the lookup gives
  // None is its own key.
  BoosterType key = TemporaryBoosterHelper::TemporaryToConstant(type);
  if (key == BoosterType::None) key = type;
  int seat = 0;
  if (auto found = _boostersOccupiedSeats.find(key); found != _boostersOccupiedSeats.end()) {
    seat = found->second;
  } else {
    // Seats start at 1, and the size must be read before the new key is inserted: two boosters
    // seated give the next one 3. The seat stays taken even if the path or effect manager turns
    // out to be missing below.
    seat = static_cast<int>(_boostersOccupiedSeats.size()) + 1;
  }
  _boostersOccupiedSeats[key] = seat;

  PathView* path = _gameView != nullptr ? _gameView->BoostersPathView() : nullptr;
  if (path == nullptr || _effectManager == nullptr) return;
  // The start marker where it stands now, in the same world space as the
  // seat (the canvas may have been resized since the path was last built).
  const std::vector<engine::Vector3> markers = path->GetPositions();
  if (markers.empty()) return;
  BoosterIconHudView* view = View();
  const engine::Vector3 end = view != nullptr ? view->EndPosition() : engine::Vector3();
  // Seat 1 ends 1.2 units under the end point and seat 3 ends 3.6 under it. All icons share the
  // path, so it is reshaped for each one before its positions are passed to the effect.
  path->TransformByStartEnd(markers.front(),
                            end + engine::Vector3(0, -kEndPerIndexOffset * static_cast<float>(seat), 0));
  // Index 3 starts 0.3 s late; the cast keeps the fraction.
  const float delay = static_cast<float>(index) / kTimeDivider;
  if (isTemporary) {
    _effectManager->FireTemporaryBoosterFlyEffect(&model, type, path->Positions(), time, delay);
  } else {
    _effectManager->FireBoosterFlyEffect(type, path->Positions(), time, delay);
  }
}

}  // namespace game
