#pragma once
#include "engine/Core/EnumNames.h"

namespace engine {

// Which slot of the frame advances a tween: the tween slot after the
// components' updates, or the late slot after their late updates.
enum class UpdatePhase {
  Normal,
  Late,
};

}  // namespace engine

PD_ENUM_NAMES(engine::UpdatePhase, "Engine.Tween.UpdatePhase", {"Normal", engine::UpdatePhase::Normal},
              {"Late", engine::UpdatePhase::Late})
