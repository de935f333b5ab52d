#pragma once
// The "Main" scene's UI input module: the standard one, plus entry points
// through which the play bot taps and drags UI objects at screen points
// (pixels from the bottom-left), as if a finger did.
//
//   module->ClickAt(640, 360);                                // press and release on what is there
//   module->DragAtTo(x, y, dx, dy, cardObject);               // one drag step towards (x + dx, y + dy)
//   module->EndDrag(x, y, dx, dy, cardObject);                // the drop
#include "engine/Events/StandaloneInputModule.h"
#include "engine/Input/Touch.h"

namespace engine {
class GameObject;
class PointerEventData;
}  // namespace engine

namespace game {

class OverrideInputModule : public engine::StandaloneInputModule {
 public:
  void ClickAt(float x, float y);
  void DragAtTo(float x, float y, float x1, float y1, engine::GameObject* target);
  void EndDrag(float x, float y, float x1, float y1, engine::GameObject* target);

 private:
  // Finger 0, phase Began, nothing moved: only the position is set.
  static engine::Touch SyntheticTouch(float x, float y);
  // The pointer data of the synthetic touch, raycast at its position.
  engine::PointerEventData* PointerAt(float x, float y);
  // The same for a drag of `target` towards (x + x1, y + y1): delta and press
  // position there, the drag threshold in use, `target` dragged and entered.
  engine::PointerEventData* DragPointer(float x, float y, float x1, float y1, engine::GameObject* target);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OverrideInputModule, "Game.Managers.OverrideInputModule")
