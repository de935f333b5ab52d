#include "Restaurant/Managers/ToolModuleLinks.h"

namespace game {

void ToolModuleLinks::Fill(GameConfig& config) {
  // One Link<View, Module>(config) per kitchen tool.
  (void)config;
}

}  // namespace game
