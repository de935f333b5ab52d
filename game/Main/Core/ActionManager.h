#pragma once
// Starts top-level actions and keeps them while they run:
//
//   _actionManager->AddAction(std::make_shared<DownloadConfigAction>(...));
//
// AddAction injects the action with the context's Injector, keeps it and
// runs it (an action whose Do finishes at once completes inside AddAction
// and is gone from the list again). Dispose empties the list but leaves the
// running actions running: they stay alive until they complete.
#include <memory>
#include <vector>

#include "Main/Core/ActionBase.h"
#include "Main/Core/Context.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"

namespace game {

class ActionManager : public virtual IInjectable,
                      public virtual IDisposable,
                      public std::enable_shared_from_this<ActionManager> {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void AddAction(std::shared_ptr<ActionBase> action);
  // Removes the first entry of the action; nothing when it is not listed.
  void RemoveAction(const ActionBase* action);
  void Dispose() override;

  size_t Count() const { return _actions.size(); }
  bool Contains(const ActionBase* action) const;

 protected:
  PD_INJECT(IInjectable, &ActionManager::_context)

  Context* _context = nullptr;
  std::vector<std::shared_ptr<ActionBase>> _actions;

 private:
  // Actions that were running when the manager was disposed.
  std::vector<std::shared_ptr<ActionBase>> _detached;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ActionManager, "Game.Core.ActionManager")
