/*
 * Passes a change on to the registered observers and reports changes in their number to
 * OnObserversChanged.
 */
#include "Main/Core/Observable.h"

namespace game {

void Observable::SetChanged() {
  _observers.Walk([this](IObserver* observer) { observer->OnObjectChanged(this); });
}

void Observable::AddObserver(IObserver* observer) {
  // The hook runs only when Add returns true, and gets the count after the addition;
  // RemoveObserver mirrors this.
  if (_observers.Add(observer)) OnObserversChanged(_observers.Count());
}

void Observable::RemoveObserver(IObserver* observer) {
  if (_observers.Remove(observer)) OnObserversChanged(_observers.Count());
}

void Observable::OnObserversChanged(int) {}

}  // namespace game
