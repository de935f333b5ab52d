#pragma once
// The base of window and popup views without a model; T1 is the window's
// input enumeration. Everything is WindowView's.
#include "Main/Core/BehaviourComponent.h"
#include "Main/UI/Windows/WindowView.h"

namespace game {

template <class T1>
class BaseWindowView : public WindowView<BehaviourComponent, T1> {};

}  // namespace game
