#pragma once
// The loader of social-network profile pictures ("FB_" + user id).
#include "Main/Managers/PrefabManager/IAsyncLoader.h"

namespace game {

class ISocialAvatarLoader : public virtual IAsyncLoader {};

}  // namespace game
