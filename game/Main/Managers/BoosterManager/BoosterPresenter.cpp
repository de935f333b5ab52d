#include "Main/Managers/BoosterManager/BoosterPresenter.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/EffectManager/Effects/BoosterClickEffect.h"
#include "Main/Managers/HintManager/HintManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

void BoosterPresenter::ToggleLevelStartHint(const std::string& text, const engine::Vector3& position) {
  if (_hintManager == nullptr) {
    Log::Error(Channel::Core, "No hint service: no level-start hint \"" + text + "\"");
    return;
  }
  _hintManager->OpenWithClosePrevHint(HintType::LevelStartHint, text, position);
}

void BoosterPresenter::PlayBoosterClick() {
  if (_audioManager == nullptr) {
    Log::Error(Channel::Core, "No audio service: no booster click sound");
    return;
  }
  _audioManager->PlaySound(SoundType::BoosterClick);
}

void BoosterPresenter::ShowBoosterClickEffect(const engine::Vector3& position) {
  if (_effectManager == nullptr) {
    Log::Error(Channel::Core, "No effect service: no booster click effect");
    return;
  }
  _effectManager->ShowUIEffect<BoosterClickEffect>({position});
}

void BoosterPresenter::OpenBuyBooster(EntityType booster, const LevelInfo&, BuyType buyType) {
  Log::Warning(Channel::Window, "The booster purchase popup is not available yet; " +
                                    engine::EnumName(booster) + " is not offered (" +
                                    engine::EnumName(buyType) + ")");
}

}  // namespace game
