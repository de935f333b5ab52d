#pragma once
// The UI event system: a component (usually on an "EventSystem" object, with
// a StandaloneInputModule next to it) that once per frame, in the loop's
// input phase right after engine::Input, runs its active input module. The
// current event system is the last one enabled that is still enabled;
// disabling it switches all UI pointer events off (the game's touch lock
// does that).
//
//   auto* go = engine::GameObject::Create("EventSystem");
//   go->AddComponent<engine::EventSystem>();
//   go->AddComponent<engine::StandaloneInputModule>();
//   canvasObject->AddComponent<engine::GraphicRaycaster>();
//
// Without a loop (some tests) call Tick() once per frame.
#include <vector>

#include "engine/Events/RaycastResult.h"
#include "engine/Input/Touch.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/Component.h"

namespace engine {

class BaseEventData;
class BaseInputModule;
class PointerEventData;

class EventSystem : public Component {
 public:
  static constexpr int kDefaultDragThreshold = 10;

  // The current event system, or null.
  static EventSystem* Current();
  static const std::vector<EventSystem*>& All();

  // Pixels a pointer moves from its press before a drag begins.
  int PixelDragThreshold() const { return _dragThreshold; }
  void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

  GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
  // Deselect (to the old object's deselect handlers), then select (to the new
  // one's select handlers). Ignored while a selection change is running.
  void SetSelectedGameObject(GameObject* selected, BaseEventData* data = nullptr);
  bool AlreadySelecting() const { return _selecting; }
  GameObject* FirstSelectedGameObject() const { return _firstSelected.Get(); }
  void SetFirstSelectedGameObject(GameObject* object) { _firstSelected = object; }

  // Every enabled raycaster's hits at the pointer's position, the top first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);
  // Whether that pointer is over an object of the event system (by default
  // the mouse pointer, which is also the mouse's finger id).
  bool IsPointerOverGameObject(int pointerId = Touch::kMouseFingerId);

  BaseInputModule* CurrentInputModule() const { return _currentModule.Get(); }
  // Finds the input modules on this object again.
  void UpdateModules();

  // One frame: updates the modules, picks the active one and runs it. Does
  // nothing unless this is the current event system.
  void Tick();

  static void DeclareFields(class FieldList& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ChangeModule(BaseInputModule* module);

  std::vector<WeakRef<BaseInputModule>> _modules;
  WeakRef<BaseInputModule> _currentModule;
  WeakRef<GameObject> _selected;
  WeakRef<GameObject> _firstSelected;
  int _dragThreshold = kDefaultDragThreshold;
  bool _selecting = false;
  Loop::Subscription _tick;
};

}  // namespace engine
