#pragma once
// While the win-streak event runs, some booster slots of the level start and
// pause popups turn into timed ones. Every step of the event whose streak
// length the event's progress has reached counts, in list order: their prizes
// (other than None) are collected and the last one's booster time is the
// duration (0 when none is reached). BurnProofer, HelpingHand and EasyCombo
// slots get a timed form of that duration when the prizes hold their timed
// twin; every other slot is left as it is.
//
//   TemporaryBoosterConversion::Apply(*_gameConfig, runningStreak, _model->BoosterModels);
//
// The callers check first that the event runs and that its constraints hold.
#include <memory>
#include <vector>

namespace game {

class GameConfig;
class SelectBoosterModel;
struct LiveOpsModel;

class TemporaryBoosterConversion {
 public:
  static void Apply(GameConfig& config, const LiveOpsModel& streak,
                    const std::vector<std::shared_ptr<SelectBoosterModel>>& slots);
};

}  // namespace game
