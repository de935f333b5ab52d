#pragma once
// What drives a level dot: its level, its look and its stars.
#include "Main/Map/LevelDots/DotStates.h"

namespace game {

class ILevelDotView {
 public:
  virtual ~ILevelDotView() = default;
  virtual int LevelID() const = 0;
  virtual void Init(DotStates initialState) = 0;
  virtual void DisplayState(DotStates state) = 0;
  virtual void SetStars(int value) = 0;
};

}  // namespace game
