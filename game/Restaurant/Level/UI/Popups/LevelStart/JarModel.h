#pragma once
// One sub-level jar: the sprites of the sub-level's rewards (the jar view
// draws them and the state; the badge and the count texts are carried for
// other views), its state, a delay added to the reward animation and the
// low-performance flag (no animations).
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Observable.h"
#include "Restaurant/Level/UI/Popups/LevelStart/JarState.h"

namespace game {

class AsyncSprite;

class JarModel : public Observable {
 public:
  std::shared_ptr<AsyncSprite> BadgeNumberSprite;
  std::vector<std::shared_ptr<AsyncSprite>> PrizeSprites;
  std::vector<std::string> PrizeTexts;
  JarState State = JarState::NotComplete;
  float Delay = 0;
  bool IsLowPerformance = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::JarModel, "Game.Restaurant.JarModel")
