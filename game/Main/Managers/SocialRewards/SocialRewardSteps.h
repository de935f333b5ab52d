#pragma once
// What the two social rewards share: their configuration numbers and the
// reward offer after a win.
#include <functional>

#include "Main/Config/GameParam.h"
#include "Main/Core/ActionSequence.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class GameConfig;
class ILobbySteps;
class IWindowEvents;

class SocialRewardSteps {
 public:
  // The parameter read as a number and truncated toward zero.
  static int Count(const GameConfig& config, GameParam param);

  // Lazily, at the first step asked for: records the window's event when
  // `shouldRecord` says so, then yields the window's step while its event is
  // pending (also one recorded by an earlier win).
  static ActionSequence OfferAfterWin(IWindowEvents& events, ILobbySteps& steps, WindowPopUp window,
                                      std::function<bool()> shouldRecord);
};

}  // namespace game
