/*
 * Contract of a model that reports its changes; observers are passed as raw pointers, so
 * ModelBoundView removes itself when destroyed.
 */
#pragma once
#include "Main/Core/IObserver.h"

namespace game {

class IObservable {
 public:
  virtual ~IObservable() = default;
  virtual void SetChanged() = 0;
  virtual void AddObserver(IObserver* observer) = 0;
  virtual void RemoveObserver(IObserver* observer) = 0;
};

}  // namespace game
