#pragma once
// The link of a login account to a profile, kept in the realtime database
// under "Accounts_6/<account key>" as the JSON text of this record. Known to
// the rest of the game as DataManager::Account.
#include <string>

#include "Main/Managers/Data/JsonMembers.h"
#include "engine/Core/DateTime.h"

namespace game {

struct DataAccount {
  // The device's user-visible name at the time of the write.
  std::string DeviceName;
  // Id of the profile the account is linked to.
  std::string UserId;
  // Device-local time of the write.
  engine::DateTime LastUpdateTime;
  // Id of the profile that the write replaced or released.
  std::string PreviousUserId;

  PD_JSON_FIELDS(DeviceName, UserId, LastUpdateTime, PreviousUserId)
};

}  // namespace game
