#pragma once
// What the new-restaurant popup shows: its texts in the player's language,
// the welcome gifts' counts, the booster gift's picture and the new
// restaurant's picture.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class AsyncSprite;

class NewRestaurantOpenedModel : public Observable {
 public:
  std::string LocalizedTitle;
  std::string LocalizedGifts;
  std::string LocalizedMinutes;
  std::string LocalizedPlay;
  int TimeMinutesReward = 0;
  int GemsCountReward = 0;
  int BoosterCountReward = 0;
  std::shared_ptr<AsyncSprite> BoosterRewardImage;
  std::shared_ptr<AsyncSprite> NextRestaurantPreviewImage;
};

}  // namespace game
