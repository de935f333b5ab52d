/*
 * Maps a press into the scrollbar's own rectangle and sets the value from its height there.
 */
#include "Main/UI/ExtendedScrollbar.h"

#include <algorithm>

#include "engine/Events/PointerEventData.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"

namespace game {

void ExtendedScrollbar::OnPointerDown(engine::PointerEventData& eventData) {
  engine::RectTransform* rect = GetGameObject()->GetRectTransform();
  if (rect == nullptr) return;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position,
                                                                        eventData.PressEventCamera(), local))
    return;
  const engine::Rect bounds = rect->GetRect();
  // A flat rectangle would divide by zero.
  if (bounds.height == 0.0f) return;
  // With YMin -100 and height 200, local y 50 gives 150 / 200 = 0.75; y 120 gives 1.1, clamped to
  // 1.
  SetValue(std::clamp((local.y - bounds.YMin()) / bounds.height, 0.0f, 1.0f));
}

}  // namespace game

PD_COMPONENT(game::ExtendedScrollbar, "ExtendedScrollbar")
