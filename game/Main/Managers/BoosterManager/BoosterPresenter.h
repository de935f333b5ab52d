#pragma once
// The booster slots' presentation as the game has it so far: the
// level-start hint bubble goes to the hint service; sounds and effects are
// not built yet (each call logs an error on Core), and the booster purchase
// popup is refused with a warning on Window until it exists. Injected:
// HintManager.
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/BoosterManager/IBoosterPresenter.h"
#include "Main/Managers/HintManager/HintManager.h"

namespace game {

class BoosterPresenter : public virtual IInjectable, public IBoosterPresenter {
 public:
  void ToggleLevelStartHint(const std::string& text, const engine::Vector3& position) override;
  void PlayBoosterClick() override;
  void ShowBoosterClickEffect(const engine::Vector3& position) override;
  void OpenBuyBooster(EntityType booster, const LevelInfo& level, BuyType buyType) override;

 protected:
  PD_INJECT(IInjectable, &BoosterPresenter::_hintManager)

  HintManager* _hintManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterPresenter, "Game.Managers.BoosterPresenter")
