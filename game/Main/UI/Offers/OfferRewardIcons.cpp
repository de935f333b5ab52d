/*
 * Turns an offer's contents into pooled icons and its lives and discount into short texts. Build
 * filters the entities, takes a view from the pool for each one left, and records the view and its
 * model at the same index of two lists. Release walks the list of views to give them back and then
 * empties both. Build adds to the lists without clearing them, so call Release before building
 * again. The text and price helpers are static and keep no state.
 */
#include "Main/UI/Offers/OfferRewardIcons.h"

#include <cmath>
#include <sstream>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/UI/Bank/RewardEntityView.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "engine/Core/EnumNames.h"
#include "engine/Scene/Transform.h"

namespace game {

// Drops null entries too, which lets Build dereference each result unchecked. The order of the
// offer is kept.
EntityList OfferRewardIcons::IconEntities(const EntityList& entities) {
  EntityList out;
  for (const auto& entity : entities)
    if (entity && entity->Id != EntityType::Gems && entity->Id != EntityType::UnlimitedLives)
      out.push_back(entity);
  return out;
}

// Hours are cut, not rounded: 60 and 90 both give "1h", and 120 gives "2h". Below ten minutes a
// zero is put in front, so 5 gives "05m".
std::string OfferRewardIcons::LivesTime(int minutes) {
  if (minutes > kMinMinutes) return std::to_string(minutes / 60) + "h";
  return (minutes < 10 ? "0" : "") + std::to_string(minutes) + "m";
}

// A discount of 0 passes without a warning, while 100, a negative value or NaN is logged and
// becomes 0. The warning comes with each call, not once per offer.
float OfferRewardIcons::ValidDiscount(const PacksInfo& offer) {
  if (offer.Discount >= 0.0f && offer.Discount < 100.0f) return offer.Discount;
  Log::Warning(Channel::Window, "The offer " + engine::EnumName(offer.PackId) + " (" + offer.StoreId +
                                    ") has a discount out of range; it shows no discount");
  return 0.0f;
}

// The stream prints a whole float without decimals, so 30 gives "-30%" and 12.5 gives "-12.5%";
// std::to_string would add six decimals. The format must keep its "{0}", or replace throws.
std::string OfferRewardIcons::DiscountText(float discount) {
  std::ostringstream number;
  number << discount;
  std::string text = kDiscountPercentageFormat;
  return text.replace(text.find("{0}"), 3, number.str());
}

// The store's price is what the player pays, already reduced, so the earlier price is worked out
// from it and the percentage.
std::string OfferRewardIcons::PriceBeforeDiscount(const PaymentManager& payments, const PacksInfo& offer) {
  const float discount = ValidDiscount(offer);
  if (discount <= 0.0f) return payments.GetPriceStringById(offer.StoreId);
  const float before = PaymentManager::GetDiscountPrice(payments.GetPriceById(offer.StoreId), discount);
  return payments.GetPriceStringById(offer.StoreId, PaymentManager::FormatPrice(before));
}

void OfferRewardIcons::Build(ComponentPoolFactory& pool, const EntityList& entities, SpriteManager* sprites,
                             const std::function<engine::Transform*(size_t index, size_t count)>& parentOf) {
  // Index and count passed to parentOf refer to this filtered list: with gems, A and B, A is index
  // 0 of 2.
  const EntityList shown = IconEntities(entities);
  for (size_t i = 0; i < shown.size(); ++i) {
    const Entity& entity = *shown[i];
    auto* icon = pool.Get<RewardEntityView>();
    // When the pool gives no view, the remaining entities get no icon; those already built stay.
    if (icon == nullptr) break;
    if (engine::Transform* parent = parentOf(i, shown.size())) {
      icon->GetTransform()->SetParent(parent, false);
      icon->GetTransform()->SetLocalScale(engine::Vector3::One());
    }
    auto model = std::make_shared<RewardEntityModel>();
    // The entity id is tested by number against BoosterType: three of a booster read "x3", three
    // of anything else "3".
    const bool booster = engine::EnumIsDefined(static_cast<BoosterType>(static_cast<int>(entity.Id)));
    model->Count = (booster ? "x" : "") + std::to_string(entity.Count);
    if (sprites != nullptr) model->Icon = sprites->GetEntitySprite(entity.Id);
    model->IsTextShowing = true;
    icon->SetModel(model);
    _icons.push_back(icon);
    _models.push_back(model);
  }
}

void OfferRewardIcons::Release(ComponentPoolFactory* pool) {
  for (RewardEntityView* icon : _icons) {
    // An icon may have been destroyed before this runs, so a dead one is skipped and only dropped
    // from the list.
    if (!engine::Object::IsAlive(icon)) continue;
    icon->SetModel(nullptr);
    // Without a live pool the icons still lose their models but stay under their current parents.
    if (pool != nullptr && engine::Object::IsAlive(pool)) {
      icon->GetTransform()->SetParent(pool->Content(), false);
      pool->Release(icon);
    }
  }
  _icons.clear();
  _models.clear();
}

}  // namespace game
