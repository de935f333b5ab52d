#pragma once
// A click handler on a UI button that lives as long as its listener.
// ButtonListener<> is the base (the button, Dispose); ButtonListener<T>
// calls its action with the argument it was made with on every click;
// Dispose (or destruction) takes the handler off the button.
//
//   auto listener = std::make_unique<ButtonListener<int>>(button, [](int i) { ... }, 2);
//   listener->Dispose();
#include <functional>
#include <utility>

#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"

namespace game::DevTools {

template <class T = void>
class ButtonListener;

template <>
class ButtonListener<void> {
 public:
  explicit ButtonListener(engine::Button* button) : _button(button) {}
  virtual ~ButtonListener() = default;
  ButtonListener(const ButtonListener&) = delete;
  ButtonListener& operator=(const ButtonListener&) = delete;

  engine::Button* Button() const { return _button.Get(); }
  virtual void Dispose() = 0;

 private:
  engine::WeakRef<engine::Button> _button;
};

template <class T>
class ButtonListener : public ButtonListener<void> {
 public:
  ButtonListener(engine::Button* button, std::function<void(const T&)> action, T argument)
      : ButtonListener<void>(button), _action(std::move(action)), _argument(std::move(argument)) {
    if (button != nullptr) _handler = button->OnClick().AddListener([this] { _action(_argument); });
  }
  ~ButtonListener() override { Dispose(); }

  void Dispose() override {
    if (_handler == 0) return;
    if (engine::Button* button = Button()) button->OnClick().RemoveListener(_handler);
    _handler = 0;
  }

 private:
  std::function<void(const T&)> _action;
  T _argument;
  int _handler = 0;
};

}  // namespace game::DevTools
