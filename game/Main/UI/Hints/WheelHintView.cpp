/*
 * Mirrors a hint bubble by the signs of its scale and forwards listeners to its button.
 * SetDirection turns the direction flags into two signs, and SetScale applies them to both the
 * bubble and its text.
 */
#include "Main/UI/Hints/WheelHintView.h"

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

bool Has(WheelHintView::Direction direction, WheelHintView::Direction flag) {
  return (static_cast<int>(direction) & static_cast<int>(flag)) != 0;
}

}  // namespace

void WheelHintView::AddListener(std::function<void()> action) {
  if (engine::Object::IsAlive(_button) && action) _button->OnClick().AddListener(std::move(action));
}

void WheelHintView::RemoveAllListeners() {
  if (engine::Object::IsAlive(_button)) _button->OnClick().RemoveAllListeners();
}

engine::Vector3 WheelHintView::SetDirection(Direction direction) {
  // Right and Top decide alone: Left or Bottom merely means their absence. Right | Bottom gives
  // (1, -1), and Left | Right gives x = 1.
  const float x = Has(direction, Direction::Right) ? 1.0f : -1.0f;
  const float y = Has(direction, Direction::Top) ? 1.0f : -1.0f;
  SetScale(x, y);
  return {x, y, 1.0f};
}

void WheelHintView::SetScale(float x, float y) {
  const engine::Vector3 scale(x, y, 0.0f);
  GetTransform()->SetLocalScale(scale);
  // The text inherits the bubble's scale, so the same sign again cancels the mirroring: -1 * -1 =
  // 1.
  if (engine::Object::IsAlive(_text)) _text->GetTransform()->SetLocalScale(scale);
}

void WheelHintView::DeclareFields(engine::FieldList& f) {
  HintView::DeclareFields(f);
  f.Add("_button", &WheelHintView::_button);
}

}  // namespace game

PD_COMPONENT(game::WheelHintView, "WheelHintView")
