#pragma once
// A game state that owns feature modules. It adds them (each is appended,
// injected and initialised) and disposes them itself in its own Dispose:
//
//   void LobbyState::Initialize() {
//     AddModule<LobbyMapModule, MapView>(GetGameView());  // only when the view is there
//     AddModule<LobbyQueueModule>(queueSettings);
//   }
//   void LobbyState::Dispose() { DisposeLevelModules(); }
#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Main/Core/Context.h"
#include "Main/Core/GameState.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Module.h"
#include "Main/Core/ModuleHost.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"

namespace game {

class ModuleGameState : public GameState {
 public:
  void Initialize() override {}
  void Dispose() override {}
  using GameState::Initialize;

  void AddModule(std::shared_ptr<Module<>> module) {
    _modules.SetInjector(_injector);
    _modules.Add(module);
  }
  template <class TModule, class... Args>
  requires std::is_base_of_v<Module<>, TModule> std::shared_ptr<TModule> AddModule(Args&&... args) {
    _modules.SetInjector(_injector);
    return _modules.Add<TModule>(std::forward<Args>(args)...);
  }
  // Builds a TModule on the TView found on the component's game object;
  // nothing when there is none.
  template <class TModule, class TView>
  std::shared_ptr<TModule> AddModule(const engine::Component* component) {
    _modules.SetInjector(_injector);
    return _modules.AddOnView<TModule, TView>(component);
  }

  // Disposes every module in the order of addition, then empties the list.
  void DisposeLevelModules() { _modules.DisposeAll(); }
  // Disposes and removes every TModule, from the last to the first.
  template <class TModule>
  void DisposeModule() {
    _modules.Dispose<TModule>();
  }

  const std::vector<std::shared_ptr<Module<>>>& LevelModules() const { return _modules.Modules(); }

 protected:
  PD_INJECT(GameState, &ModuleGameState::_injector, &ModuleGameState::_context)

  // The scene's UI root (the installed component whose class is GameView),
  // for derived states; null while none is installed.
  engine::Component* GetGameView() const;

  Injector* _injector = nullptr;
  Context* _context = nullptr;

 private:
  ModuleHost _modules;
};

}  // namespace game
