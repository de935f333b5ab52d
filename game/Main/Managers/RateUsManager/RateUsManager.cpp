/*
 * Decides after a win whether to offer the rating popup. Initialize restores the show-again flag
 * and reads two trigger levels; GenerateAutoOpenWinActions wraps the decision in a sequence that
 * yields at most one window-opening step. The pending event, kept by the events manager, carries
 * an unanswered offer over to later wins.
 */
#include "Main/Managers/RateUsManager/RateUsManager.h"

#include <memory>

#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

void RateUsManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&RateUsManager::_dataManager, &RateUsManager::_userManager, &RateUsManager::_eventsManager,
                &RateUsManager::_windowManager);
}

void RateUsManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  bool isExists = false;
  const bool flag = _dataManager->Load<bool>(DataType::RateUs, isExists);
  _isRateUsShowAgain = isExists ? flag : true;
  if (!isExists) _dataManager->Save(DataType::RateUs, _isRateUsShowAgain);
  if (gameConfig != nullptr) {
    _levelToOpenFirst = static_cast<int>(gameConfig->GetValue(GameParam::RateUsLevelToOpenFirst));
    _levelToOpenSecond = static_cast<int>(gameConfig->GetValue(GameParam::RateUsLevelToOpenSecond));
  }
}

void RateUsManager::DisableShowRateAgain() {
  _isRateUsShowAgain = false;
  _dataManager->Save(DataType::RateUs, _isRateUsShowAgain);
}

ActionSequence RateUsManager::GenerateAutoOpenWinActions(bool isProgressLevelChanged) {
  // The flag and the level are read when this callable runs, not when the sequence is generated.
  // It captures this, so the manager must outlive the sequence.
  return ActionSequence([this, isProgressLevelChanged, started = false]() mutable -> ActionSequence::Step {
    if (started || !_isRateUsShowAgain) return nullptr;
    started = true;
    const int level = _userManager != nullptr ? _userManager->Level() : 0;
    // The level must match exactly. With levels 5 and 12, reaching 5 records the event; reaching 6
    // records nothing, yet the check below still offers the popup while the event from 5 is
    // pending.
    if (isProgressLevelChanged && (level == _levelToOpenFirst || level == _levelToOpenSecond))
      _eventsManager->AddEvent(WindowPopUp::RateUsPopup);
    // Without its popup the event waits for the popup to come.
    if (!_eventsManager->HasEvent(WindowPopUp::RateUsPopup) || _windowManager == nullptr ||
        _windowManager->IsPopupPending(WindowPopUp::RateUsPopup))
      return nullptr;
    return std::make_shared<OpenWindowInSequenceAction>(WindowPopUp::RateUsPopup);
  });
}

}  // namespace game
