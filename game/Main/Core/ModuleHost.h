#pragma once
// An ordered list of feature modules, the work shared by the game states that
// own modules (ModuleGameState) and by the level's module host: each module
// is appended, injected and initialised before the next one is made, and
// disposed in the order of addition.
//
//   ModuleHost host;
//   host.SetInjector(injector);
//   host.Add<LobbyQueueModule>(settings);               // made, appended, injected, initialised
//   host.AddOnView<LobbyMapModule, MapView>(component);  // only when the object carries a MapView
//   host.DisposeAll();
#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Main/Core/Injector.h"
#include "Main/Core/Module.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"

namespace game {

class ModuleHost {
 public:
  // Fills each new module's service fields; none: modules are not injected.
  void SetInjector(Injector* injector) { _injector = injector; }

  void Add(const std::shared_ptr<Module<>>& module) {
    _modules.push_back(module);
    if (_injector != nullptr) _injector->Inject(module.get());
    module->Initialize();
  }
  template <class TModule, class... Args>
  requires std::is_base_of_v<Module<>, TModule> std::shared_ptr<TModule> Add(Args&&... args) {
    auto module = std::make_shared<TModule>(std::forward<Args>(args)...);
    Add(std::shared_ptr<Module<>>(module));
    return module;
  }
  // A TModule on the TView of the component's game object; nothing when
  // the object carries none.
  template <class TModule, class TView>
  std::shared_ptr<TModule> AddOnView(const engine::Component* component) {
    if (component == nullptr || component->GetGameObject() == nullptr) return nullptr;
    TView* view = component->GetGameObject()->template GetComponent<TView>();
    if (view == nullptr) return nullptr;
    return Add<TModule>(view);
  }

  // Disposes every module in the order of addition, then empties the list.
  void DisposeAll() {
    const auto modules = _modules;
    for (const auto& module : modules) module->Dispose();
    _modules.clear();
  }
  // Disposes and removes every TModule (and subclass), from the last to the first.
  template <class TModule>
  void Dispose() {
    for (size_t i = _modules.size(); i-- > 0;) {
      if (i >= _modules.size()) continue;
      const std::shared_ptr<Module<>> module = _modules[i];
      if (dynamic_cast<TModule*>(module.get()) == nullptr) continue;
      module->Dispose();
      auto it = std::find(_modules.begin(), _modules.end(), module);
      if (it != _modules.end()) _modules.erase(it);
    }
  }

  const std::vector<std::shared_ptr<Module<>>>& Modules() const { return _modules; }

 private:
  Injector* _injector = nullptr;
  std::vector<std::shared_ptr<Module<>>> _modules;
};

}  // namespace game
