/*
 * Keeps one data object per pointer id and turns a touch's frames into enter, exit, press, click,
 * drag and drop calls on scene objects. GetTouchPointerEventData refreshes the data and its
 * raycast first, and the press, move and drag steps then work from that result. The press step
 * records the targets that the drag step and the release use later, so it has to run before them.
 * Handlers may destroy objects or clear this module's pointers during a call, so targets are weak
 * references read again between calls, and cleared data is parked before it is freed.
 */
#include "engine/Events/PointerInputModule.h"

#include "engine/Events/EventDispatch.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/IBeginDragHandler.h"
#include "engine/Events/IDeselectHandler.h"
#include "engine/Events/IDragHandler.h"
#include "engine/Events/IDropHandler.h"
#include "engine/Events/IEndDragHandler.h"
#include "engine/Events/IInitializePotentialDragHandler.h"
#include "engine/Events/IPointerClickHandler.h"
#include "engine/Events/IPointerDownHandler.h"
#include "engine/Events/IPointerUpHandler.h"
#include "engine/Events/ISelectHandler.h"
#include "engine/Runtime/Time.h"

namespace engine {

namespace {
// Two presses on the same object closer than this count as a double click.
constexpr float kClickSeriesSeconds = 0.3f;
}  // namespace

// The map keeps ownership; the pointer returned is good until the data is removed or, once
// retired, until the next GetPointerData call.
PointerEventData* PointerInputModule::GetLastPointerEventData(int pointerId) const {
  auto it = _pointerData.find(pointerId);
  return it != _pointerData.end() ? it->second.get() : nullptr;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
  PointerEventData* data = GetLastPointerEventData(pointerId);
  return data != nullptr && data->pointerEnter.Get() != nullptr;
}

// Compares squared lengths, which avoids a square root. With a threshold of 10, a press at (100,
// 100) now at (106, 108) gives 36 + 64 = 100, which reaches 10 * 10 and starts the drag.
bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold,
                                         bool useDragThreshold) {
  if (!useDragThreshold) return true;
  return (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

bool PointerInputModule::GetPointerData(int pointerId, PointerEventData*& data, bool create) {
  // Data retired by ClearSelection is freed here, when a new lookup begins, so a caller must not
  // hold such a pointer across this call.
  _retiredPointerData.clear();
  auto it = _pointerData.find(pointerId);
  if (it != _pointerData.end()) {
    data = it->second.get();
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  auto made = std::make_unique<PointerEventData>(GetEventSystem());
  made->pointerId = pointerId;
  // The raw pointer is taken before the move into the map; moving a unique_ptr does not move the
  // object, so it stays correct.
  data = made.get();
  _pointerData.emplace(pointerId, std::move(made));
  return true;
}

// After this call the caller's pointer dangles if the map still owned the data.
void PointerInputModule::RemovePointerData(PointerEventData* data) {
  if (data == nullptr) return;
  auto it = _pointerData.find(data->pointerId);
  // The address is compared as well as the id: a handler may have cleared the map meanwhile, and
  // newer data under the same id must not be erased in its place.
  if (it != _pointerData.end() && it->second.get() == data) _pointerData.erase(it);
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
  PointerEventData* data = nullptr;
  bool created = GetPointerData(touch.fingerId, data, true);
  data->Reset();
  pressed = created || touch.phase == TouchPhase::Began;
  released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
  if (created) data->position = touch.position;
  // Measured against the position stored last frame, so it must come before the next line
  // overwrites that. From x = 100 to x = 108 the delta is 8; a new press has none.
  data->delta = pressed ? Vector2{} : touch.position - data->position;
  data->position = touch.position;
  data->button = 0;
  // A cancelled touch gets an empty raycast, so the press step finds no object under it to click
  // or drop on.
  if (touch.phase == TouchPhase::Canceled) {
    data->pointerCurrentRaycast.Clear();
  } else {
    _raycastResults.clear();
    // The raycast reads the data's position, which is why that was updated above. The result list
    // is a scratch member, emptied before and after use; without an event system it stays empty.
    if (EventSystem* es = GetEventSystem()) es->RaycastAll(*data, _raycastResults);
    data->pointerCurrentRaycast = FindFirstRaycast(_raycastResults);
    _raycastResults.clear();
  }
  return data;
}

// Only clears the selection and never sets a new one. The object hit is replaced by its select
// handler, so a press on a part of the selected object keeps the selection.
void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
  EventSystem* es = GetEventSystem();
  if (es == nullptr) return;
  GameObject* selectHandler = EventDispatch::GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectHandler != es->CurrentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &data);
}

// Exits run first, while the data is still in the map. The data then moves to the retired list
// instead of being freed, because a handler called from ProcessTouchPress or ProcessDrag can lead
// here while that method still uses its pointer.
void PointerInputModule::ClearSelection() {
  EventSystem* es = GetEventSystem();
  for (auto& [id, data] : _pointerData) HandlePointerExitAndEnter(*data, nullptr);
  for (auto& [id, data] : _pointerData) _retiredPointerData.push_back(std::move(data));
  _pointerData.clear();
  if (es != nullptr) {
    BaseEventData data(es);
    es->SetSelectedGameObject(nullptr, &data);
  }
}

void PointerInputModule::DeactivateModule() {
  ClearSelection();
}

// Both flags can be true in one call, for a touch first seen already ended; the press half then
// fills in the targets that the release half uses straight away.
void PointerInputModule::ProcessTouchPress(PointerEventData* data, bool pressed, bool released) {
  if (data == nullptr) return;
  GameObject* currentOverGo = data->pointerCurrentRaycast.Object();

  if (pressed) {
    data->eligibleForClick = true;
    data->delta = {};
    data->dragging = false;
    data->useDragThreshold = true;
    data->pressPosition = data->position;
    data->pointerPressRaycast = data->pointerCurrentRaycast;
    // Runs before pointer-down, so an object that selects itself in its pointer-down handler is
    // not deselected again by the same press.
    DeselectIfSelectionChanged(currentOverGo, *data);
    if (data->pointerEnter.Get() != currentOverGo) {
      HandlePointerExitAndEnter(*data, currentOverGo);
      data->pointerEnter = currentOverGo;
    }

    GameObject* newPressed =
        EventDispatch::ExecuteHierarchy(currentOverGo, *data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not pointer-down still becomes the press target; without
    // this the comparison on release could not match it.
    if (newPressed == nullptr)
      newPressed = EventDispatch::GetEventHandler<IPointerClickHandler>(currentOverGo);

    float time = Time::UnscaledTime();
    if (newPressed != nullptr && newPressed == data->lastPress.Get()) {
      data->clickCount = time - data->clickTime < kClickSeriesSeconds ? data->clickCount + 1 : 1;
    } else {
      data->clickCount = 1;
    }
    data->clickTime = time;
    data->pointerPress = newPressed;
    data->rawPointerPress = currentOverGo;
    if (newPressed != nullptr) data->lastPress = newPressed;

    // The drag target is looked up apart from the press target, so they may differ, as with a
    // button inside a scrolling list. ProcessDrag settles which of them keeps the pointer.
    data->pointerDrag = EventDispatch::GetEventHandler<IDragHandler>(currentOverGo);
    if (GameObject* drag = data->pointerDrag.Get())
      EventDispatch::Execute(drag, *data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }

  if (released) {
    if (GameObject* press = data->pointerPress.Get())
      EventDispatch::Execute(press, *data, &IPointerUpHandler::OnPointerUp);

    GameObject* clickHandler = EventDispatch::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // Read again because the pointer-up handler may have destroyed the object.
    GameObject* press = data->pointerPress.Get();
    // A click needs the object that took the press to be the click handler found under the release
    // point too. Sliding from one button to another therefore clicks neither.
    if (press != nullptr && press == clickHandler && data->eligibleForClick) {
      EventDispatch::Execute(press, *data, &IPointerClickHandler::OnPointerClick);
    } else if (data->pointerDrag.Get() != nullptr && data->dragging) {
      EventDispatch::ExecuteHierarchy(currentOverGo, *data, &IDropHandler::OnDrop);
    }

    data->eligibleForClick = false;
    data->pointerPress.Reset();
    data->rawPointerPress.Reset();

    // End-drag comes after the drop, and the dragging flag is lowered only after the handler
    // returns, so the handler still sees a drag in progress.
    if (GameObject* drag = data->pointerDrag.Get(); drag != nullptr && data->dragging)
      EventDispatch::Execute(drag, *data, &IEndDragHandler::OnEndDrag);
    data->dragging = false;
    data->pointerDrag.Reset();

    // A touch leaves everything when it lifts.
    HandlePointerExitAndEnter(*data, nullptr);
  }
}

// With nothing under the pointer the target is null, which leaves whatever was entered before.
void PointerInputModule::ProcessMove(PointerEventData* data) {
  if (data == nullptr) return;
  HandlePointerExitAndEnter(*data, data->pointerCurrentRaycast.Object());
}

// Needs the drag target and press position left by ProcessTouchPress. A pointer that rests sends
// no drag event that frame, even during a drag.
void PointerInputModule::ProcessDrag(PointerEventData* data) {
  if (data == nullptr || !data->IsPointerMoving()) return;
  GameObject* drag = data->pointerDrag.Get();
  if (drag == nullptr) return;
  EventSystem* es = GetEventSystem();
  float threshold = es != nullptr ? static_cast<float>(es->PixelDragThreshold()) : 10.0f;
  if (!data->dragging &&
      ShouldStartDrag(data->pressPosition, data->position, threshold, data->useDragThreshold)) {
    // Begin-drag runs while the dragging flag is still false; the first drag event follows in the
    // same call.
    EventDispatch::Execute(drag, *data, &IBeginDragHandler::OnBeginDrag);
    data->dragging = true;
    data->eligibleForClick = false;  // a drag is never also a click, even on its own target
  }
  if (!data->dragging) return;
  GameObject* press = data->pointerPress.Get();
  // The drag takes the pointer away from a different press target: a button in a dragged list gets
  // its pointer-up now, and clearing the target keeps the release from sending a second one.
  if (press != nullptr && press != drag) {
    EventDispatch::Execute(press, *data, &IPointerUpHandler::OnPointerUp);
    data->eligibleForClick = false;
    data->pointerPress.Reset();
    data->rawPointerPress.Reset();
  }
  // Looked up again because the handlers above may have destroyed the drag target.
  if (GameObject* d = data->pointerDrag.Get()) EventDispatch::Execute(d, *data, &IDragHandler::OnDrag);
}

}  // namespace engine
