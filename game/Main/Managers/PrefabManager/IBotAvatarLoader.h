#pragma once
// The loader of tournament bot pictures (names beginning with "Avatar").
#include "Main/Managers/PrefabManager/IAsyncLoader.h"

namespace game {

class IBotAvatarLoader : public virtual IAsyncLoader {};

}  // namespace game
