/*
 * Reads reward counts from the configuration and builds the sequence of at most one step that
 * offers a reward window after a win.
 */
#include "Main/Managers/SocialRewards/SocialRewardSteps.h"

#include <utility>

#include "Main/Config/GameConfig.h"
#include "Main/Managers/SocialRewards/ILobbySteps.h"
#include "Main/Managers/SocialRewards/IWindowEvents.h"

namespace game {

int SocialRewardSteps::Count(const GameConfig& config, GameParam param) {
  return static_cast<int>(config.GetValue(param));
}

ActionSequence SocialRewardSteps::OfferAfterWin(IWindowEvents& events, ILobbySteps& steps, WindowPopUp window,
                                                std::function<bool()> shouldRecord) {
  // The sequence keeps references to both services, so they must outlive it.
  return ActionSequence([&events, &steps, window, shouldRecord = std::move(shouldRecord),
                         started = false]() mutable -> ActionSequence::Step {
    if (started) return nullptr;
    // Set before the checks, so a later request ends the sequence and cannot record the event
    // twice.
    started = true;
    if (shouldRecord()) events.AddEvent(window);
    if (!events.HasEvent(window)) return nullptr;
    return steps.OpenWindowInSequence(window);
  });
}

}  // namespace game
