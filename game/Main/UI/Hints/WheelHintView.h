#pragma once
// The bubble of the wheel button: a hint with a button (which its screen
// wires to open the play popup) that is mirrored toward the chosen sides,
// its text mirrored back so that it reads normally. Disabling the view
// removes the button's listeners.
#include <functional>

#include "Main/UI/Hints/HintView.h"
#include "engine/Math/Vector3.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class WheelHintView : public HintView {
 public:
  // Flags.
  enum class Direction : int { Left = 1, Right = 2, Top = 4, Bottom = 8 };

  void AddListener(std::function<void()> action);
  void RemoveAllListeners();
  // x is 1 toward Right, else -1; y is 1 toward Top, else -1. Scales the
  // bubble to them and returns (x, y, 1).
  engine::Vector3 SetDirection(Direction direction);
  // The local scale of the bubble and of its text: (x, y, 0).
  void SetScale(float x, float y);

  engine::Button* GetButton() const { return _button; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentDisabled() override { RemoveAllListeners(); }

 private:
  engine::Button* _button = nullptr;
};

constexpr WheelHintView::Direction operator|(WheelHintView::Direction a, WheelHintView::Direction b) {
  return static_cast<WheelHintView::Direction>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WheelHintView, "Game.UI.Hints.WheelHintView")
