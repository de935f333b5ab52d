#pragma once
// The outcome of starting the performance tuner.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class PerformanceTunerResult { Ok = 0, AlreadyStarted = 1 };

}  // namespace engine

PD_ENUM_NAMES(engine::PerformanceTunerResult, "Engine.PerformanceTunerResult",
              {"Ok", engine::PerformanceTunerResult::Ok},
              {"AlreadyStarted", engine::PerformanceTunerResult::AlreadyStarted})
