#pragma once
#include "engine/Core/EnumNames.h"

namespace engine {

// What a look-up by key compares: the tweens' ids, their targets, or either.
enum class TweenMatch {
  IdOrTarget,
  Id,
  Target,
};

}  // namespace engine

PD_ENUM_NAMES(engine::TweenMatch, "Engine.Tween.TweenMatch", {"IdOrTarget", engine::TweenMatch::IdOrTarget},
              {"Id", engine::TweenMatch::Id}, {"Target", engine::TweenMatch::Target})
