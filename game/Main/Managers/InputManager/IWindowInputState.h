#pragma once
// What the touch input service needs of the window service: whether any
// window is on the stack (world touches stop while one is, a closing one
// included) and whether the back key is to be reported. The window service
// implements it and is installed under this type; tests install a double.
namespace game {

class IWindowInputState {
 public:
  virtual ~IWindowInputState() = default;
  // Windows on the stack, closing ones included.
  virtual int CountOpened() const = 0;
  // False while a tutorial step runs: the back key is not reported at all.
  virtual bool IsActiveBackButton() const = 0;
};

}  // namespace game
