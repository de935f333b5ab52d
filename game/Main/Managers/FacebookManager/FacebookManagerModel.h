#pragma once
// The saved record of the social-network login (profile slot
// FacebookManagerModel). The access token is a credential: in memory it is
// AccessToken, at rest it lives in the secure store, and the slot text
// always holds it empty, so neither the profile file nor its mirror has it.
#include <optional>
#include <string>

#include "Main/Managers/Data/JsonMembers.h"

namespace game {

struct FacebookManagerModel {
  std::string AccessToken;
  // The player's social-network user id after the last successful login.
  std::optional<std::string> Id;

  PD_JSON_FIELDS(AccessToken, Id)
};

}  // namespace game
