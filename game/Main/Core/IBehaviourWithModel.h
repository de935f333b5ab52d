/*
 * Lets code hand a shared model to a view without knowing the view's class.
 */
#pragma once
#include <memory>

namespace game {

template <class T>
class IBehaviourWithModel {
 public:
  virtual ~IBehaviourWithModel() = default;
  virtual void SetModel(std::shared_ptr<T> model) = 0;
};

}  // namespace game
