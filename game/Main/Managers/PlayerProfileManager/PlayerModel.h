#pragma once
// The player's public identity as saved in profile slot Player: the profile
// id it was made for, the avatar icon, the display name and two counters.
// The counters' names begin with the Cyrillic capital Es (U+0421), not the
// Latin C, in the code as in the saved text; profiles in the field carry
// these names.
#include <cstdint>
#include <optional>
#include <string>

#include "Main/Managers/Data/JsonMembers.h"

namespace game {

struct PlayerModel {
  std::string UserId;
  std::string PlayerAvatar;
  std::string PlayerName;
  int32_t СountPlayerLost = 1;
  int32_t СountPlayerWin = 1;
  PD_JSON_FIELDS(UserId, PlayerAvatar, PlayerName, СountPlayerLost, СountPlayerWin)

  // The numeric player id: the first 8 bytes of the GUID's 16-byte form (its
  // first three groups stored least significant byte first), read as a
  // little-endian number; in GUID text terms the hex digits of the third
  // group, then the second, then the first. Nothing for a UserId that is not
  // a GUID.
  std::optional<uint64_t> GetPlayerId() const;
};

}  // namespace game
