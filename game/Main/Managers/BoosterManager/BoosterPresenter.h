#pragma once
// The booster slots' presentation as the game has it so far: the hint
// bubble, sounds and effects are not built yet (each call logs an error on
// Core), and the booster purchase popup is refused with a warning on Window
// until it exists.
#include "Main/Core/IInjectable.h"
#include "Main/Managers/BoosterManager/IBoosterPresenter.h"

namespace game {

class BoosterPresenter : public virtual IInjectable, public IBoosterPresenter {
 public:
  void ToggleLevelStartHint(const std::string& text, const engine::Vector3& position) override;
  void PlayBoosterClick() override;
  void ShowBoosterClickEffect(const engine::Vector3& position) override;
  void OpenBuyBooster(EntityType booster, const LevelInfo& level, BuyType buyType) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterPresenter, "Game.Managers.BoosterPresenter")
