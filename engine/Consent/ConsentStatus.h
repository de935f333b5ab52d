#pragma once
// Where the player stands with the consent to personalised ads.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

}  // namespace engine

PD_ENUM_NAMES(engine::ConsentStatus, "Engine.ConsentStatus", {"Unknown", engine::ConsentStatus::Unknown},
              {"NotRequired", engine::ConsentStatus::NotRequired},
              {"Required", engine::ConsentStatus::Required}, {"Obtained", engine::ConsentStatus::Obtained})
