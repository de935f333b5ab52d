#pragma once
// How the ads stand-in ends one show (tests script it): watched to the end
// (a rewarded ad pays), skipped (hidden without a reward), failed to show,
// or never reporting back at all.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class AdShowOutcome { Watched = 0, Skipped = 1, FailedToShow = 2, NeverReports = 3 };

}  // namespace engine

PD_ENUM_NAMES(engine::AdShowOutcome, "Engine.AdShowOutcome", {"Watched", engine::AdShowOutcome::Watched},
              {"Skipped", engine::AdShowOutcome::Skipped}, {"FailedToShow", engine::AdShowOutcome::FailedToShow},
              {"NeverReports", engine::AdShowOutcome::NeverReports})
