#pragma once
// What the purchase-deal popup shows: the deal's title, background, price
// (and the store's price beside the one before the discount), gems,
// unlimited-lives minutes and the time left.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class PurchaseDealPopupModel : public Observable {
 public:
  // The plain price, or the price before the discount when there is one.
  std::string Price;
  std::string PriceWithDiscount;
  std::string LocalizedTitle;
  bool HasDiscount = false;
  float DiscountPercentage = 0.0f;
  int GemsToPurchase = 0;
  int LivesTimeMinutesToPurchase = 0;
  std::shared_ptr<AsyncSprite> BackgroundImage;
  engine::TimeSpan Timer;
};

}  // namespace game
