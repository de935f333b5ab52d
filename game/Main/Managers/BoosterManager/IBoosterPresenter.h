#pragma once
// What the booster service needs of the presentation services when a booster
// slot is tapped: the level-start hint bubble, the click sound, the click
// effect and the booster purchase popup. BoosterPresenter is the one the
// game installs under this type; tests install a double.
#include <string>

#include "Main/Config/LevelInfo.h"
#include "Main/Managers/BoosterManager/BuyType.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "engine/Math/Vector3.h"

namespace game {

class IBoosterPresenter {
 public:
  virtual ~IBoosterPresenter() = default;
  // Opens the level-start hint with the text at the position, or closes it
  // when it shows that text already.
  virtual void ToggleLevelStartHint(const std::string& text, const engine::Vector3& position) = 0;
  virtual void PlayBoosterClick() = 0;
  virtual void ShowBoosterClickEffect(const engine::Vector3& position) = 0;
  // The booster purchase popup with [the booster's card for that level, buyType].
  virtual void OpenBuyBooster(EntityType booster, const LevelInfo& level, BuyType buyType) = 0;
};

}  // namespace game
