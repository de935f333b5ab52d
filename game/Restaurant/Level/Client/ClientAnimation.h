#pragma once
// What a customer plays; the names are the animation names of the customer
// skeletons.
#include "engine/Core/EnumNames.h"

namespace game {

enum class ClientAnimation {
  Action = 0,      // seated and waiting
  Walk_Angry = 1,  // leaving unserved
  Walk_Happy = 2,  // walking in
  Walk_Like = 3,   // leaving served, and walking out at a level end
};

}  // namespace game

PD_ENUM_NAMES(game::ClientAnimation, "Game.Restaurant.ClientAnimation",
              {"Action", game::ClientAnimation::Action}, {"Walk_Angry", game::ClientAnimation::Walk_Angry},
              {"Walk_Happy", game::ClientAnimation::Walk_Happy},
              {"Walk_Like", game::ClientAnimation::Walk_Like})
