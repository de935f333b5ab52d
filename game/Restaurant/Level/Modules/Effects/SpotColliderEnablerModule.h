#pragma once
// A plate can be tapped only while it holds something: at the start every
// listed plate renderer gets an empty tap area, and each change of a plate
// gives its renderer the box of its collider when it has a top ingredient,
// the empty area otherwise. Stations without plates are skipped. Above time
// scale 1 the module does nothing at all. Added after the tool modules,
// which make the plates.
//
// Injected: GameManager, InputManager.
#include <map>
#include <memory>
#include <vector>

#include "Main/Config/KitchenType.h"
#include "Main/Core/IObserver.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Restaurant/Level/Modules/Effects/SpotColliderEnablerModuleView.h"
#include "engine/Physics2D/Bounds.h"

namespace game {

class GameManager;
class InputManager;
class SpotModel;

class SpotColliderEnablerModule : public Module<SpotColliderEnablerModuleView>, public IObserver {
 public:
  explicit SpotColliderEnablerModule(SpotColliderEnablerModuleView* view);

  void Initialize() override;
  void Dispose() override;
  void OnObjectChanged(Observable* observable) override;

 protected:
  PD_INJECT(Module<SpotColliderEnablerModuleView>, &SpotColliderEnablerModule::_gameManager,
            &SpotColliderEnablerModule::_inputManager)

 private:
  const engine::Bounds kZeroBounds;
  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  // The watched plates of each station, in the station's order. Held shared:
  // the plate modules let go of their plates before this module ends.
  std::map<KitchenType, std::vector<std::shared_ptr<SpotModel>>> _spotMap;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SpotColliderEnablerModule, "Game.Restaurant.SpotColliderEnablerModule")
