/*
 * Shows rewards in a window while the store's journal holds them, then lets a fly action grant
 * them. The constructor writes the journal entries and prepares the fly; Do opens the window and
 * attaches the fly. The entries are reverted just before the action ends, either in Do when no
 * window opened or in OnWindowClosed.
 */
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenGiftWindowAction.h"

#include <stdexcept>
#include <utility>

#include "Main/Core/Arguments.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/FlyGiftsAction.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

OpenGiftWindowAction::OpenGiftWindowAction(WindowPopUp window, const EntityList& entities, bool isSimultaneously,
                                           StorageManager* storageManager,
                                           const ICoinsConverter* coinsConverter,
                                           std::shared_ptr<ActionBase> flyAction)
    : _window(window),
      _entities(coinsConverter != nullptr ? coinsConverter->ConvertCoinsToCurrentMoney(entities) : entities),
      _storageManager(storageManager),
      _flyAction(std::move(flyAction)) {
  if (_storageManager != nullptr) _storageManager->BeginTransaction(_entities);
  // Built from the converted list, so what flies matches what is shown and journalled. A fly
  // action passed in is used as it is, and isSimultaneously then has no effect.
  if (!_flyAction) _flyAction = std::make_shared<FlyGiftsAction>(_entities, isSimultaneously);
}

void OpenGiftWindowAction::CollectInjectFields(Inject& inject) const {
  inject.Fields(&OpenGiftWindowAction::_windowManager);
}

bool OpenGiftWindowAction::Do() {
  if (_windowManager != nullptr) {
    try {
      _windowManager->Open(_window, Arguments(_entities));
    } catch (const std::out_of_range&) {
      // Not registered (its module is not loaded): the same as not opened.
    }
    _windowManager->WINDOW_POPUP_CLOSE.Add({this, &OpenGiftWindowAction::OnWindowClosed});
    _isSubscribed = true;
  }
  // Attached before the window check, so the fly follows whether or not the window opened.
  AddAction(_flyAction);
  if (_windowManager == nullptr || !_windowManager->IsOpen(_window)) {
    // No window to wait for: the fly grants at once.
    Unsubscribe();
    if (_storageManager != nullptr) _storageManager->RevertTransaction(_entities);
    return true;
  }
  return false;
}

void OpenGiftWindowAction::OnWindowClosed(WindowPopUp window) {
  if (window != _window || !_isSubscribed) return;
  Unsubscribe();
  // Must come before Complete, which lets the fly grant the gift. With 50 coins, an entry still in
  // the journal would grant another 50 at the next start.
  if (_storageManager != nullptr) _storageManager->RevertTransaction(_entities);
  Complete(true);
}

void OpenGiftWindowAction::Unsubscribe() {
  if (_isSubscribed && _windowManager != nullptr)
    _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &OpenGiftWindowAction::OnWindowClosed});
  _isSubscribed = false;
}

// Reverts nothing: if the action is disposed of with its window still open, the journal entries
// stay and the gift is not lost.
void OpenGiftWindowAction::Dispose() {
  ActionBase::Dispose();
  Unsubscribe();
}

}  // namespace game
