#pragma once
// How the store stand-in answers one purchase request (tests script it).
#include "engine/Core/EnumNames.h"

namespace engine {

enum class StoreOutcome {
  Success = 0,
  Cancelled = 1,
  PaymentDeclined = 2,
  ProductUnavailable = 3,
  // Paid later: the delivery waits until Store::DeliverPending.
  Pending = 4,
};

}  // namespace engine

PD_ENUM_NAMES(engine::StoreOutcome, "Engine.StoreOutcome", {"Success", engine::StoreOutcome::Success},
              {"Cancelled", engine::StoreOutcome::Cancelled},
              {"PaymentDeclined", engine::StoreOutcome::PaymentDeclined},
              {"ProductUnavailable", engine::StoreOutcome::ProductUnavailable},
              {"Pending", engine::StoreOutcome::Pending})
