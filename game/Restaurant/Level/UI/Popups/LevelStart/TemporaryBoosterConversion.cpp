/*
 * Works in two passes: the first gathers prizes and a duration from the event's steps, the second
 * hands a timed model to the slots whose twin is among those prizes. The result lives only in the
 * slots, which are changed in place.
 */
#include "Restaurant/Level/UI/Popups/LevelStart/TemporaryBoosterConversion.h"

#include <algorithm>

#include "Main/Config/GameConfig.h"
#include "Main/Config/GardenPartyInfo.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/LiveOpsManager/LiveOpsModel.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterModel.h"
#include "Main/UI/Popups/LevelStart/SelectTemporaryBoosterModel.h"

namespace game {

void TemporaryBoosterConversion::Apply(GameConfig& config, const LiveOpsModel& streak,
                                       const std::vector<std::shared_ptr<SelectBoosterModel>>& slots) {
  float duration = 0;
  std::vector<EntityType> rewards;
  for (const GardenPartyInfo& step : config.GetGardenPartyInfoByEventName(streak.EventName)) {
    // Skips rather than stops, so the list need not be sorted. With progress 5 and steps of 3, 5
    // and 7, the first two count and the duration is that of the 5 step.
    if (step.WinStreakLength > streak.Progress) continue;
    duration = step.BoostersTime;
    for (const auto& reward : step.Rewards)
      if (reward && reward->Id != EntityType::None) rewards.push_back(reward->Id);
  }
  // Prizes are entity ids, so the cast relies on a timed booster having the same number in
  // BoosterType and EntityType.
  auto holds = [&rewards](BoosterType temporary) {
    return std::find(rewards.begin(), rewards.end(), static_cast<EntityType>(temporary)) != rewards.end();
  };
  for (const auto& slot : slots) {
    if (!slot) continue;
    BoosterType temporary = BoosterType::None;
    switch (static_cast<BoosterType>(slot->BoosterType)) {
      case BoosterType::BurnProofer:
        temporary = BoosterType::TemporaryBurnProofer;
        break;
      case BoosterType::HelpingHand:
        temporary = BoosterType::TemporaryHelpingHand;
        break;
      case BoosterType::EasyCombo:
        temporary = BoosterType::TemporaryEasyCombo;
        break;
      default:
        break;
    }
    // Each matching slot gets a model of its own, all with the same duration.
    if (temporary != BoosterType::None && holds(temporary))
      slot->TemporaryModel = std::make_shared<SelectTemporaryBoosterModel>(duration);
  }
}

}  // namespace game
