#pragma once
// The engine's scripted fingers on a test's loop, read by a touch service made
// once the scene's event system is there:
//
//   fingers.Attach(loop, *context);   // in SetUp, after the scene is loaded
//   fingers.script->Press(1, {5, 5});
//   fingers.Detach();                 // in TearDown
#include <memory>

#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Runtime/Loop.h"

namespace game::test {

struct ScriptedFingers {
  void Attach(engine::Loop& loop, Context& context) {
    engine::Input::Reset();
    engine::Input::Attach(loop);
    script = &engine::Input::UseScripted();
    context.UninstallByType<InputManager>();
    touches = std::make_shared<InputManager>();
    context.Install(touches);
    context.Get<Injector>()->Inject(touches.get());
    touches->Initialize();
  }
  void Detach() {
    engine::Input::Detach();
    engine::Input::Reset();
  }

  engine::ScriptedInputSource* script = nullptr;
  std::shared_ptr<InputManager> touches;
};

}  // namespace game::test
