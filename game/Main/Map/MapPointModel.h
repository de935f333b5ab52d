#pragma once
// One level point on the map as the map module fills it: which main level
// (its first row), how many of its sub-levels are won, its look, whether it
// is shown, its chest counter and the body sprite that takes its taps.
#include <memory>
#include <string>

#include "Main/Config/LevelInfo.h"
#include "Main/Core/Observable.h"
#include "Main/Map/CountToUnlockMapPointModel.h"
#include "Main/Map/MapPointType.h"
#include "engine/Scene/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class MapPointModel : public Observable {
 public:
  MapPointModel(int index, int subIndex) : Index(index), SubIndex(subIndex) {}

  // The point's place in the map's point list and among the template's
  // pre-placed views.
  int IndexPool = 0;
  // Index of the main level's first row.
  int Index = 0;
  // Won sub-levels before the first that is not (0 to 3): the one to play.
  int SubIndex = 0;
  // An unwon row of the main level carries a key.
  bool IsReward = false;
  game::MapPointType MapPointType = game::MapPointType::Inactive;
  bool IsComplete = false;
  game::LevelInfo LevelInfo;
  // "{restaurant}_{number}".
  std::string Name;
  bool IsActive = true;
  const std::shared_ptr<CountToUnlockMapPointModel> CountToUnlockModel =
      std::make_shared<CountToUnlockMapPointModel>();
  engine::WeakRef<engine::SpriteRenderer> BodySprite;

  int LevelNumber() const { return LevelInfo.Number; }
};

}  // namespace game
