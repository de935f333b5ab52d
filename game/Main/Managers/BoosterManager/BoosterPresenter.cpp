/*
 * Passes the booster slot's actions on to the hint, audio, effect and window services and keeps no
 * state beyond the injected pointers. Each action first tests the pointers it needs; when one is
 * null it writes an error on Core and returns, so a missing service costs the feedback and does
 * not crash the tap.
 */
#include "Main/Managers/BoosterManager/BoosterPresenter.h"

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/EffectManager/Effects/BoosterClickEffect.h"
#include "Main/Managers/HintManager/HintManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/BoosterModel.h"
#include "engine/Core/EnumNames.h"

namespace game {

void BoosterPresenter::CollectInjectFields(Inject& inject) const {
  // The base class adds its own fields before the ones below. A pointer missing from this list is
  // not injected, stays null and leaves its action only logging.
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&BoosterPresenter::_hintManager, &BoosterPresenter::_audioManager,
                &BoosterPresenter::_effectManager, &BoosterPresenter::_windowManager,
                &BoosterPresenter::_gameConfig, &BoosterPresenter::_storageManager);
}

void BoosterPresenter::ToggleLevelStartHint(const std::string& text, const engine::Vector3& position) {
  if (_hintManager == nullptr) {
    Log::Error(Channel::Core, "No hint service: no level-start hint \"" + text + "\"");
    return;
  }
  // Nothing here remembers whether a hint is open; opening or closing is decided by the hint
  // service.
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

void BoosterPresenter::OpenBuyBooster(EntityType booster, const LevelInfo& level, BuyType buyType) {
  // The configuration and the storage are dereferenced for the card and the window service opens
  // it, so one missing pointer refuses the whole offer.
  if (_windowManager == nullptr || _gameConfig == nullptr || _storageManager == nullptr) {
    Log::Error(Channel::Core,
               "No window, configuration or store service: " + engine::EnumName(booster) + " is not offered");
    return;
  }
  // A new card is built per call; the popup gets it as the first argument and buyType as the
  // second.
  auto card = std::make_shared<BoosterModel>(booster, level, *_gameConfig, *_storageManager, false);
  _windowManager->Open(WindowPopUp::BuyBooster, Arguments(card, buyType));
}

}  // namespace game
