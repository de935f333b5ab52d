#pragma once
// Where the social-network picture loader takes the access token of the
// stored social-network login: the social-network account service answers
// it. An empty text is a guest: no picture is requested.
#include <string>

namespace game {

class ISocialAccessToken {
 public:
  virtual ~ISocialAccessToken() = default;
  virtual std::string CurrentAccessToken() const = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ISocialAccessToken, "Game.Managers.ISocialAccessToken")
