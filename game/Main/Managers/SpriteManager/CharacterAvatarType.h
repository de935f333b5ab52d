/*
 * Numbers the avatar pictures and gives each a text name, from which
 * SpriteManager::GetCharacterAvatar builds the sprite name.
 */
#pragma once
// The built-in avatar pictures ("Avatars/" + name).
#include <cstdint>

#include "engine/Core/EnumNames.h"

namespace game {

// The pictures run from 0 to 12 without a gap; None at -1 lies outside, so a loop over the
// pictures starts at 0.
enum class CharacterAvatarType : int32_t {
  None = -1,
  AlexMechanic = 0,
  AndyFarmerBoy = 1,
  BenniePoliceman = 2,
  DavidFireman = 3,
  EvaDoctor = 4,
  JuliaNewsReporter = 5,
  KylieSkaterGirl = 6,
  LeoBussinesman = 7,
  LolaAunt = 8,
  MiloSoldier = 9,
  NoraPregnantWoman = 10,
  PhilipLeeGrandpa = 11,
  RoseFarmerGirl = 12,
};

}  // namespace game

// These strings become part of a resource path: AlexMechanic ends up as
// Sprites/Avatars/AlexMechanic, so the spelling must match the picture's. None has a name too, and
// GetCharacterAvatar does not filter it out. A new enumerator needs a row here.
PD_ENUM_NAMES(game::CharacterAvatarType, "Game.Managers.CharacterAvatarType",
              {"None", game::CharacterAvatarType::None},
              {"AlexMechanic", game::CharacterAvatarType::AlexMechanic},
              {"AndyFarmerBoy", game::CharacterAvatarType::AndyFarmerBoy},
              {"BenniePoliceman", game::CharacterAvatarType::BenniePoliceman},
              {"DavidFireman", game::CharacterAvatarType::DavidFireman},
              {"EvaDoctor", game::CharacterAvatarType::EvaDoctor},
              {"JuliaNewsReporter", game::CharacterAvatarType::JuliaNewsReporter},
              {"KylieSkaterGirl", game::CharacterAvatarType::KylieSkaterGirl},
              {"LeoBussinesman", game::CharacterAvatarType::LeoBussinesman},
              {"LolaAunt", game::CharacterAvatarType::LolaAunt},
              {"MiloSoldier", game::CharacterAvatarType::MiloSoldier},
              {"NoraPregnantWoman", game::CharacterAvatarType::NoraPregnantWoman},
              {"PhilipLeeGrandpa", game::CharacterAvatarType::PhilipLeeGrandpa},
              {"RoseFarmerGirl", game::CharacterAvatarType::RoseFarmerGirl})
