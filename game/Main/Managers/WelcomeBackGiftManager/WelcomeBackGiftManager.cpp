/*
 * Measures how long the player was away and offers a gift that depends on the length of the
 * absence. Initialize compares the stored last visit with the current time and registers at most
 * one popup as an event. GenerateAutoOpenActions later turns a waiting event into a gift window,
 * first recording the visit and collecting the event. The row number in the gift table ties the
 * two halves together, since it selects both the popup and its gift.
 */
#include "Main/Managers/WelcomeBackGiftManager/WelcomeBackGiftManager.h"

#include <memory>
#include <string>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenGiftWindowAction.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/StorageManager/StorageManager.h"

namespace game {

namespace {
// The popup of a tier by its row, and the row whose gift a popup shows.
WindowPopUp PopupOfRow(size_t row) {
  return row == 0 ? WindowPopUp::WelcomeBackPopup1 : WindowPopUp::WelcomeBackPopup2;
}
}  // namespace

void WelcomeBackGiftManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&WelcomeBackGiftManager::_dataManager, &WelcomeBackGiftManager::_eventsManager,
                &WelcomeBackGiftManager::_storageManager, &WelcomeBackGiftManager::_coinsConverter);
}

void WelcomeBackGiftManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  // A call without a configuration keeps the one from an earlier call.
  if (gameConfig != nullptr) _gameConfig = gameConfig;
  bool isExists = false;
  _model = _dataManager->Load<WelcomeBackGiftModel>(DataType::WelcomeBackGift, isExists);
  if (!isExists) {
    // On a first start both times are equal, so the absence measured below is practically zero.
    _model.FirstEnterGame = _model.LastEnterGame = DateTimeVariables::Now();
    Save();
  }
  if (_gameConfig == nullptr) return;
  const auto& tiers = _gameConfig->WelcomeBackGifts();
  const double hours = GetTotalHours();
  // Walks from the last row to the first and stops at the first threshold reached, which relies on
  // rows sorted by rising hours. With thresholds of 24 and 72, 80 hours pick row 1, 30 pick row 0
  // and 10 pick none. The test comes before the decrement, so the unsigned index never wraps
  // inside the body.
  for (size_t i = tiers.size(); i-- > 0;) {
    if (hours < tiers[i].TotalHours) continue;
    const WindowPopUp popup = PopupOfRow(i);
    // Keeps a repeated Initialize from adding the same popup twice.
    if (!_eventsManager->HasEvent(popup)) _eventsManager->AddEvent(popup);
    break;
  }
}

double WelcomeBackGiftManager::GetTotalHours() const {
  return (DateTimeVariables::Now() - _model.LastEnterGame).TotalHours();
}

void WelcomeBackGiftManager::SetTime() {
  _model.LastEnterGame = DateTimeVariables::Now();
  Save();
}

void WelcomeBackGiftManager::Save() {
  _dataManager->Save(DataType::WelcomeBackGift, _model);
}

ActionSequence WelcomeBackGiftManager::GenerateAutoOpenActions() {
  // The flag lives in the mutable lambda, so each sequence yields at most one step and then ends
  // with null. The lambda holds this manager by plain pointer, so the manager must outlive the
  // sequence.
  return ActionSequence([this, started = false]() mutable -> ActionSequence::Step {
    if (started) return nullptr;
    started = true;
    for (size_t row : {size_t{0}, size_t{1}}) {
      const WindowPopUp popup = PopupOfRow(row);
      if (!_eventsManager->HasEvent(popup)) continue;
      // Collected, and the player seen, before the gift is journalled: the
      // journal's immediate write holds all three, so the gift comes once
      // whatever ends the popup, and the next start measures no absence.
      SetTime();
      _eventsManager->CollectEvent(popup);
      // A waiting event does not prove that its row is configured, so the row is checked before it
      // is used as a subscript.
      if (_gameConfig == nullptr || row >= _gameConfig->WelcomeBackGifts().size()) {
        Log::Error(Channel::Config, "No welcome-back gift in row " + std::to_string(row) + ": nothing to give");
        return nullptr;
      }
      return std::make_shared<OpenGiftWindowAction>(popup, _gameConfig->WelcomeBackGifts()[row].EntityList, true,
                                                    _storageManager, _coinsConverter, nullptr);
    }
    return nullptr;
  });
}

}  // namespace game
