/*
 * Drives an action through its own work and then its children, one at a time. Run calls Init and
 * Do; Complete marks the own work done and lets TryStartChildren start the first child. Each child
 * reports to ChildCompleteHandler, which starts the next one or ends the parent. Between these
 * calls _completed says the own work is done, _waiting that a child's report is awaited, and
 * _valid that the cached scan of the children still holds.
 */
#include "Main/Core/ActionBase.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/ActionManager.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"

namespace game {

void ActionBase::Run(ActionManager* actionManager, Context* context) {
  // Holds the action through Init and Do, since finishing there can drop its last owner.
  const auto self = weak_from_this().lock();
  Init(actionManager, context);
  if (Do()) Complete(true);
}

void ActionBase::Init(ActionManager* actionManager, Context* context) {
  _actionManager = actionManager;
  _context = context;
  _managerRef = actionManager != nullptr ? actionManager->weak_from_this() : std::weak_ptr<ActionManager>();
  // Kept because an expired weak pointer cannot tell a manager that is gone from one that was
  // never shared-owned; LiveManager returns null for the first and the raw pointer for the second.
  _managerShared = !_managerRef.expired();
  _isDid = true;
  Initialize();
}

ActionManager* ActionBase::LiveManager() const {
  if (_managerShared) {
    auto manager = _managerRef.lock();
    return manager.get();  // the context (and its services) keeps it alive beyond this call
  }
  return _actionManager;
}

bool ActionBase::IsComplete() {
  if (!_valid) {
    _childrenComleted = true;
    for (const auto& child : _children) {
      if (!child->IsComplete()) {
        _childrenComleted = false;
        break;
      }
    }
    _valid = true;
  }
  if (_children.empty() || _childrenComleted) return _completed;
  return false;
}

void ActionBase::Complete(bool result) {
  const auto self = weak_from_this().lock();  // a listener may drop the last owner
  _valid = false;
  _completed = true;
  _isSuccess = result;
  // _completed must be set before this test, as IsComplete and TryStartChildren both read it. With
  // two waiting children, Complete(true) starts the first and returns; the parent's COMPLETE comes
  // later from ChildCompleteHandler.
  if (result && !IsComplete()) {
    TryStartChildren();
    return;
  }
  if (result) {
    SuccessCompleteHandler();
  } else {
    CancelCompleteHandler();
  }
  // Leaves the manager before COMPLETE fires, so that if a listener queues this action again, its
  // new entry is not the one removed.
  if (ActionManager* manager = LiveManager()) manager->RemoveAction(this);
  _completeListener.Invoke(result);
  Dispose();
}

void ActionBase::AddAction(std::shared_ptr<ActionBase> child) {
  if (!child) throw std::invalid_argument("ActionBase::AddAction: absent child");
  const auto self = weak_from_this().lock();
  if (!IsComplete()) {
    _children.push_back(child);
    _valid = false;
    child->SubscribeComplete(ChildHandler());
    // Has no effect before the own work is done or while a child's report is awaited, so children
    // added in a row do not start side by side.
    TryStartChildren();
    return;
  }
  Log::Error(Channel::Log, "[ActionBase][AddAction] Не можна додати під-екшн в екшн який вже виконався.");
  if (ActionManager* manager = LiveManager()) manager->AddAction(std::move(child));
}

void ActionBase::AddActions(const std::vector<std::shared_ptr<ActionBase>>& children) {
  for (const auto& child : children) AddAction(child);
}

void ActionBase::AddNewQueue(std::shared_ptr<ActionBase> action) {
  if (ActionManager* manager = LiveManager()) {
    manager->AddAction(std::move(action));
  } else {
    throw std::logic_error("ActionBase::AddNewQueue: the action has not been started by an ActionManager");
  }
}

Callback<bool> ActionBase::ChildHandler() {
  std::weak_ptr<ActionBase> weak = weak_from_this();
  if (weak.expired()) {
    // Not shared-owned: the owner keeps this action alive while its children run.
    return Callback<bool>(this, &ActionBase::ChildCompleteHandler);
  }
  return Callback<bool>::Keyed(this, "ActionBase.ChildComplete", [weak](bool result) {
    if (auto parent = weak.lock()) parent->ChildCompleteHandler(result);
  });
}

void ActionBase::TryStartChildren() {
  if (_waiting || !_completed) return;
  const auto self = weak_from_this().lock();
  // Uses an index and a copied pointer because a child that ends at once can reach
  // ChildCompleteHandler, which may clear _children while this loop is still running.
  for (size_t i = 0; i < _children.size(); ++i) {
    const std::shared_ptr<ActionBase> child = _children[i];
    if (child->_completed) continue;
    _waiting = true;
    if (child->IsDid()) return;
    if (_context != nullptr) _context->Get<Injector>()->Inject(child.get());
    child->Init(_actionManager, _context);
    if (!child->Do()) return;
    _valid = false;
    if (!child->_completed) {
      // The child's report, now or after its own children, starts the next sibling through
      // ChildCompleteHandler, so this loop stops here.
      child->Complete(child->IsSuccess());
      return;
    }
    if (!child->IsSuccess()) return;
    if (child->IsDid() && !child->IsComplete()) return;
  }
}

void ActionBase::ChildCompleteHandler(bool result) {
  const auto self = weak_from_this().lock();
  _waiting = false;
  _valid = false;
  _isSuccess = result;
  if (result && !IsComplete()) {
    try {
      TryStartChildren();
    } catch (const std::exception& e) {
      Log::Warning(Channel::Tutorial, std::string("Try to open second tutorial ") + e.what());
    } catch (...) {
      Log::Warning(Channel::Tutorial, "Try to open second tutorial unknown failure");
    }
    return;
  }
  // Also drops children that never started: with A, B and C, a failure of B ends the parent with
  // false and C does not run.
  _children.clear();
  if (result) {
    SuccessCompleteHandler();
  } else {
    CancelCompleteHandler();
  }
  if (ActionManager* manager = LiveManager()) manager->RemoveAction(this);
  _completeListener.Invoke(result);
  Dispose();
  _completeListener.RemoveAll();
}

}  // namespace game
