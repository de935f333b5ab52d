#include "Main/Managers/BoosterManager/BoosterPresenter.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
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
  Log::Error(Channel::Core, "The audio service is pending: no booster click sound");
}

void BoosterPresenter::ShowBoosterClickEffect(const engine::Vector3&) {
  Log::Error(Channel::Core, "The effect service is pending: no booster click effect");
}

void BoosterPresenter::OpenBuyBooster(EntityType booster, const LevelInfo&, BuyType buyType) {
  Log::Warning(Channel::Window, "The booster purchase popup is not available yet; " +
                                    engine::EnumName(booster) + " is not offered (" +
                                    engine::EnumName(buyType) + ")");
}

}  // namespace game
