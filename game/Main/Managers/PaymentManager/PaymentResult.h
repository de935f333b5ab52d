#pragma once
// A completed store purchase as the payment service hands it to its
// listeners: fresh copies of the matching pack's entities, which pack it
// was, the store's product id and product, and the pack's configured price.
// The listener that grants the entities commits the result; a listener that
// finds it committed already leaves it alone, so one purchase is granted once
// even when two selling popups are open.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main/Config/PackId.h"
#include "Main/Core/Entity.h"
#include "engine/Store/StoreProduct.h"

namespace game {

struct PaymentResult {
  std::vector<std::shared_ptr<Entity>> Entities;
  float Value = 0.0f;
  game::PackId PackId = game::PackId::MorePack;
  std::string StoreId;
  std::optional<engine::StoreProduct> Product;
  // Listeners get the result as const: committing is the one change they make.
  mutable bool IsCommitted = false;

  void Commit() const { IsCommitted = true; }
};

}  // namespace game
