#pragma once
// The anchor point a resolution behaviour gives a UI rectangle on narrow
// screens. Center leaves the anchors as they are.
#include "engine/Core/EnumNames.h"

namespace game {

enum class AnchorPreset : int {
  TopLeft = 0,
  Top = 1,
  TopRight = 2,
  Left = 3,
  Center = 4,
  Right = 5,
  BottomLeft = 6,
  Bottom = 7,
  BottomRight = 8
};

}  // namespace game

PD_ENUM_NAMES(game::AnchorPreset, "Game.UI.AnchorPreset", {"TopLeft", game::AnchorPreset::TopLeft},
              {"Top", game::AnchorPreset::Top}, {"TopRight", game::AnchorPreset::TopRight},
              {"Left", game::AnchorPreset::Left}, {"Center", game::AnchorPreset::Center},
              {"Right", game::AnchorPreset::Right}, {"BottomLeft", game::AnchorPreset::BottomLeft},
              {"Bottom", game::AnchorPreset::Bottom}, {"BottomRight", game::AnchorPreset::BottomRight})
