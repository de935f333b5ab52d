#pragma once
// The base of every view model. Models call SetChanged() after changing their
// data; each observer then gets OnObjectChanged(this). Observers are held by
// pointer (not owned) under the same add, remove and notification rules as
// the one-listeners (see BaseOneListener.h): adding an observer twice keeps one
// slot, a removal during a notification only empties its slot. An observer
// removes itself before it goes (BehaviourWithModel does). Models have
// identity, so they are not copied; tweens can be tagged with a model
// (SetId(&model)) through its handle.
#include "Main/Core/BaseOneListener.h"
#include "Main/Core/IObservable.h"
#include "Main/Core/IObserver.h"
#include "engine/Tween/TweenHandle.h"

namespace game {

class Observable : public IObservable, public engine::TweenHandle {
 public:
  Observable() = default;
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  void SetChanged() override;
  void AddObserver(IObserver* observer) override;
  void RemoveObserver(IObserver* observer) override;

  int ObserverCount() const { return _observers.Count(); }
  bool HasObserver(IObserver* observer) const { return _observers.Contains(observer); }

 protected:
  // Called with the new number of observers after one was added or removed.
  virtual void OnObserversChanged(int count);

 private:
  BaseOneListener<IObserver*> _observers;
};

}  // namespace game
