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
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"

namespace game {

class ModuleGameState : public GameState {
 public:
  void Initialize() override {}
  void Dispose() override {}
  using GameState::Initialize;

  void AddModule(std::shared_ptr<Module<>> module) {
    _levelModules.push_back(module);
    if (_injector != nullptr) _injector->Inject(module.get());
    module->Initialize();
  }
  template <class TModule, class... Args>
  requires std::is_base_of_v<Module<>, TModule> std::shared_ptr<TModule> AddModule(Args&&... args) {
    auto module = std::make_shared<TModule>(std::forward<Args>(args)...);
    AddModule(std::shared_ptr<Module<>>(module));
    return module;
  }
  // Builds a TModule on the TView found on the component's game object;
  // nothing when there is none.
  template <class TModule, class TView>
  std::shared_ptr<TModule> AddModule(const engine::Component* component) {
    if (component == nullptr || component->GetGameObject() == nullptr) return nullptr;
    TView* view = component->GetGameObject()->template GetComponent<TView>();
    if (view == nullptr) return nullptr;
    auto module = std::make_shared<TModule>(view);
    AddModule(std::shared_ptr<Module<>>(module));
    return module;
  }

  // Disposes every module in the order of addition, then empties the list.
  void DisposeLevelModules() {
    const auto modules = _levelModules;
    for (const auto& module : modules) module->Dispose();
    _levelModules.clear();
  }
  // Disposes and removes every TModule, from the last to the first.
  template <class TModule>
  void DisposeModule() {
    for (size_t i = _levelModules.size(); i-- > 0;) {
      if (i >= _levelModules.size()) continue;
      const std::shared_ptr<Module<>> module = _levelModules[i];
      if (dynamic_cast<TModule*>(module.get()) == nullptr) continue;
      module->Dispose();
      auto it = std::find(_levelModules.begin(), _levelModules.end(), module);
      if (it != _levelModules.end()) _levelModules.erase(it);
    }
  }

  const std::vector<std::shared_ptr<Module<>>>& LevelModules() const { return _levelModules; }

 protected:
  PD_INJECT(GameState, &ModuleGameState::_injector, &ModuleGameState::_context)

  // The scene's UI root (the installed component whose class is GameView),
  // for derived states; null while none is installed.
  engine::Component* GetGameView() const;

  Injector* _injector = nullptr;
  Context* _context = nullptr;

 private:
  std::vector<std::shared_ptr<Module<>>> _levelModules;
};

}  // namespace game
