#pragma once
// The base of window and popup views bound to an Observable model T (see
// BehaviourWithModel); T1 is the window's input enumeration. Everything else
// is WindowView's.
#include "Main/Core/BehaviourWithModel.h"
#include "Main/UI/Windows/WindowView.h"

namespace game {

template <class T, class T1>
class BaseWindowViewWithModel : public WindowView<BehaviourWithModel<T>, T1> {};

}  // namespace game
