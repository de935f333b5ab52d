/*
 * Names the curves that Eases::Evaluate can compute and pairs each with its text form. The enum,
 * the name table below it and the switch in Evaluate have to change together: a member without a
 * case there falls through to a straight line.
 */
#pragma once
// The easing curves a tween can follow. Templates name them by these member
// names ("OutBack", "InOutSine", ...).
#include "engine/Core/EnumNames.h"

namespace engine {

// In forms apply the curve's shape at the start of the move, Out forms at the end, and InOut forms
// split it between both halves.
enum class Ease {
  // Being zero, this is also what a value-initialized Ease holds.
  Unset = 0,  // the facility's default (OutQuad)
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  // The Back curves leave the 0 to 1 range, so values driven by them briefly pass their ends.
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

}  // namespace engine

// Each string has to match its member exactly, because templates refer to curves by these names.
PD_ENUM_NAMES(engine::Ease, "Engine.Tween.Ease", {"Unset", engine::Ease::Unset},
              {"Linear", engine::Ease::Linear}, {"InSine", engine::Ease::InSine},
              {"OutSine", engine::Ease::OutSine}, {"InOutSine", engine::Ease::InOutSine},
              {"InQuad", engine::Ease::InQuad}, {"OutQuad", engine::Ease::OutQuad},
              {"InOutQuad", engine::Ease::InOutQuad}, {"InCubic", engine::Ease::InCubic},
              {"OutCubic", engine::Ease::OutCubic}, {"InOutCubic", engine::Ease::InOutCubic},
              {"InQuart", engine::Ease::InQuart}, {"OutQuart", engine::Ease::OutQuart},
              {"InOutQuart", engine::Ease::InOutQuart}, {"InQuint", engine::Ease::InQuint},
              {"OutQuint", engine::Ease::OutQuint}, {"InOutQuint", engine::Ease::InOutQuint},
              {"InExpo", engine::Ease::InExpo}, {"OutExpo", engine::Ease::OutExpo},
              {"InOutExpo", engine::Ease::InOutExpo}, {"InCirc", engine::Ease::InCirc},
              {"OutCirc", engine::Ease::OutCirc}, {"InOutCirc", engine::Ease::InOutCirc},
              {"InElastic", engine::Ease::InElastic}, {"OutElastic", engine::Ease::OutElastic},
              {"InOutElastic", engine::Ease::InOutElastic}, {"InBack", engine::Ease::InBack},
              {"OutBack", engine::Ease::OutBack}, {"InOutBack", engine::Ease::InOutBack},
              {"InBounce", engine::Ease::InBounce}, {"OutBounce", engine::Ease::OutBounce},
              {"InOutBounce", engine::Ease::InOutBounce})
