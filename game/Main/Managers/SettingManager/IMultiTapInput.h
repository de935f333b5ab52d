#pragma once
// What the settings service asks of the touch input: the number of quick
// taps a multi-tap object needs. The input service implements it and is
// installed under this type; tests install a double.
namespace game {

class IMultiTapInput {
 public:
  virtual ~IMultiTapInput() = default;
  virtual void SetCountClicksForDouble(int count) = 0;
};

}  // namespace game
