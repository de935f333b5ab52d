#pragma once
// A reward window as one step: the rewards (coins of any country turned into
// the current map's coins) go into the store's journal when the action is
// made, the window shows them, and when it closes the journal entries go and
// the fly action (by default a FlyGiftsAction over the same list) grants
// them and flies their icons. So the gift is granted exactly once: by the fly
// right after the close, or by the journal at the next start when the game
// ended with the window open.
//
//   auto action = std::make_shared<OpenGiftWindowAction>(WindowPopUp::GiftCollectPopup, gifts, true,
//                                                        storage, coinsConverter, nullptr);
//
// Made by the store's ShowEntities family. Injected: WindowManager.
#include <memory>

#include "Main/Core/ActionBase.h"
#include "Main/Core/Entity.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class ICoinsConverter;
class StorageManager;
class WindowManager;

class OpenGiftWindowAction : public ActionBase {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  OpenGiftWindowAction(WindowPopUp window, const EntityList& entities, bool isSimultaneously,
                       StorageManager* storageManager, const ICoinsConverter* coinsConverter,
                       std::shared_ptr<ActionBase> flyAction);

  WindowPopUp Window() const { return _window; }
  // The shown (converted and journalled) list.
  const EntityList& Entities() const { return _entities; }
  const std::shared_ptr<ActionBase>& FlyAction() const { return _flyAction; }
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;
  bool Do() override;

  WindowManager* _windowManager = nullptr;

 private:
  void OnWindowClosed(WindowPopUp window);
  void Unsubscribe();

  WindowPopUp _window;
  EntityList _entities;
  StorageManager* _storageManager;
  std::shared_ptr<ActionBase> _flyAction;
  bool _isSubscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OpenGiftWindowAction, "Game.Effects.OpenGiftWindowAction")
