#pragma once
// The booster slots' presentation: the level-start hint bubble goes to the
// hint service, the click sound to the audio service and the click burst to
// the effect service; the booster purchase popup is refused with a warning
// on Window until it exists. Injected: HintManager, AudioManager,
// EffectManager (a missing one is an error line on Core).
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/BoosterManager/IBoosterPresenter.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/HintManager/HintManager.h"

namespace game {

class GameConfig;
class StorageManager;
class WindowManager;

class BoosterPresenter : public virtual IInjectable, public IBoosterPresenter {
 public:
  void ToggleLevelStartHint(const std::string& text, const engine::Vector3& position) override;
  void PlayBoosterClick() override;
  void ShowBoosterClickEffect(const engine::Vector3& position) override;
  void OpenBuyBooster(EntityType booster, const LevelInfo& level, BuyType buyType) override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  HintManager* _hintManager = nullptr;
  AudioManager* _audioManager = nullptr;
  EffectManager* _effectManager = nullptr;
  WindowManager* _windowManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  StorageManager* _storageManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterPresenter, "Game.Managers.BoosterPresenter")
