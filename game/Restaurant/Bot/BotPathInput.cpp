/*
 * Finds scene objects by slash-separated paths and taps or drags them as a finger would. The
 * waiting routines share Walk, which tries again frame by frame until the path exists, while the
 * immediate calls resolve it on the spot and fail the run at the first missing part. Clicks end in
 * ProcessClick, which sends world objects through InputManager and UI elements through
 * OverrideInputModule. Objects are held by weak reference across yields, since the scene may
 * change while a routine is suspended.
 */
#include "Restaurant/Bot/BotPathInput.h"

#include "Main/Core/Context.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/InputManager/OverrideInputModule.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Utils/StringUtil.h"
#include "Restaurant/Bot/BotClock.h"
#include "Restaurant/Bot/BotWait.h"
#include "engine/Core/Console.h"
#include "engine/Events/EventSystem.h"
#include "engine/Input/TapScript.h"
#include "engine/Physics2D/Collider2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransformUtility.h"

namespace game {

namespace {

constexpr const char* kController = "Controller";

std::string Join(const std::deque<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += "/";
    out += parts[i];
  }
  return out;
}

}  // namespace

BotPathInput::BotPathInput(BotClock& clock) : _clock(clock) {}

std::deque<std::string> BotPathInput::SplitPath(const std::string& path) {
  std::vector<std::string> parts = StringUtil::Split(path, "/");
  // Callers read front() without a test, so there must be at least one part, even an empty one.
  if (parts.empty()) parts.emplace_back();
  return {parts.begin(), parts.end()};
}

engine::GameObject* BotPathInput::FindRoot(const std::string& name) const {
  // A name holds no "/", so the engine's find takes it as an object name anywhere.
  if (name.empty()) return nullptr;
  // A remembered root counts only while it is alive, active and still has this name; otherwise it
  // is forgotten and searched for again.
  if (auto known = _roots.find(name); known != _roots.end()) {
    engine::GameObject* root = known->second.Get();
    if (root != nullptr && !root->IsDestroyed() && root->ActiveInHierarchy() && root->Name() == name) return root;
    _roots.erase(known);
  }
  engine::GameObject* found = engine::GameObject::Find(name);
  // A miss isn't remembered, so a root that appears later is found.
  if (found != nullptr) _roots[name] = found;
  return found;
}

// Looks at direct children only and takes the first with the name. Activity isn't checked here;
// the waiting clicks leave that to IsShown.
engine::GameObject* BotPathInput::FindChild(const engine::GameObject* parent, const std::string& name) {
  for (const engine::Transform* child : parent->GetTransform()->Children()) {
    engine::GameObject* object = child->GetGameObject();
    if (!object->IsDestroyed() && object->Name() == name) return object;
  }
  return nullptr;
}

void BotPathInput::WaitFrame(bool tick, BotWait& wait) {
  // Clicks pass true so that game time goes on while they wait; the drag routines pass false.
  if (tick) _clock.ForceUpdate();
  wait.CountFrame();
}

// Follows the parts below start or, when start is null, below a root found by name. The wait and
// reached arguments refer to the caller's locals, so the caller must stay suspended until this
// ends; reached is written only on success.
engine::Routine BotPathInput::Walk(std::string rootName, engine::WeakRef<engine::GameObject> start,
                                   std::deque<std::string> parts, bool tick, BotWait& wait,
                                   engine::WeakRef<engine::GameObject>& reached) {
  // Decided once on entry, so a start object that dies later leads to a failure and not to a
  // search by root name.
  const bool fromRoot = start.Get() == nullptr;
  engine::WeakRef<engine::GameObject> current = start;
  std::deque<std::string> remaining = parts;
  while (true) {
    if (current.Get() == nullptr) {
      // Not found yet, or an object of the path went away while waiting: from the root again.
      if (!fromRoot) _clock.Fail("The object under which " + Join(parts) + " was awaited is gone");
      // The full list is restored because found parts were removed from it: if Table vanishes
      // while Level/Table/Salad waits for Salad, the walk begins again at Level.
      remaining = parts;
      current = FindRoot(rootName);
      if (current.Get() == nullptr) {
        WaitFrame(tick, wait);
        co_yield nullptr;
        continue;
      }
    }
    if (remaining.empty()) break;
    // A part that exists costs no frame; only a missing one leads to a wait.
    if (engine::GameObject* child = FindChild(current.Get(), remaining.front())) {
      current = child;
      remaining.pop_front();
      continue;
    }
    WaitFrame(tick, wait);
    co_yield nullptr;
  }
  reached = current;
}

bool BotPathInput::IsShown(const engine::GameObject& target) {
  if (!target.ActiveInHierarchy()) return false;
  if (target.GetComponent<engine::SpriteRenderer>() != nullptr || target.GetComponent<engine::Collider2D>() != nullptr)
    return true;
  // A UI element must also have some extent on screen, so one that is squeezed flat, as a popup
  // may be while it opens, isn't tapped yet. An object without a RectTransform needs only to be
  // active.
  return target.GetRectTransform() == nullptr || !engine::RectTransformUtility::IsFlattenedOnScreen(target.GetTransform());
}

engine::Routine BotPathInput::WaitUntilShown(engine::WeakRef<engine::GameObject>& reached, bool tick, BotWait& wait) {
  // Also ends when the object goes away, leaving reached null, which tells the caller to walk the
  // path again.
  while (reached.Get() != nullptr && !IsShown(*reached.Get())) {
    WaitFrame(tick, wait);
    co_yield nullptr;
  }
}

engine::Routine BotPathInput::ClickOnPath(std::string path, InputType inputType) {
  BotWait wait(_clock, "ClickOnPath", path);
  std::deque<std::string> parts = SplitPath(path);
  std::string rootName = parts.front();
  parts.pop_front();
  engine::WeakRef<engine::GameObject> reached;
  do {
    co_yield Walk(rootName, nullptr, parts, true, wait, reached);
    co_yield WaitUntilShown(reached, true, wait);
  } while (reached.Get() == nullptr);
  // The loop ends only with a live object, and no yield lies between that test and the tap.
  ProcessClick(reached.Get(), inputType);
}

engine::Routine BotPathInput::FindRootObject(std::string name) {
  BotWait wait(_clock, "FindRootObject", name);
  engine::WeakRef<engine::GameObject> reached;
  // With no parts to follow, the walk ends at the root itself.
  co_yield Walk(name, nullptr, {}, true, wait, reached);
}

engine::Routine BotPathInput::ProcessPath(std::deque<std::string> paths, engine::GameObject* parent,
                                          InputType inputType) {
  BotWait wait(_clock, "ProcessPath", Join(paths));
  if (parent == nullptr) _clock.Fail("ProcessPath without a parent: " + Join(paths));
  engine::WeakRef<engine::GameObject> start = parent;
  engine::WeakRef<engine::GameObject> reached;
  do {
    // Tested before each walk, because Walk would take a null start as a request to search by root
    // name, which is empty here.
    if (start.Get() == nullptr) _clock.Fail("The object under which " + Join(paths) + " was awaited is gone");
    co_yield Walk({}, start, paths, true, wait, reached);
    co_yield WaitUntilShown(reached, true, wait);
  } while (reached.Get() == nullptr);
  ProcessClick(reached.Get(), inputType);
}

void BotPathInput::ImmediateClickOnPath(const std::string& path, InputType type) {
  std::deque<std::string> parts = SplitPath(path);
  engine::GameObject* root = FindRoot(parts.front());
  // Fail throws, so a missing root is never passed on.
  if (root == nullptr) _clock.Fail(path);
  parts.pop_front();
  ImmediateProcessPath(std::move(parts), root, type);
}

void BotPathInput::ImmediateProcessPath(std::deque<std::string> paths, engine::GameObject* parent,
                                        InputType type) {
  if (parent == nullptr) _clock.Fail(Join(paths));
  while (!paths.empty()) {
    engine::GameObject* child = FindChild(parent, paths.front());
    // Parts already found have left the list, so for Level/Table/Salad without Salad the message
    // is just "Salad".
    if (child == nullptr) _clock.Fail(Join(paths));
    parent = child;
    paths.pop_front();
  }
  ProcessClick(parent, type);
}

bool BotPathInput::UiCentre(const engine::GameObject& target, engine::Vector3& point) {
  // False means that the target is no UI element, and point is left as it was.
  if (target.GetRectTransform() == nullptr) return false;
  // What a finger sees: the canvases as the next drawn frame would place them
  // (a camera that moved this frame, a window opened this frame).
  engine::Canvas::ForceUpdateCanvases();
  engine::Vector2 screen;
  engine::TapScript::ScreenPoint(target, screen);
  point = {screen.x, screen.y, 0.0f};
  return true;
}

void BotPathInput::ProcessClick(engine::GameObject* target, InputType inputType) {
  // The world test comes first, so an object with both a sprite or collider and a RectTransform is
  // tapped in the world.
  const bool world = target->GetComponent<engine::SpriteRenderer>() != nullptr ||
                     target->GetComponent<engine::Collider2D>() != nullptr;
  if (world) {
    ClickOnSprite(target->GetTransform()->Position(), inputType);
    return;
  }
  engine::Vector3 point;
  if (UiCentre(*target, point)) {
    // The input type plays no part for UI: every kind ends in the same press at the centre.
    ClickOnButton(point);
    return;
  }
  // Only logged, so the run goes on without this tap.
  engine::Console::Error("Cant click on " + target->Name(), target);
}

InputManager* BotPathInput::ControllerInputManager() const {
  // A source that has been set replaces the lookup through the scene. Otherwise a missing link in
  // the chain from Controller to the context gives null.
  if (_inputManagerSource) return _inputManagerSource();
  engine::GameObject* controller = FindRoot(kController);
  const GameStartBehaviour* start = controller ? controller->GetComponent<GameStartBehaviour>() : nullptr;
  Context* context = start ? start->GetContext() : nullptr;
  return context && context->Contains<InputManager>() ? context->Get<InputManager>() : nullptr;
}

void BotPathInput::ClickOnSprite(const engine::Vector3& point, InputType inputType) {
  InputManager* input = ControllerInputManager();
  // No InputManager ends the run, whereas a press on UI without a module does nothing.
  if (input == nullptr) _clock.Fail("No InputManager on \"Controller\" to tap the game world with");
  switch (inputType) {
    case InputType::Click:
      input->EmulateClick(point);
      break;
    case InputType::Touch:
      input->EmulateTouch(point);
      break;
    case InputType::DoubleClick:
      input->EmulateDoubleClick(point);
      break;
  }
}

OverrideInputModule* BotPathInput::CurrentModule() {
  engine::EventSystem* eventSystem = engine::EventSystem::Current();
  if (eventSystem == nullptr) return nullptr;
  // The module in use comes first; if it is of another type, or there is none, the component on
  // the event system's own object is taken.
  if (auto* module = dynamic_cast<OverrideInputModule*>(eventSystem->CurrentInputModule())) return module;
  return eventSystem->GetGameObject()->GetComponent<OverrideInputModule>();
}

void BotPathInput::ClickOnButton(const engine::Vector3& point) {
  // A locked event system takes no finger, and no bot press either.
  if (OverrideInputModule* module = CurrentModule()) module->ClickAt(point.x, point.y);
}

engine::Routine BotPathInput::DragOnPath(std::string path, engine::Vector3 endPoint,
                                         engine::GameObject* dragTarget) {
  // Made weak before the first yield: if the drag target is destroyed during the wait, ProcessDrag
  // gets null and not a dangling pointer.
  engine::WeakRef<engine::GameObject> dragged = dragTarget;
  BotWait wait(_clock, "DragOnPath", path);
  std::deque<std::string> parts = SplitPath(path);
  std::string rootName = parts.front();
  parts.pop_front();
  engine::WeakRef<engine::GameObject> reached;
  co_yield Walk(rootName, nullptr, parts, false, wait, reached);
  ProcessDrag(reached.Get(), endPoint, dragged.Get());
}

engine::Routine BotPathInput::ProcessDragPath(std::deque<std::string> paths, engine::GameObject* parent,
                                              engine::Vector3 endPoint, engine::GameObject* dragTarget) {
  engine::WeakRef<engine::GameObject> dragged = dragTarget;
  BotWait wait(_clock, "ProcessDragPath", Join(paths));
  if (parent == nullptr) _clock.Fail("ProcessDragPath without a parent: " + Join(paths));
  engine::WeakRef<engine::GameObject> reached;
  co_yield Walk({}, parent, paths, false, wait, reached);
  ProcessDrag(reached.Get(), endPoint, dragged.Get());
}

void BotPathInput::ProcessDrag(engine::GameObject* target, const engine::Vector3& endPoint,
                               engine::GameObject* dragTarget) {
  // A sprite gets a touch at its position; the end point and drag target matter only for UI
  // elements.
  if (target->GetComponent<engine::SpriteRenderer>() != nullptr) {
    ClickOnSprite(target->GetTransform()->Position(), InputType::Touch);
    return;
  }
  engine::Vector3 point;
  if (UiCentre(*target, point)) {
    DragOnElement(point, endPoint, dragTarget);
    return;
  }
  engine::Console::Error("Cant click on " + target->Name(), target);
}

void BotPathInput::DragOnElement(const engine::Vector3& point, const engine::Vector3& endPoint,
                                 engine::GameObject* dragTarget) {
  if (OverrideInputModule* module = CurrentModule())
    module->DragAtTo(point.x, point.y, endPoint.x, endPoint.y, dragTarget);
}

// No drag routine here calls this, so ending the drag is a separate call.
void BotPathInput::EndDrag(const engine::Vector3& point, const engine::Vector3& endPoint,
                           engine::GameObject* dragTarget) {
  if (OverrideInputModule* module = CurrentModule())
    module->EndDrag(point.x, point.y, endPoint.x, endPoint.y, dragTarget);
}

engine::GameObject* BotPathInput::FindPath(engine::GameObject* parent, const std::deque<std::string>& parts) {
  for (const std::string& part : parts) {
    // Tested before each part, so the first missing child ends the search; an empty list returns
    // the parent itself.
    if (parent == nullptr) return nullptr;
    parent = FindChild(parent, part);
  }
  return parent;
}

// Looks once, without waiting, ticking or failing the run. An empty path gives false, since
// FindRoot finds nothing for an empty name.
bool BotPathInput::IsPathExists(const std::string& path) const {
  std::deque<std::string> parts = SplitPath(path);
  engine::GameObject* root = FindRoot(parts.front());
  parts.pop_front();
  return root != nullptr && FindPath(root, parts) != nullptr;
}

}  // namespace game
