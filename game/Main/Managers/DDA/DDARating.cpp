#include "Main/Managers/DDA/DDARating.h"

namespace game {

int DDARating::Value = 0;

}  // namespace game
