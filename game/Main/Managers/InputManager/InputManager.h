#pragma once
// The game's touch input on world objects (kitchen tools, plates, map
// points). Renderers register handlers in three registries:
//
//   _inputManager->Register(renderer, {this, &PlateView::OnTouchDown});        // the moment a finger lands
//   on it _inputManager->RegisterClick(renderer, {this, &MapPoint::OnClick});        // lifted over the
//   renderer it went down on _inputManager->RegisterDoubleClick(sprite, {this, &PlateView::OnDiscard});  //
//   tapped CountClicksForDouble times quickly
//
// and unregister them when they go (a renderer destroyed without that is
// never hit again). The topmost renderer under the finger wins: the highest
// sorting order, the first registered among equals. A renderer with a 2D
// collider is hit by the collider's shape when registered for clicks, and by
// its collider's bounds as they were at registration otherwise;
// ChangeBoundsForRenderer replaces that box (an empty box cannot be hit).
//
// Once a frame, on the timer's POST_TICK: the back key (Escape) released
// raises BACK_BUTTON_CLICKED unless the window service turned it off; then,
// while no touch lock is held and no window is open, new fingers run the
// touch-down and multi-tap handlers and raise TOUCHED_DOWN, lifted fingers
// run the click handler and raise CLICKED, and a lift that clicked nothing
// raises CLICKED(nullptr). A finger records its click target when it lands,
// and only where the UI event system sees one of its objects under it (a
// world object with a 2D collider under the world camera's raycaster, or a
// UI element); a finger that lands elsewhere records none.
//
// Touches come from the event system's input module, so the input recorder
// sees (and replays) what this service reads. Injected: Timer,
// IWindowInputState (the window service). Main thread only.
#include <memory>
#include <unordered_map>
#include <vector>

#include "Main/Managers/SettingManager/IMultiTapInput.h"
#include "Main/Core/Callback.h"
#include "Main/Core/Event.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/InputManager/BaseInputManager.h"
#include "Main/Managers/InputManager/IWindowInputState.h"
#include "Main/Managers/InputManager/InputCollisionDetector.h"
#include "Main/Managers/InputManager/Touch.h"
#include "Main/Managers/InputManager/TouchDown.h"
#include "engine/Events/EventInput.h"
#include "engine/Physics2D/Bounds.h"
#include "engine/Physics2D/Collider2D.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

class InputManager : public BaseInputManager, public IMultiTapInput, public virtual IDisposable {
 public:
  using RendererAction = Callback<engine::Renderer*>;

  // The touches of the event system's input, read one by one: the count is
  // read again before each touch.
  class TouchSequence {
   public:
    class Iterator {
     public:
      Iterator(engine::EventInput* input, int index) : _input(input), _index(index) {}
      Touch operator*() const;
      Iterator& operator++() {
        ++_index;
        return *this;
      }
      bool operator!=(const Iterator&) const { return _input != nullptr && _index < _input->TouchCount(); }

     private:
      engine::EventInput* _input;
      int _index;
    };
    explicit TouchSequence(engine::EventInput* input) : _input(input) {}
    Iterator begin() const { return {_input, 0}; }
    Iterator end() const { return {_input, 0}; }

   private:
    engine::EventInput* _input;
  };

  static constexpr float kDoubleClickDuration = 0.3f;

  Event<engine::Renderer*> CLICKED;
  Event<engine::Renderer*> TOUCHED_DOWN;
  Event<> BACK_BUTTON_CLICKED;

  InputManager();

  // No touch lock is held and no window is open.
  bool IsActive() const override;
  // Starts the per-frame work on POST_TICK.
  void Initialize();
  // Empties the three registries (stored bounds, colliders and fingers stay)
  // and stops the per-frame work. A second call does nothing more.
  void Dispose() override;

  // Registering a renderer that a registry holds already is a usage error
  // (std::invalid_argument); unregistering one it does not hold does nothing.
  // Unregistering drops the renderer's stored bounds (and, for clicks, its
  // collider) for every registry.
  void Register(engine::Renderer* renderer, RendererAction action);
  void Unregister(const engine::Renderer* renderer);
  void RegisterClick(engine::Renderer* renderer, RendererAction action);
  void UnregisterClick(const engine::Renderer* renderer);
  void RegisterDoubleClick(engine::SpriteRenderer* renderer, RendererAction action);
  void UnregisterDoubleClick(const engine::SpriteRenderer* renderer);
  // Replaces (or sets) the box the renderer is hit by.
  void ChangeBoundsForRenderer(engine::Renderer* renderer, const engine::Bounds& bounds);

  // Replaces the hit tester (null puts the default one back).
  void SetCollisionDetector(std::shared_ptr<InputCollisionDetector> detector);
  void SetMultiTouchEnabled(bool enabled);
  int CountClicksForDouble() const { return _countClicksForDouble; }
  void SetCountClicksForDouble(int count) override { _countClicksForDouble = count; }

  // The event system's input reports at least one touch.
  bool IsContainsTouches();
  TouchSequence GetTouches();
  // A world point hits a renderer of the touch-down or the click registry.
  bool IsOverRenderer(const engine::Vector3& point);
  // The UI event system has an object under the mouse pointer.
  bool IsOverUI() const;
  // Every held finger reads Canceled and forgets its click target, so lifting
  // it clicks nothing.
  void ClearTouches();

  // For the play bot and tutorials, at world points: the topmost touch-down
  // renderer gets its touch-down; the topmost click (or multi-tap) renderer
  // gets its click (or multi-tap) handler. Each raises TOUCHED_DOWN, never
  // CLICKED. The click emulations also set OverridePosition to the point's
  // screen position (IsOverridePosition is left alone).
  void EmulateTouch(const engine::Vector3& point);
  void EmulateClick(const engine::Vector3& point);
  void EmulateDoubleClick(const engine::Vector3& point);

  // The per-frame work (on POST_TICK after Initialize).
  void OnPostTick();

 protected:
  PD_INJECT(IInjectable, &InputManager::_timer, &InputManager::_windowManager)

  Timer* _timer = nullptr;
  IWindowInputState* _windowManager = nullptr;

 private:
  // What a renderer is hit by: the stored box and, after click
  // registration, its collider. The registries share it: the map holds it,
  // and each registry entry keeps a copy so that a pass over a registry reads
  // one array.
  struct Shape {
    engine::WeakRef<engine::Renderer> renderer;
    bool hasBounds = false;
    engine::Bounds bounds;
    bool hasCollider = false;
    engine::WeakRef<engine::Collider2D> collider;
  };
  struct RendererState {
    Shape shape;
    int registrations = 0;
  };
  struct Listener {
    const engine::Renderer* key;
    Shape shape;
    RendererAction action;
  };
  using Registry = std::vector<Listener>;
  struct PressedTouch {
    Touch touch;
    // The click target recorded when the finger landed (null: none).
    engine::WeakRef<engine::Renderer> target;
  };

  RendererState& StateOf(engine::Renderer* renderer);
  void Add(Registry& registry, engine::Renderer* renderer, RendererAction action, bool withCollider);
  void Remove(Registry& registry, const engine::Renderer* renderer, bool dropCollider);
  // Copies the renderer's shape into its registry entries; forgets a state
  // that nothing needs any more.
  void Sync(const engine::Renderer* key);
  void DropDestroyed();
  static int IndexOf(const Registry& registry, const engine::Renderer* renderer);

  static bool HitTest(InputCollisionDetector& detector, const Shape& shape, engine::Vector2 point,
                      bool isDoubleClick);
  // The same with the default tester, cheapest test first.
  static bool DefaultHitTest(const Shape& shape, engine::Vector2 point);
  // The topmost hit renderer's index in the registry, or -1.
  int FindRenderer(const Registry& registry, engine::Vector2 point, bool isDoubleClick);
  // With the default tester: the target's index when it is the topmost hit
  // renderer at the point, else -1 (only renderers that outrank it are tested).
  static int FindTarget(const Registry& registry, const engine::Renderer* target, engine::Vector2 point);
  bool RaycastTouchDown(Registry& registry, engine::Vector2 point);
  void TouchDownAt(engine::Vector2 point);
  bool TouchUp(const Touch& touch);
  // Calls the handler of the registry's entry, found again by its renderer.
  static bool CallHandler(const Registry& registry, int index, engine::Renderer* renderer);
  static engine::Renderer* RendererAt(const Registry& registry, int index);

  PressedTouch* FindPressed(int id);
  PressedTouch& AddPressed(int id);
  void RemovePressed(int id);
  engine::EventInput* Input();

  Registry _registerRenderListeners;
  Registry _registerClickRenderListeners;
  Registry _doubleClickRegisterRenderListeners;
  std::unordered_map<const engine::Renderer*, RendererState> _renderers;
  // Fingers that are down (or were last frame), by ascending id.
  std::vector<PressedTouch> _pressed;
  std::vector<TouchDown> _touchDowns;
  std::vector<int> _keys;
  std::shared_ptr<InputCollisionDetector> _collisionDetector;
  int _countClicksForDouble = 2;
  engine::WeakRef<engine::EventInput> _input;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::InputManager, "Game.Managers.InputManager")
