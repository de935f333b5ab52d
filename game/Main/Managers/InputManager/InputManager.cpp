/*
 * Turns the fingers reported each frame into handler calls on world renderers. OnPostTick compares
 * the reported ids with _pressed: a new id gets a click target and goes through TouchDownAt, a
 * vanished one goes through TouchUp, and both search a registry for the topmost hit. _renderers
 * holds the shape a renderer is hit by, and Sync must follow a change to it because the searches
 * read the copies in the registries. Handlers run in the middle of this work and may register,
 * unregister or clear touches, so entries are looked up again and values copied around calls.
 */
#include "Main/Managers/InputManager/InputManager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Main/Core/SafeInvoke.h"
#include "engine/Events/BaseInputModule.h"
#include "engine/Input/Input.h"
#include "engine/Input/KeyCode.h"
#include "engine/Render/Camera.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {

engine::Vector2 Flat(const engine::Vector3& point) {
  return {point.x, point.y};
}

// The renderer's live world box, for renderers with no stored one.
engine::Bounds LiveBounds(const engine::Renderer& renderer) {
  const engine::Rect rect = renderer.Bounds();
  engine::Bounds bounds;
  // The rect is given by its corner, the box by center and half size: x 2 with width 4 becomes
  // center 4, extent 2.
  bounds.center = {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f,
                   renderer.GetTransform()->Position().z};
  bounds.extents = {rect.width * 0.5f, rect.height * 0.5f, 0.0f};
  return bounds;
}

// The world point of a screen position on the main camera's plane.
engine::Vector2 WorldPoint(const engine::Camera& camera, engine::Vector2 screen) {
  return Flat(camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
}

}  // namespace

Touch InputManager::TouchSequence::Iterator::operator*() const {
  const engine::Touch touch = _input->GetTouch(_index);
  return {touch.fingerId, touch.position, touch.phase};
}

// _collisionDetector is never null, from here on and through SetCollisionDetector: the searches
// dereference it without a check.
InputManager::InputManager() : _collisionDetector(std::make_shared<InputCollisionDetector>()) {
  _pressed.reserve(32);
  _keys.reserve(32);
  _touchDowns.reserve(16);
}

bool InputManager::IsActive() const {
  // Without a window service only the touch locks of the base class count.
  return BaseInputManager::IsActive() && (_windowManager == nullptr || _windowManager->CountOpened() == 0);
}

void InputManager::Initialize() {
  // Without a timer nothing is subscribed, and OnPostTick runs only when called directly.
  if (_timer == nullptr) return;
  _timer->POST_TICK.Add({this, &InputManager::OnPostTick});
  _subscribed = true;
}

void InputManager::Dispose() {
  // The callback must equal the one given to Add, the same object and method, to be found and
  // removed.
  if (_subscribed && _timer != nullptr) _timer->POST_TICK.Remove({this, &InputManager::OnPostTick});
  _subscribed = false;
  _registerRenderListeners.clear();
  _registerClickRenderListeners.clear();
  _doubleClickRegisterRenderListeners.clear();
  // The stored boxes and colliders stay.
  for (auto it = _renderers.begin(); it != _renderers.end();) {
    // The registries are empty now, so the counts restart at zero. A state with a box or collider
    // is kept for a later registration; the others are erased, with the iterator taken from erase
    // so the loop stays valid.
    it->second.registrations = 0;
    const Shape& shape = it->second.shape;
    it = shape.hasBounds || shape.hasCollider ? std::next(it) : _renderers.erase(it);
  }
}

// --- Registries ---

int InputManager::IndexOf(const Registry& registry, const engine::Renderer* renderer) {
  for (size_t i = 0; i < registry.size(); ++i) {
    if (registry[i].key == renderer) return static_cast<int>(i);
  }
  return -1;
}

engine::Renderer* InputManager::RendererAt(const Registry& registry, int index) {
  return index >= 0 ? registry[static_cast<size_t>(index)].shape.renderer.Get() : nullptr;
}

// Finds or creates the shared state of a living renderer. The map is keyed by address, and a new
// renderer can be allocated where a destroyed one was; comparing the weak reference with the
// pointer tells the two apart, so the new one does not inherit an old box or count.
InputManager::RendererState& InputManager::StateOf(engine::Renderer* renderer) {
  auto it = _renderers.find(renderer);
  if (it != _renderers.end() && it->second.shape.renderer.Get() != renderer) {
    // What is stored under this address belongs to a renderer destroyed
    // without unregistering.
    DropDestroyed();
    it = _renderers.find(renderer);
  }
  if (it == _renderers.end()) {
    it = _renderers.emplace(renderer, RendererState{}).first;
    it->second.shape.renderer = renderer;
  }
  return it->second;
}

// Call this after each change to a shape in _renderers. It may erase the state, so references and
// iterators to it must not be used afterwards.
void InputManager::Sync(const engine::Renderer* key) {
  auto it = _renderers.find(key);
  if (it == _renderers.end()) return;
  for (Registry* registry :
       {&_registerRenderListeners, &_registerClickRenderListeners, &_doubleClickRegisterRenderListeners}) {
    const int index = IndexOf(*registry, key);
    if (index >= 0) (*registry)[static_cast<size_t>(index)].shape = it->second.shape;
  }
  const RendererState& state = it->second;
  // A box set by ChangeBoundsForRenderer keeps the state alive even with no registration.
  if (state.registrations <= 0 && !state.shape.hasBounds && !state.shape.hasCollider) _renderers.erase(it);
}

void InputManager::DropDestroyed() {
  for (Registry* registry :
       {&_registerRenderListeners, &_registerClickRenderListeners, &_doubleClickRegisterRenderListeners}) {
    std::erase_if(*registry,
                  [](const Listener& listener) { return listener.shape.renderer.Get() == nullptr; });
  }
  std::erase_if(_renderers, [](const auto& entry) { return entry.second.shape.renderer.Get() == nullptr; });
}

void InputManager::Add(Registry& registry, engine::Renderer* renderer, RendererAction action,
                       bool withCollider) {
  if (renderer == nullptr) throw std::invalid_argument("InputManager: no renderer to register");
  // Runs before the duplicate check: an entry left by a destroyed renderer could carry the same
  // address and be taken for a second registration.
  DropDestroyed();
  if (IndexOf(registry, renderer) >= 0)
    throw std::invalid_argument("InputManager: the renderer \"" + renderer->Name() +
                                "\" is registered already");
  RendererState& state = StateOf(renderer);
  // A collider's current bounds overwrite a box stored earlier. With no collider, a box set
  // beforehand by ChangeBoundsForRenderer stays in use.
  if (engine::Collider2D* collider = renderer->GetComponent<engine::Collider2D>()) {
    if (withCollider) {
      // The shape is shared, so after a click registration the renderer's entries in the other
      // registries are hit by the collider too, once Sync has copied it.
      state.shape.hasCollider = true;
      state.shape.collider = collider;
    }
    state.shape.hasBounds = true;
    state.shape.bounds = collider->GetBounds();
  }
  ++state.registrations;
  registry.push_back({renderer, state.shape, std::move(action)});
  Sync(renderer);
}

// The box is dropped even if this registry did not hold the renderer. Entries left in the other
// registries are then hit by the collider if one is still stored, else by the renderer's live
// bounds.
void InputManager::Remove(Registry& registry, const engine::Renderer* renderer, bool dropCollider) {
  const int index = IndexOf(registry, renderer);
  if (index >= 0) registry.erase(registry.begin() + index);
  auto it = _renderers.find(renderer);
  if (it == _renderers.end()) return;
  // Counted down only for an entry really removed, so a repeated unregister cannot push the count
  // below the registrations that remain.
  if (index >= 0) --it->second.registrations;
  it->second.shape.hasBounds = false;
  if (dropCollider) {
    it->second.shape.hasCollider = false;
    it->second.shape.collider.Reset();
  }
  Sync(renderer);
}

void InputManager::Register(engine::Renderer* renderer, RendererAction action) {
  Add(_registerRenderListeners, renderer, std::move(action), false);
}

void InputManager::Unregister(const engine::Renderer* renderer) {
  Remove(_registerRenderListeners, renderer, false);
}

void InputManager::RegisterClick(engine::Renderer* renderer, RendererAction action) {
  Add(_registerClickRenderListeners, renderer, std::move(action), true);
}

void InputManager::UnregisterClick(const engine::Renderer* renderer) {
  Remove(_registerClickRenderListeners, renderer, true);
}

void InputManager::RegisterDoubleClick(engine::SpriteRenderer* renderer, RendererAction action) {
  Add(_doubleClickRegisterRenderListeners, renderer, std::move(action), false);
}

void InputManager::UnregisterDoubleClick(const engine::SpriteRenderer* renderer) {
  Remove(_doubleClickRegisterRenderListeners, renderer, false);
}

void InputManager::ChangeBoundsForRenderer(engine::Renderer* renderer, const engine::Bounds& bounds) {
  if (renderer == nullptr) return;
  // Works before registration as well: the state is created here and Add picks it up. While a
  // collider is stored the hit tests use that and do not look at the box.
  RendererState& state = StateOf(renderer);
  state.shape.hasBounds = true;
  state.shape.bounds = bounds;
  Sync(renderer);
}

void InputManager::SetCollisionDetector(std::shared_ptr<InputCollisionDetector> detector) {
  _collisionDetector = detector ? std::move(detector) : std::make_shared<InputCollisionDetector>();
}

void InputManager::SetMultiTouchEnabled(bool enabled) {
  engine::Input::SetMultiTouchEnabled(enabled);
}

// --- Hit tests ---

bool InputManager::HitTest(InputCollisionDetector& detector, const Shape& shape, engine::Vector2 point,
                           bool isDoubleClick) {
  engine::Renderer* renderer = shape.renderer.Get();
  // Checked before the tester is called, so a replacement tester only ever receives a living,
  // active renderer.
  if (renderer == nullptr || !renderer->IsActiveAndEnabled()) return false;
  if (shape.hasCollider) {
    engine::Collider2D* collider = shape.collider.Get();
    // A destroyed or disabled collider means no hit; there is no fallback to the stored box.
    if (collider == nullptr || !collider->Enabled()) return false;
    return detector.IsCollisionOverlaping(renderer, point, collider, isDoubleClick);
  }
  return detector.IsCollision(renderer, point, shape.hasBounds ? shape.bounds : LiveBounds(*renderer),
                              isDoubleClick);
}

bool InputManager::DefaultHitTest(const Shape& shape, engine::Vector2 point) {
  // The box first: most renderers are missed, and it is in the entry itself.
  if (shape.hasCollider) {
    const engine::Collider2D* collider = shape.collider.Get();
    if (collider == nullptr || !collider->Enabled() || !collider->OverlapPoint(point)) return false;
  } else if (shape.hasBounds && !InputCollisionDetector::Contains(shape.bounds, point)) {
    return false;
  }
  // The entry can outlive its renderer, so a geometric hit counts only once the renderer is known
  // to exist and be active. LiveBounds below relies on this check too.
  const engine::Renderer* renderer = shape.renderer.Get();
  if (renderer == nullptr || !renderer->IsActiveAndEnabled()) return false;
  return shape.hasCollider || shape.hasBounds ||
         InputCollisionDetector::Contains(LiveBounds(*renderer), point);
}

int InputManager::FindRenderer(const Registry& registry, engine::Vector2 point, bool isDoubleClick) {
  // Held for the whole pass: a tester may be replaced by what its own test
  // sets off (a tutorial step that ends).
  const std::shared_ptr<InputCollisionDetector> detector = _collisionDetector;
  // The exact type is compared, so any subclass takes the general path, where each entry is tested
  // and side effects are allowed for.
  const bool isDefault = typeid(*detector) == typeid(InputCollisionDetector);
  // The highest sorting order wins, the first registered among equals (the
  // registry keeps registration order). A tester's listeners may change the
  // registry: the entry is checked again after its test.
  int best = -1;
  int bestOrder = 0;
  for (size_t i = 0; i < registry.size(); ++i) {
    const engine::Renderer* key = registry[i].key;
    if (isDefault && best >= 0) {
      // The default tester has no side effects: what cannot outrank the
      // best so far need not be tested.
      const engine::Renderer* renderer = registry[i].shape.renderer.Get();
      // Equal orders are skipped too, which keeps the first registered on top. With orders 5, 3,
      // 5, 8 all under the point, the first is hit, the next two are skipped untested and the last
      // one wins.
      if (renderer == nullptr || renderer->SortingOrder() <= bestOrder) continue;
    }
    if (isDefault ? !DefaultHitTest(registry[i].shape, point)
                  : !HitTest(*detector, registry[i].shape, point, isDoubleClick))
      continue;
    // If the test changed the registry, slot i may be gone or hold another renderer, and the
    // result just obtained does not apply to it.
    if (i >= registry.size() || registry[i].key != key) continue;
    const engine::Renderer* renderer = registry[i].shape.renderer.Get();
    if (renderer == nullptr) continue;
    const int order = renderer->SortingOrder();
    if (best < 0 || order > bestOrder) {
      best = static_cast<int>(i);
      bestOrder = order;
    }
  }
  return best;
}

int InputManager::FindTarget(const Registry& registry, const engine::Renderer* target,
                             engine::Vector2 point) {
  // With the default tester nothing happens while testing, so this gives what
  // FindRenderer would when the answer is the target, and -1 otherwise.
  const int index = IndexOf(registry, target);
  // A hit also proves the target is alive and active, which the read of its sorting order depends
  // on.
  if (index < 0 || !DefaultHitTest(registry[static_cast<size_t>(index)].shape, point)) return -1;
  const int order = target->SortingOrder();
  for (size_t i = 0; i < registry.size(); ++i) {
    if (static_cast<int>(i) == index) continue;
    const engine::Renderer* renderer = registry[i].shape.renderer.Get();
    if (renderer == nullptr) continue;
    const int other = renderer->SortingOrder();
    // The same ranking as in FindRenderer. For a target at index 2 with order 5, an entry at index
    // 0 with order 5 outranks it, one at index 3 with order 5 does not, and one at index 3 with
    // order 6 does.
    const bool outranks = other > order || (other == order && static_cast<int>(i) < index);
    if (outranks && DefaultHitTest(registry[i].shape, point)) return -1;
  }
  return index;
}

// The index is only a hint: it is used if the slot still holds this renderer, otherwise the entry
// is searched for. Returns false, calling nothing, when the renderer has been unregistered
// meanwhile.
bool InputManager::CallHandler(const Registry& registry, int index, engine::Renderer* renderer) {
  if (index < 0 || static_cast<size_t>(index) >= registry.size() ||
      registry[static_cast<size_t>(index)].key != renderer)
    index = IndexOf(registry, renderer);
  if (index < 0) return false;
  // A copy: the handler may unregister itself.
  const RendererAction action = registry[static_cast<size_t>(index)].action;
  SafeInvoke(action, renderer);
  return true;
}

bool InputManager::RaycastTouchDown(Registry& registry, engine::Vector2 point) {
  const int index = FindRenderer(registry, point, false);
  if (index < 0) return false;
  // Taken before the handler runs, since the handler may unregister and shift the entries.
  // TOUCHED_DOWN then still names the renderer that was hit.
  engine::Renderer* renderer = RendererAt(registry, index);
  CallHandler(registry, index, renderer);
  TOUCHED_DOWN.Invoke(renderer);
  return true;
}

// Runs the multi-tap handler when this tap completes a quick run, otherwise the plain touch-down.
// The taps are counted per renderer in _touchDowns, so tapping a second renderer does not disturb
// the first one's run.
void InputManager::TouchDownAt(engine::Vector2 point) {
  const int index = FindRenderer(_doubleClickRegisterRenderListeners, point, true);
  engine::Renderer* renderer = RendererAt(_doubleClickRegisterRenderListeners, index);

  TouchDown* record = nullptr;
  for (TouchDown& touchDown : _touchDowns) {
    if (!touchDown.Renderer.IsExpired() && touchDown.Renderer.Get() == renderer) {
      record = &touchDown;
      break;
    }
  }
  if (record == nullptr) {
    // Records of destroyed renderers are cleared before a new one is added, so the list does not
    // grow with them. The pointer is taken after push_back, which may move the elements.
    std::erase_if(_touchDowns, [](const TouchDown& touchDown) { return touchDown.Renderer.IsExpired(); });
    _touchDowns.push_back({0.0f, 0, renderer});
    record = &_touchDowns.back();
  }

  const float now = engine::Time::GameTime();
  // With a count of 2, taps at 10.0, 10.2 and 10.4 give Combo 1, 2 and 3, so the second and third
  // fire. A tap at 10.8 comes 0.4 after the last, more than 0.3, and starts again at 1.
  if (renderer != nullptr && now - record->Time <= kDoubleClickDuration) {
    // Counted from the previous counted tap; the run is not reset when it
    // fires, so each further quick tap fires again.
    ++record->Combo;
    record->Time = now;
    // A completed run replaces the plain touch-down. If the handler has been unregistered in the
    // meantime, CallHandler returns false and the touch-down below runs after all.
    if (record->Combo >= _countClicksForDouble &&
        CallHandler(_doubleClickRegisterRenderListeners, index, renderer))
      return;
  } else {
    record->Combo = 1;
    record->Time = now;
  }
  RaycastTouchDown(_registerRenderListeners, point);
}

// Clicks only if the topmost click renderer at the finger's last stored position is the one it
// landed on. Sliding off, or something higher covering the target, gives no click.
bool InputManager::TouchUp(const Touch& touch) {
  const PressedTouch* pressed = FindPressed(touch.Id);
  engine::Renderer* target = pressed != nullptr ? pressed->target.Get() : nullptr;
  // Covers a finger that landed without a target, one emptied by ClearTouches and a target
  // destroyed while held.
  if (target == nullptr) return false;
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return false;
  const engine::Vector2 point = WorldPoint(*camera, touch.Position);
  // FindTarget tests only what could outrank the target, which matches the full search just for
  // the default tester. Another tester may have side effects or rules of its own, so it sees the
  // whole registry.
  const int index = typeid(*_collisionDetector) == typeid(InputCollisionDetector)
                        ? FindTarget(_registerClickRenderListeners, target, point)
                        : FindRenderer(_registerClickRenderListeners, point, false);
  if (index < 0) return false;
  engine::Renderer* renderer = RendererAt(_registerClickRenderListeners, index);
  if (renderer != target) return false;
  CallHandler(_registerClickRenderListeners, index, renderer);
  CLICKED.Invoke(renderer);
  return true;
}

// --- Fingers ---

InputManager::PressedTouch* InputManager::FindPressed(int id) {
  for (PressedTouch& pressed : _pressed) {
    if (pressed.touch.Id == id) return &pressed;
  }
  return nullptr;
}

InputManager::PressedTouch& InputManager::AddPressed(int id) {
  // Inserting before the first larger id keeps the list ascending: 1 goes between 0 and 2. The
  // returned reference lasts only until the next insertion or removal.
  auto at = std::find_if(_pressed.begin(), _pressed.end(),
                         [id](const PressedTouch& pressed) { return pressed.touch.Id > id; });
  at = _pressed.insert(at, PressedTouch{});
  at->touch.Id = id;
  return *at;
}

void InputManager::RemovePressed(int id) {
  std::erase_if(_pressed, [id](const PressedTouch& pressed) { return pressed.touch.Id == id; });
}

engine::EventInput* InputManager::Input() {
  // The input is cached weakly and fetched again once it is destroyed. The result is null while
  // there is no event system or no current module, and callers must allow for that.
  if (_input.Get() == nullptr) {
    if (engine::EventSystem* eventSystem = _eventSystem.Get()) {
      if (engine::BaseInputModule* module = eventSystem->CurrentInputModule()) _input = module->GetInput();
    }
  }
  return _input.Get();
}

bool InputManager::IsContainsTouches() {
  engine::EventInput* input = Input();
  return input != nullptr && input->TouchCount() > 0;
}

InputManager::TouchSequence InputManager::GetTouches() {
  return TouchSequence(Input());
}

bool InputManager::IsOverRenderer(const engine::Vector3& point) {
  return FindRenderer(_registerRenderListeners, Flat(point), false) >= 0 ||
         FindRenderer(_registerClickRenderListeners, Flat(point), false) >= 0;
}

bool InputManager::IsOverUI() const {
  engine::EventSystem* eventSystem = _eventSystem.Get();
  return eventSystem != nullptr && eventSystem->IsPointerOverGameObject();
}

void InputManager::ClearTouches() {
  for (PressedTouch& pressed : _pressed) {
    // The records stay, so a finger still held is not taken for a new one on the next frame and
    // does not touch down again.
    pressed.touch.Phase = engine::TouchPhase::Canceled;
    pressed.target.Reset();
  }
}

// --- Emulation ---

void InputManager::EmulateTouch(const engine::Vector3& point) {
  // Goes straight to the registry: neither IsActive nor the multi-tap count is consulted, and no
  // finger is recorded.
  RaycastTouchDown(_registerRenderListeners, Flat(point));
}

void InputManager::EmulateClick(const engine::Vector3& point) {
  // Set before the handler runs, so a handler that reads the override position sees the emulated
  // point. Without a main camera the handler still runs and the old position stays.
  if (const engine::Camera* camera = engine::Camera::Main())
    SetOverridePosition(camera->WorldToScreenPoint(point));
  RaycastTouchDown(_registerClickRenderListeners, Flat(point));
}

void InputManager::EmulateDoubleClick(const engine::Vector3& point) {
  if (const engine::Camera* camera = engine::Camera::Main())
    SetOverridePosition(camera->WorldToScreenPoint(point));
  RaycastTouchDown(_doubleClickRegisterRenderListeners, Flat(point));
}

// --- The frame ---

void InputManager::OnPostTick() {
  using engine::TouchPhase;
  // The back key works while windows are open and touches are locked.
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape) &&
      (_windowManager == nullptr || _windowManager->IsActiveBackButton()))
    BACK_BUTTON_CLICKED.Invoke();

  // While locked, _pressed is left as it is and not compared with the reported fingers.
  if (!IsActive() || engine::Camera::Main() == nullptr) return;

  // The fingers that were down last frame; those still reported leave the list.
  _keys.clear();
  for (const PressedTouch& pressed : _pressed) _keys.push_back(pressed.touch.Id);

  for (const Touch touch : GetTouches()) {
    auto key = std::find(_keys.begin(), _keys.end(), touch.Id);
    // Removed even for an ended touch, so that finger is not counted as lifted until the frame
    // after. _pressed keeps its last position before the end, and that is where TouchUp tests.
    if (key != _keys.end()) _keys.erase(key);
    // A lift is handled next frame, when the finger is no longer reported.
    if (touch.Phase == TouchPhase::Ended) continue;
    if (FindPressed(touch.Id) == nullptr) {
      const engine::Camera* camera = engine::Camera::Main();
      // Handlers of an earlier finger have run in this loop and may have removed the camera.
      // Lifted fingers are still in _pressed and get their turn on a later frame.
      if (camera == nullptr) return;
      const engine::Vector2 point = WorldPoint(*camera, touch.Position);
      // Every new finger sets its click target: what it landed on where the
      // event system sees one of its objects, else none.
      engine::Renderer* target = nullptr;
      engine::EventSystem* eventSystem = _eventSystem.Get();
      if (eventSystem != nullptr && eventSystem->IsPointerOverGameObject(touch.Id)) {
        const int index = FindRenderer(_registerClickRenderListeners, point, false);
        target = RendererAt(_registerClickRenderListeners, index);
      }
      // The record is complete before TouchDownAt runs handlers, so a ClearTouches called from one
      // covers this finger and drops its target. The reference is not used after that call.
      PressedTouch& pressed = AddPressed(touch.Id);
      pressed.touch = touch;
      pressed.target = target;
      TouchDownAt(point);
    }
    // Also overwrites a Canceled phase left by ClearTouches.
    if (PressedTouch* pressed = FindPressed(touch.Id)) pressed->touch = touch;
  }

  bool released = false;
  bool clicked = false;
  // What remains in _keys was down last frame and is no longer reported. Two fingers lifted
  // together, one of them clicking, raise no CLICKED(nullptr), because the flags cover the whole
  // frame.
  for (const int id : _keys) {
    const PressedTouch* pressed = FindPressed(id);
    if (pressed == nullptr) continue;
    released = true;
    // A canceled finger skips the click but still counts as released.
    if (pressed->touch.Phase != TouchPhase::Canceled) {
      // A copy, because click handlers run inside TouchUp and may change the record.
      const Touch touch = pressed->touch;
      if (TouchUp(touch)) clicked = true;
    }
    // Only after TouchUp, which reads the click target from this record.
    RemovePressed(id);
  }
  // A tap that hit nothing: listeners deselect.
  if (released && !clicked) CLICKED.Invoke(nullptr);
}

}  // namespace game
