#pragma once
// The booster icon HUD ("Huds/BoosterIcon"): the icons of the level's
// boosters fly along the game view's boosters path into a column of seats
// under the view's end point, one seat per booster.
//
// The boosters chosen at the level start arrive (BOOSTER_SELECTED) before
// the loading is complete and are kept: the timed ones fly when the show-up
// popup closes, the permanent ones when the start bar closes, each 0.1 s
// after the one before. Boosters chosen later fly at once. A timed booster
// takes the seat of its permanent twin, and a permanent booster whose timed
// twin is in use gets no icon of its own. Only the five in-level boosters
// and their four timed twins have icons. A continue empties the seats,
// drops the timed boosters when their time is over, and flies every booster
// still in use again from the first seat.
//
//   _hudManager->ShowAdditional<BoosterIconHudMediator>();
//
// Injected: GameView, GameManager, LoadingManager, WindowManager,
// EffectManager, BoosterManager. Main thread only.
#include <map>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Restaurant/Level/UI/Huds/BoosterIcon/BoosterIconHudView.h"
#include "Restaurant/Managers/GameEndDecision.h"
#include "engine/Math/Vector3.h"

namespace game {

class BoosterManager;
class EffectManager;
class GameManager;
class GameView;
class LoadingManager;
class WindowManager;

class BoosterIconHudMediator : public Mediator<BoosterIconHudView> {
 public:
  // Seconds an icon takes along the path.
  static constexpr float kDurationShowBoostersViews = 2.0f;
  // An icon starts its index / 10 seconds late.
  static constexpr float kTimeDivider = 10.0f;
  // World units between two seats, downwards.
  static constexpr float kEndPerIndexOffset = 1.2f;

  // The seat of each booster shown (a timed one under its permanent twin).
  const std::map<BoosterType, int>& OccupiedSeats() const { return _boostersOccupiedSeats; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void SetBoosterEffectOnStart(BoosterType type);
  void OnLoadingComplete();
  void OnWindowOpen(WindowPopUp window);
  void OnWindowClose(WindowPopUp window);
  void BoosterEffectShow(BoosterType type);
  void OnGameEndDecision(GameEndDecision decision);
  void ShowEffect(BoosterType type, float time, int index, bool isTemporary);

  // The permanent boosters that get icons.
  BoosterType kNeededBoosters = BoosterType::BurnProofer | BoosterType::DoubleCoins | BoosterType::EasyCombo |
                                BoosterType::InstantCook | BoosterType::HelpingHand;
  bool IsPermanent(BoosterType type) const;
  static bool IsTemporary(BoosterType type);

  std::vector<BoosterType> _boosters;
  std::vector<BoosterType> _temporaryBoosters;
  std::map<BoosterType, int> _boostersOccupiedSeats;
  std::vector<engine::Vector3> _startPositions;
  int _dependWindowCounter = 0;

  GameView* _gameView = nullptr;
  GameManager* _gameManager = nullptr;
  LoadingManager* _loadingManager = nullptr;
  WindowManager* _windowManager = nullptr;
  EffectManager* _effectManager = nullptr;
  BoosterManager* _boosterManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterIconHudMediator, "Game.Restaurant.BoosterIconHudMediator")
