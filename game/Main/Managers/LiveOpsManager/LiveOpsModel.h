#pragma once
// One running live-op event as a level sees it: its kind, the player's
// progress in it (for the win-streak event, the current streak) and the name
// of its asset bundle. An empty entry (Default, no name) stands for "no
// event" in the lists the level start hands over.
#include <string>

#include "Main/Config/LiveOpsType.h"

namespace game {

struct LiveOpsModel {
  LiveOpsType Type = LiveOpsType::Default;
  int Progress = 0;
  std::string EventName;

  bool operator==(const LiveOpsModel&) const = default;
};

}  // namespace game
