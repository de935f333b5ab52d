/*
 * Keeps running top-level actions in _actions and starts each as it is added; an action takes
 * itself out through RemoveAction when it ends. Dispose moves the running ones to _detached, which
 * is why RemoveAction searches both lists.
 */
#include "Main/Core/ActionManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Main/Core/Injector.h"

namespace game {

void ActionManager::AddAction(std::shared_ptr<ActionBase> action) {
  if (!action) throw std::invalid_argument("ActionManager::AddAction: absent action");
  if (_context != nullptr) _context->Get<Injector>()->Inject(action.get());
  // Listed before Run, because an action that finishes at once calls RemoveAction from inside Run;
  // listing it afterwards would keep an ended action.
  _actions.push_back(action);
  action->Run(this, _context);
}

void ActionManager::RemoveAction(const ActionBase* action) {
  for (auto* list : {&_actions, &_detached}) {
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& a) { return a.get() == action; });
    if (it != list->end()) {
      // The erased entry may be the last owner: release it after the list is consistent.
      std::shared_ptr<ActionBase> keep = std::move(*it);
      list->erase(it);
      return;
    }
  }
}

bool ActionManager::Contains(const ActionBase* action) const {
  return std::any_of(_actions.begin(), _actions.end(), [&](const auto& a) { return a.get() == action; });
}

void ActionManager::Dispose() {
  // Count and Contains look only at _actions, so they stop seeing these actions from here on.
  for (auto& action : _actions) _detached.push_back(std::move(action));
  _actions.clear();
}

}  // namespace game
