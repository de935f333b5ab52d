#pragma once
// The batch cooker: a tap on the idle machine starts a batch; while it runs
// the machine boils and shows its timer; when the time is up every
// container up to the shop amount that is not out already comes out (it
// shakes in) and puts the product on the plate of its index, whatever that
// plate holds, and the ready bell rings. A container stays out until its
// plate is served or thrown away. The machine is one cooking slot of the
// station (Kitchen::Cookers), so boosters and the play bot see it like a
// pan; its product cannot burn. The countdown follows the time scale.
//
// Injected: GameManager, InputManager, Timer, ShopManager, AudioManager,
// UILinkManager. Main thread only.
#include <memory>

#include "Main/Config/Ingredient.h"
#include "Main/Core/Inject.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool3View.h"
#include "Restaurant/Level/Modules/Tools/KitchenToolModule.h"

namespace engine {
class Renderer;
}

namespace game {

class AudioManager;
class EffectManager;
class CookerModel;
class GameManager;
class InputManager;
class ShopManager;
class Timer;
class UILinkManager;

class CookerTool3Module : public KitchenToolModule<CookerTool3View> {
 public:
  CookerTool3Module(Kitchen& kitchen, CookerTool3View* view);

  void Initialize() override;
  void Dispose() override;

  void OnMachineClicked(engine::Renderer* machine);
  void OnFIXED_TICK();
  void OnSpotClear(int index, KitchenType kitchen);

  CookerModel* Machine() const { return _model.get(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  Timer* _timer = nullptr;
  ShopManager* _shopManager = nullptr;
  AudioManager* _audioManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  EffectManager* _effectManager = nullptr;

 private:
  // The containers a batch sets out; none without the shop rows.
  int Amount() const;
  // The run objects follow the timer as the last step left it.
  void ShowRunState();

  Ingredient _ingredient;
  std::shared_ptr<CookerModel> _model;
  bool _hasShopRows = false;
  bool _warnedMissing = false;
  bool _timerShown = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CookerTool3Module, "Game.Modules.Tools.CookerTool3Module")
