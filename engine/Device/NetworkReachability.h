#pragma once
// Whether the device can reach the internet, and how.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

}  // namespace engine

PD_ENUM_NAMES(engine::NetworkReachability, "Engine.NetworkReachability",
              {"NotReachable", engine::NetworkReachability::NotReachable},
              {"ReachableViaCarrierDataNetwork", engine::NetworkReachability::ReachableViaCarrierDataNetwork},
              {"ReachableViaLocalAreaNetwork", engine::NetworkReachability::ReachableViaLocalAreaNetwork})
