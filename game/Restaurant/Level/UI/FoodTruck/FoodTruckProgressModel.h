#pragma once
// The food truck bar: five levels, the level shown at first and the level to
// move to (both kept within 1 to 5), the move to make and whether the owner
// lets it play yet, and the three dot pictures.
//
//   auto bar = std::make_shared<FoodTruckProgressModel>();
//   bar->SetFromLevel(2);
//   bar->SetToLevel(3);
//   bar->State = FoodTruckAnimationState::LevelUpAnimation;
//   view->SetModel(bar);                 // drawn at 2
//   bar->IsTimeToAnimate = true;
//   bar->SetChanged();                   // the pin jumps to 3
#include <memory>

#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckAnimationState.h"

namespace game {

class FoodTruckProgressModel : public Observable {
 public:
  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 5;

  std::shared_ptr<AsyncSprite> LockedDot;
  std::shared_ptr<AsyncSprite> CurrentDot;
  std::shared_ptr<AsyncSprite> CompletedDot;
  bool IsTimeToAnimate = false;
  FoodTruckAnimationState State = FoodTruckAnimationState::Static;

  int MinLevel() const { return kMinLevel; }
  int MaxLevel() const { return kMaxLevel; }
  int FromLevel() const { return _fromLevel; }
  void SetFromLevel(int level) { _fromLevel = Clamp(level); }
  int ToLevel() const { return _toLevel; }
  void SetToLevel(int level) { _toLevel = Clamp(level); }
  // Both levels are the last one.
  bool IsComplete() const { return _fromLevel == kMaxLevel && _toLevel == kMaxLevel; }

 private:
  static int Clamp(int level) {
    return level < kMinLevel ? kMinLevel : level > kMaxLevel ? kMaxLevel : level;
  }

  int _fromLevel = kMinLevel;
  int _toLevel = kMinLevel;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FoodTruckProgressModel, "Game.Restaurant.FoodTruckProgressModel")
