#pragma once
// A composite action: its own work (Do) first, then its children one after
// another; it reports its end with a success flag through COMPLETE.
//
//   class OpenWindowAction : public ActionBase {
//    protected:
//     void Initialize() override { ... subscribe ... }          // before Do
//     bool Do() override { _windows->Open(_id); return false; }  // ends later
//     void OnClosed() { Complete(true); }
//     void Dispose() override { ... unsubscribe ... }           // after COMPLETE
//   };
//   auto action = std::make_shared<OpenWindowAction>(...);
//   action->AddAction(std::make_shared<FlyRewardsAction>(...));  // runs after it
//   action->SubscribeComplete({this, &LobbyManager::OnActionComplete});
//   actionManager->AddAction(action);
//
// Actions are shared: create them with std::make_shared. The manager's list
// and a parent's children hold them, and an action keeps itself alive while
// it completes, so a listener that drops or queues it again, or a second
// Complete, never touches freed memory. A child's report reaches its parent
// only while the parent lives.
#include <memory>
#include <vector>

#include "Main/Core/Callback.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/OneListener.h"

namespace game {

class ActionManager;
class Context;

class ActionBase : public virtual IInjectable,
                   public virtual IDisposable,
                   public std::enable_shared_from_this<ActionBase> {
 public:
  ActionBase() = default;
  ActionBase(const ActionBase&) = delete;
  ActionBase& operator=(const ActionBase&) = delete;
  ~ActionBase() override = default;

  // The COMPLETE(bool isSuccess) event.
  virtual void SubscribeComplete(const Callback<bool>& callback) { _completeListener.Add(callback); }
  virtual void UnsubscribeComplete(const Callback<bool>& callback) { _completeListener.Remove(callback); }
  int CompleteListenerCount() const { return _completeListener.Count(); }

  // Ends the own work with a result: starts the children when it succeeded
  // and children remain, otherwise reports the end (hooks, leaves the
  // manager, COMPLETE, Dispose). A second call runs the end steps again.
  void Complete(bool result);

  // Appends a child, run after the own work and the children before it. An
  // action that is already complete logs an error and hands the child to the
  // ActionManager instead.
  void AddAction(std::shared_ptr<ActionBase> child);
  void AddActions(const std::vector<std::shared_ptr<ActionBase>>& children);
  // Hands the action to the ActionManager as a separate top-level action.
  void AddNewQueue(std::shared_ptr<ActionBase> action);

  // Own work finished and every child complete.
  bool IsComplete();
  bool IsSuccess() const { return _isSuccess; }
  bool IsDid() const { return _isDid; }
  size_t ChildCount() const { return _children.size(); }

  // Starting, used by the manager and by a parent.
  void Run(ActionManager* actionManager, Context* context);
  void Init(ActionManager* actionManager, Context* context);

  void Dispose() override {}

 protected:
  // The own work: true when it is finished now, false when the action calls
  // Complete itself later.
  virtual bool Do() { return true; }
  // Run just before COMPLETE fires with true / false.
  virtual void SuccessCompleteHandler() {}
  virtual void CancelCompleteHandler() {}
  // Called once when started, before Do.
  virtual void Initialize() {}

  Context* _context = nullptr;
  ActionManager* _actionManager = nullptr;

 private:
  void TryStartChildren();
  void ChildCompleteHandler(bool result);
  Callback<bool> ChildHandler();
  // The manager that started this action, or null once it is gone.
  ActionManager* LiveManager() const;

  std::weak_ptr<ActionManager> _managerRef;
  bool _managerShared = false;
  OneListener<bool> _completeListener;
  std::vector<std::shared_ptr<ActionBase>> _children;
  bool _valid = false;
  bool _completed = false;
  bool _childrenComleted = false;
  bool _waiting = false;
  bool _isSuccess = true;
  bool _isDid = false;
};

}  // namespace game
