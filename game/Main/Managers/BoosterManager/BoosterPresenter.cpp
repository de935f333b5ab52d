#include "Main/Managers/BoosterManager/BoosterPresenter.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Core/EnumNames.h"

namespace game {

void BoosterPresenter::ToggleLevelStartHint(const std::string& text, const engine::Vector3&) {
  Log::Error(Channel::Core, "The hint service is pending: no level-start hint \"" + text + "\"");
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
