/*
 * Receives change notices; the argument tells an observer which object changed.
 */
#pragma once

namespace game {

class Observable;

class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnObjectChanged(Observable* observable) = 0;
};

}  // namespace game
