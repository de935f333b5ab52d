#pragma once
// Names of assets are paths inside the game's resources ("Windows/Background",
// "Sprites/Currency/CoinsUSA"). Names can come from configuration or saved
// data, so before one is looked up it must stay inside the resources: no
// absolute path, no ".." segment, no drive or address scheme, no backslash
// and no control character.
#include <string_view>

namespace game {

class ResourceName {
 public:
  static bool IsSafe(std::string_view name);
};

}  // namespace game
