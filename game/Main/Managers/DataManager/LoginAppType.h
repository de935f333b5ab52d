#pragma once
// How the profile is signed in (kept in the AuthorizationType slot).
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

enum class LoginAppType : int32_t { Guest = 0, Facebook = 1, Google = 2 };

}  // namespace game

PD_ENUM_NAMES(game::LoginAppType, "Game.Managers.LoginAppType", {"Guest", game::LoginAppType::Guest},
              {"Facebook", game::LoginAppType::Facebook}, {"Google", game::LoginAppType::Google})
