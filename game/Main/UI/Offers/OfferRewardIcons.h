#pragma once
// What the two offer popups (no ads, purchase deal) share: the reward icons
// of an offer's contents, taken from the view's pool (gems and unlimited
// lives are left out: the popups show them as counters), the lives time
// text, and the price texts of an offer with its discount.
//
//   _icons.Build(*pool, deal->Entities, *_spriteManager, [&](size_t i) { return i < 3 ? top : bottom; });
//   _icons.Release(*pool);   // after the closing animation
//
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/PacksInfo.h"
#include "Main/Core/Entity.h"
#include "Main/UI/Bank/RewardEntityModel.h"

namespace engine {
class Transform;
}

namespace game {

class ComponentPoolFactory;
class PaymentManager;
class RewardEntityView;
class SpriteManager;

class OfferRewardIcons {
 public:
  static constexpr int kMinMinutes = 59;
  static constexpr const char* kDiscountPercentageFormat = "-{0}%";

  // The contents other than gems and unlimited lives.
  static EntityList IconEntities(const EntityList& entities);
  // "1h" above 59 minutes (the whole hours from a day on: "24h", "48h"),
  // else "45m".
  static std::string LivesTime(int minutes);
  // The offer's discount when it is one (above 0, below 100); a discount out
  // of range is logged, naming the offer, and shows none.
  static float ValidDiscount(const PacksInfo& offer);
  // "-30%".
  static std::string DiscountText(float discount);
  // The price before the discount (the store's price with none).
  static std::string PriceBeforeDiscount(const PaymentManager& payments, const PacksInfo& offer);

  // One icon per entity of IconEntities, under the holder `parentOf` names
  // for its index.
  void Build(ComponentPoolFactory& pool, const EntityList& entities, SpriteManager* sprites,
             const std::function<engine::Transform*(size_t index, size_t count)>& parentOf);
  // Every icon loses its model and goes back to the pool.
  void Release(ComponentPoolFactory* pool);
  const std::vector<RewardEntityView*>& Icons() const { return _icons; }
  const std::vector<std::shared_ptr<RewardEntityModel>>& Models() const { return _models; }

 private:
  std::vector<RewardEntityView*> _icons;
  std::vector<std::shared_ptr<RewardEntityModel>> _models;
};

}  // namespace game
