#pragma once
// A completed store purchase as the payment service hands it to its
// listeners: the matching pack's entities, which pack it was, the store's
// product id and the pack's configured price in dollars. A listener that
// grants the entities marks the result committed.
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/PackId.h"
#include "Main/Core/Entity.h"

namespace game {

struct PaymentResult {
  std::vector<std::shared_ptr<Entity>> Entities;
  float Value = 0.0f;
  game::PackId PackId = game::PackId::MorePack;
  std::string StoreId;
  bool IsCommitted = false;

  void Commit() { IsCommitted = true; }
};

}  // namespace game
