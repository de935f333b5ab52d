#pragma once
// What the win popup shows: the level's coins and combo coins, the texts,
// the reward tiles (the coins tile first, the jar's coin tile when there is
// one) and, once a double-coins watch updated it, where its extra coins fly
// from.
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/UI/Rewards/PurchaseCompleteModel.h"
#include "engine/Math/Vector3.h"

namespace game {

class PurchaseCompleteView;

class LevelWinModel : public Observable {
 public:
  int CountCoins = 0;
  int ComboCoins = 0;
  std::string TitleText;
  // Set by a double-coins update: model changes then fly and count instead
  // of building the screen.
  bool PlayIncreaseCoinsAnimation = false;
  PurchaseCompleteView* CoinView = nullptr;
  std::shared_ptr<PurchaseCompleteModel> CoinModel;
  PurchaseCompleteView* CoinJarView = nullptr;
  std::shared_ptr<PurchaseCompleteModel> CoinJarModel;
  std::vector<PurchaseCompleteView*> EntityViews;
  std::string ComboLocalization;
  std::string LocalizationContinue;
  std::string LocalizationHardText;
  std::shared_ptr<AsyncSprite> CoinsIcon;
  bool IsFly = false;
  engine::Vector3 ComboPosition;
};

}  // namespace game
