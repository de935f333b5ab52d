#pragma once
// The play bot's hands: scene objects named by their path of object names
// ("CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton") are tapped the way
// a finger would tap them, never by calling a handler.
//
// - The first part names a root, found by the engine's global find by name
//   (an active scene object of that name anywhere); every further part names a
//   direct child, the first in child order with exactly that name. Parts are
//   split at every "/" and empty parts stay (a doubled "/" matches only a child
//   with an empty name).
// - The end object: a sprite renderer or a 2D collider makes it a game-world
//   object, tapped through the InputManager of the "Controller"'s context
//   (EmulateClick / EmulateTouch / EmulateDoubleClick at its position);
//   otherwise a UI rectangle is pressed at its centre through the current
//   event system's OverrideInputModule (ClickAt), so a dimmer or a window
//   above it takes the press and a locked (disabled) event system takes none;
//   anything else logs "Cant click on " + its name and is not tapped.
// - A waiting tap (ClickOnPath, a routine) waits a frame for each missing
//   object, with one forced tick per waited frame; an object of the path that
//   goes away while it waits starts the walk again from the root. The end
//   object is then waited for until it shows, as a finger waits for a button:
//   active in the hierarchy (a window hidden under another comes back) and,
//   for a UI rectangle, not shrunk to nothing (a slot still at scale 0 before
//   its pop-in). Pressed earlier, the press would miss it. An
//   immediate tap (ImmediateClickOnPath) resolves the path at once and fails
//   the run, logging the unresolved rest of the path as an error.
// - Every wait gives up at the limit of BotWait (120 s of level clock or
//   20,000 frames) and fails the run naming the wait and the path.
//
//   BotPathInput input(clock);
//   co_yield input.ClickOnPath("CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton", InputType::Touch);
//   input.ImmediateClickOnPath("Level/Table/Salad", InputType::Touch);
//
// Failures go through BotClock::Fail (a BotError is thrown). Drags wait
// without forced ticks. Routines capture this object: it outlives them.
// Main thread only.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "Restaurant/Bot/InputType.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Runtime/Routine.h"
#include "engine/Scene/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BotClock;
class BotWait;
class InputManager;
class OverrideInputModule;

class BotPathInput {
 public:
  using InputType = UnitTests::InputType;
  // Where game-world taps go; by default the InputManager of the context of
  // the GameStartBehaviour on "Controller".
  using InputManagerSource = std::function<InputManager*()>;

  explicit BotPathInput(BotClock& clock);
  // The taps are virtual, so a test of the bot's decisions can record them instead.
  virtual ~BotPathInput() = default;

  // The parts of a path in order, empty ones kept.
  static std::deque<std::string> SplitPath(const std::string& path);

  // Waiting tap (routine).
  virtual engine::Routine ClickOnPath(std::string path, InputType inputType);
  // Immediate tap; fails the run when the path does not resolve now.
  virtual void ImmediateClickOnPath(const std::string& path, InputType type);
  // Routine: waits until an active scene object of that name exists.
  engine::Routine FindRootObject(std::string name);
  // Routine: walks the rest of a path below `parent`, then taps its end.
  engine::Routine ProcessPath(std::deque<std::string> paths, engine::GameObject* parent, InputType inputType);
  void ImmediateProcessPath(std::deque<std::string> paths, engine::GameObject* parent, InputType type);
  // Taps one resolved object (see above).
  void ProcessClick(engine::GameObject* target, InputType inputType);
  // Game-world tap at a world point.
  void ClickOnSprite(const engine::Vector3& point, InputType inputType);
  // UI press at a screen point (pixels from the bottom left).
  void ClickOnButton(const engine::Vector3& point);

  // Drags: the end of the path is dragged one step by `endPoint` (screen
  // pixels) with `dragTarget` as the dragged object; a sprite is tapped.
  engine::Routine DragOnPath(std::string path, engine::Vector3 endPoint, engine::GameObject* dragTarget);
  engine::Routine ProcessDragPath(std::deque<std::string> paths, engine::GameObject* parent,
                                  engine::Vector3 endPoint, engine::GameObject* dragTarget);
  void ProcessDrag(engine::GameObject* target, const engine::Vector3& endPoint,
                   engine::GameObject* dragTarget);
  void DragOnElement(const engine::Vector3& point, const engine::Vector3& endPoint,
                     engine::GameObject* dragTarget);
  void EndDrag(const engine::Vector3& point, const engine::Vector3& endPoint, engine::GameObject* dragTarget);

  // Every object of the path exists now.
  virtual bool IsPathExists(const std::string& path) const;
  // The object the parts name below `parent` now (children by exact name, the
  // first of each), or null.
  static engine::GameObject* FindPath(engine::GameObject* parent, const std::deque<std::string>& parts);

  void SetInputManagerSource(InputManagerSource source) { _inputManagerSource = std::move(source); }

 private:
  // Walks `parts` from the root `rootName` (or from `start` when given),
  // waiting a frame per missing object (a forced tick first when `tick`);
  // the end object is left in `reached`.
  engine::Routine Walk(std::string rootName, engine::WeakRef<engine::GameObject> start,
                       std::deque<std::string> parts, bool tick, BotWait& wait,
                       engine::WeakRef<engine::GameObject>& reached);
  void WaitFrame(bool tick, BotWait& wait);
  // Waits while the reached UI rectangle covers no screen; `reached` is
  // cleared when the object goes away meanwhile.
  engine::Routine WaitUntilShown(engine::WeakRef<engine::GameObject>& reached, bool tick, BotWait& wait);
  static bool IsShown(const engine::GameObject& target);
  // The engine's find by name, remembering the object found: the taps of a
  // level name the same few roots thousands of times, and a search by name
  // walks every loaded scene. A path's root is the only active object of its
  // name, so a remembered one is used while it lives, stays active and keeps
  // its name.
  engine::GameObject* FindRoot(const std::string& name) const;
  static engine::GameObject* FindChild(const engine::GameObject* parent, const std::string& name);
  // The current event system's input module; null while input is locked.
  static OverrideInputModule* CurrentModule();
  static bool UiCentre(const engine::GameObject& target, engine::Vector3& point);
  InputManager* ControllerInputManager() const;

  BotClock& _clock;
  InputManagerSource _inputManagerSource;
  mutable std::map<std::string, engine::WeakRef<engine::GameObject>> _roots;
};

}  // namespace game
