#pragma once
// What a hint bubble asks of the text on it that types itself out: to start
// typing. The bubble's template names that component in "_effectText".
namespace game {

class IHintTextEffect {
 public:
  virtual ~IHintTextEffect() = default;
  virtual void Play() = 0;
};

}  // namespace game
