/*
 * Lists the ways a purchase can fail and pairs each one with its member name as text.
 */
#pragma once
// Why a purchase did not complete.
#include "engine/Core/EnumNames.h"

namespace engine {

// The numbers differ from StoreOutcome's (Cancelled is 0 here, 1 there), so convert by name, not
// by cast.
enum class StorePurchaseFailure {
  Cancelled = 0,
  PaymentDeclined = 1,
  ProductUnavailable = 2,
  PurchasingUnavailable = 3,
  Unknown = 4,
};

}  // namespace engine

PD_ENUM_NAMES(engine::StorePurchaseFailure, "Engine.StorePurchaseFailure",
              {"Cancelled", engine::StorePurchaseFailure::Cancelled},
              {"PaymentDeclined", engine::StorePurchaseFailure::PaymentDeclined},
              {"ProductUnavailable", engine::StorePurchaseFailure::ProductUnavailable},
              {"PurchasingUnavailable", engine::StorePurchaseFailure::PurchasingUnavailable},
              {"Unknown", engine::StorePurchaseFailure::Unknown})
