#pragma once
// What the no-ads popup shows: its texts, the plain no-ads product's price,
// and the bundle's price (with its price before the discount), gems and
// unlimited-lives minutes.
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class NoAdsPopupModel : public Observable {
 public:
  std::string LocalizationTitle;
  std::string LocalizationGeneralNotification;
  std::string LocalizationPurchaseNoAdsNotification;
  std::string NoAdsPrice;
  std::string PurchasePrice;
  std::string PurchasePriceWithDiscount;
  bool HasDiscount = false;
  float DiscountPercentage = 0.0f;
  int PurchasedGemsCount = 0;
  int UnlimitedLivesCount = 0;
};

}  // namespace game
