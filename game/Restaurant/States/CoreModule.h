#pragma once
// The module host of a level: a state module that owns the level's modules,
// in insertion order. Each added module is appended, injected and
// initialised before the next one is made; the host disposes them in the
// same order.
//
//   AddModule<OrdersModule>();                                  // made and added
//   AddModule<DDAGamePlayModule>(levelInfo);                    // with constructor arguments
//   AddModule<InProgressModule, InProgressModuleView>(levelView);  // only when the view's object has one
//   DisposeModule<DontBurnSecondaryGoal>();                     // that class and subclasses, last first
//   DisposeLevelModules();
//
// Injected: Injector, GameView.
#include <memory>
#include <utility>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Module.h"
#include "Main/Core/ModuleHost.h"

namespace game {

class GameView;

class CoreModule : public Module<> {
 public:
  void Initialize() override {}
  void Dispose() override {}

  void AddModule(const std::shared_ptr<Module<>>& module) {
    _levelModules.SetInjector(_injector);
    _levelModules.Add(module);
  }
  template <class TModule, class... Args>
  requires std::is_base_of_v<Module<>, TModule> std::shared_ptr<TModule> AddModule(Args&&... args) {
    _levelModules.SetInjector(_injector);
    return _levelModules.Add<TModule>(std::forward<Args>(args)...);
  }
  template <class TModule, class TView>
  std::shared_ptr<TModule> AddModule(const engine::Component* moduleView) {
    _levelModules.SetInjector(_injector);
    return _levelModules.AddOnView<TModule, TView>(moduleView);
  }
  template <class TModule>
  void DisposeModule() {
    _levelModules.Dispose<TModule>();
  }
  void DisposeLevelModules() { _levelModules.DisposeAll(); }

  const std::vector<std::shared_ptr<Module<>>>& LevelModules() const { return _levelModules.Modules(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  Injector* _injector = nullptr;
  GameView* _gameView = nullptr;

 private:
  ModuleHost _levelModules;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CoreModule, "Game.Restaurant.CoreModule")
