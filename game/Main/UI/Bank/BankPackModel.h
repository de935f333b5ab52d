#pragma once
// One pack view's data: the configuration row, its texts and prices, its
// contents and the pooled reward icons handed to the view.
#include <memory>
#include <string>
#include <vector>

#include "Main/Config/PacksInfo.h"
#include "Main/Core/Entity.h"
#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"

namespace game {

class RewardEntityView;

class BankPackModel : public Observable {
 public:
  std::shared_ptr<const PacksInfo> Pack;
  std::string NamePack;
  // The plain price, or the price before the discount when there is one.
  std::string Price;
  // The store's price beside a crossed-out one.
  std::string PriceWithDiscount;
  std::string MostPopularLocalization;
  std::string BestValueLocalization;
  bool HasDiscount = false;
  float Discount = 0.0f;
  bool IsTimer = false;
  std::string Time;
  bool IsAvailable = true;
  game::PackId PackId = game::PackId::MorePack;
  std::vector<std::shared_ptr<Entity>> EntityList;
  std::vector<RewardEntityView*> BoosterPackViews;
  std::shared_ptr<AsyncSprite> Icon;
  float FadeDelayTime = 0.0f;
};

}  // namespace game
