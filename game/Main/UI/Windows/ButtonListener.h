#pragma once
// A button's click turned into a window input: ButtonListener<T1> calls its
// callback with the input value and the argument it was made with, until it
// is disposed. Window views keep them (BaseWindowView::AddListener) and
// dispose them when switched off. ButtonListener<> is the base they are kept
// as.
//
//   auto listener = std::make_unique<ButtonListener<ExitInput>>(_yesBtn, ExitInput::YesInput, std::any(),
//                                                               callback);
//   listener->Dispose();   // the click no longer reaches the callback
#include <any>
#include <functional>
#include <utility>

#include "Main/Core/IDisposable.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"

namespace game {

template <class T1 = void>
class ButtonListener;

template <>
class ButtonListener<void> : public virtual IDisposable {
 public:
  explicit ButtonListener(engine::Button* button) : _button(button) {}
  ~ButtonListener() override = default;
  ButtonListener(const ButtonListener&) = delete;
  ButtonListener& operator=(const ButtonListener&) = delete;

  // The button while it lives.
  engine::Button* Button() const { return _button.Get(); }

 protected:
  engine::WeakRef<engine::Button> _button;
};

template <class T1>
class ButtonListener : public ButtonListener<void> {
 public:
  using InputReceived = std::function<void(T1 action, const std::any& arg)>;

  ButtonListener(engine::Button* button, T1 action, std::any arg, InputReceived inputReceived)
      : ButtonListener<void>(button),
        _action(action),
        _arg(std::move(arg)),
        _inputReceived(std::move(inputReceived)) {
    if (button != nullptr) _listenerId = button->OnClick().AddListener([this] { OnClicked(); }, this);
  }
  ~ButtonListener() override { Dispose(); }

  void Dispose() override {
    if (_listenerId == 0) return;
    if (engine::Button* button = Button()) button->OnClick().RemoveListener(_listenerId);
    _listenerId = 0;
  }

 private:
  void OnClicked() {
    if (_inputReceived) _inputReceived(_action, _arg);
  }

  T1 _action;
  std::any _arg;
  InputReceived _inputReceived;
  int _listenerId = 0;
};

}  // namespace game
