#pragma once
// The live difficulty rating, where the developer console reads and changes
// it. DDAManager loads it from the profile and saves it after every change;
// it has no bounds of its own (the band lookup clamps it).
namespace game {

struct DDARating {
  static int Value;
};

}  // namespace game
