#pragma once
// The analytics of a level, from the start of its loading to its disposal:
// the base module's events, and the level's start, its failure (with the
// goal that failed, as the continue offer told), its win (at most one), each
// booster used and the coins earned in it. Mandatory levels raise
// "level_start", "level_fail" and "level_win"; the other levels of a group
// their "level_extra_" events, and their failures count no attempt.
//
//   AddModule<GameAnalyticModule>(_gameManager.get());   // when the level starts loading
//
// Disposing it zeroes the session's booster count.
//
// Injected: the base module's services.
#include <string_view>

#include "Main/Managers/AnalyticManager/BaseAnalyticModule.h"
#include "Restaurant/Managers/GameEndReason.h"

namespace game {

class GameManager;

class GameAnalyticModule final : public BaseAnalyticModule {
 public:
  static constexpr std::string_view kZeroBooster = "ZeroBooster";
  static constexpr std::string_view kOneBooster = "OneBooster";
  static constexpr std::string_view kMoreThanOneBooster = "MoreThanOneBooster";

  // The level's manager; not owned (the level outlives its modules).
  explicit GameAnalyticModule(GameManager* gameManager) : _gameManager(gameManager) {}

  void Initialize() override;
  void Dispose() override;

 private:
  int LevelIndex() const;
  bool IsMandatory() const;
  void OnGameEnd(GameEndReason reason);
  void OnShowLevelFailed();
  void OnStartBarEnded();
  void OnLevelEntityChanged(EntityType type, int delta);
  void OnLevelWindowOpen(WindowPopUp window);

  GameManager* _gameManager;
  // Which goal the continue offer was about.
  GameEndReason _endReason = GameEndReason::None;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameAnalyticModule, "Game.Restaurant.GameAnalyticModule")
