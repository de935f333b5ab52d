/*
 * Lists, with explicit numbers, the reasons a failed store start can carry, and pairs each one
 * with its own member name as text.
 */
#pragma once
// Why the store did not start.
#include "engine/Core/EnumNames.h"

namespace engine {

enum class StoreInitFailure { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

}  // namespace engine

PD_ENUM_NAMES(engine::StoreInitFailure, "Engine.StoreInitFailure",
              {"PurchasingUnavailable", engine::StoreInitFailure::PurchasingUnavailable},
              {"NoProductsAvailable", engine::StoreInitFailure::NoProductsAvailable},
              {"AppNotKnown", engine::StoreInitFailure::AppNotKnown})
