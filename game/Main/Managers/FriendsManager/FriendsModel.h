#pragma once
// One friend of the friend list, as saved in profile slot Friends. A date
// that was never set holds the minimum date.
#include <cstdint>
#include <string>

#include "Main/Managers/Data/JsonMembers.h"
#include "engine/Core/DateTime.h"

namespace game {

struct FriendsModel {
  int32_t Level = 0;
  std::string PlayerID;
  std::string PlayerAvatar;
  std::string PlayerName;
  // When the player last sent this friend a life.
  engine::DateTime MomentLifeSent = engine::DateTime::MinValue();
  // When the friend claimed that life.
  engine::DateTime MomentSentLifeClaimed = engine::DateTime::MinValue();
  // When the player last claimed a life from this friend.
  engine::DateTime MomentLifeClaimed = engine::DateTime::MinValue();
  bool LifeSent = false;
  bool LifeReceived = false;
  bool LifeRequested = false;
  PD_JSON_FIELDS(Level, PlayerID, PlayerAvatar, PlayerName, MomentLifeSent, MomentSentLifeClaimed,
                 MomentLifeClaimed, LifeSent, LifeReceived, LifeRequested)
};

}  // namespace game
