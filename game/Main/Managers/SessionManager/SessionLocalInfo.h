#pragma once
// Counters of the running session only (never saved; all zero at every start
// and reload). The level's lose detector and cookers write the tutorial and
// hint counters directly; the session service's operations write the others.
#include <cstdint>

namespace game {

struct SessionLocalInfo {
  // Failed levels whose secondary goal DontBurn was breached.
  int32_t TutorialHintDontBurnLose = 0;
  // Failed levels by the kind of their main goal.
  int32_t TutorialHintCoinsLose = 0;
  int32_t TutorialHintLikesLose = 0;
  int32_t TutorialHintDishesLose = 0;
  // Every failed level.
  int32_t TutorialLoseCount = 0;
  // Fixed steps in which a cooker held a burnt item (levels without DontBurn).
  int32_t TutorialBurnCount = 0;
  // After-loss purchase deals offered.
  int32_t ShowLosePurchaseDealCount = 0;
  // Boosters spent since the lobby was entered or a level was left.
  int32_t BoostersCountInLevel = 0;
  // Failed mandatory levels since the lobby was entered.
  int32_t AttemptsToWin = 0;
};

}  // namespace game
