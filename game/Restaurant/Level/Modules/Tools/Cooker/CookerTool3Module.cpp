/*
 * Runs a machine that fills several glasses in one batch. A tap loads the idle machine and at once
 * runs a tick; the ticks count its single model down, and the step that crosses zero shows the
 * glasses and adds the ingredient to their plates. Clearing a plate hides its glass, which is how
 * the next batch knows to refill it. The model's Duration tells running from idle, and is shared
 * with the timer view and the kitchen's slot list.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTool3Module.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/CookerModel.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"

namespace game {

CookerTool3Module::CookerTool3Module(Kitchen& kitchen, CookerTool3View* view)
    : KitchenToolModule(kitchen, view), _ingredient(view->Ingredient) {}

void CookerTool3Module::CollectInjectFields(Inject& inject) const {
  KitchenToolModule::CollectInjectFields(inject);
  inject.Fields(&CookerTool3Module::_gameManager, &CookerTool3Module::_inputManager, &CookerTool3Module::_timer,
                &CookerTool3Module::_shopManager, &CookerTool3Module::_audioManager,
                &CookerTool3Module::_uiLinkManager,
                &CookerTool3Module::_effectManager);
}

// Asked anew at each use, so a finished batch goes by the shop's amount at that moment and not by
// the one at Initialize.
int CookerTool3Module::Amount() const {
  return _hasShopRows ? _shopManager->GetAmount(_view->ToolType, _gameManager->Model().Info.Type) : 0;
}

void CookerTool3Module::Initialize() {
  GameModel& model = _gameManager->Model();
  const RestaurantType restaurant = model.Info.Type;
  // Both rows are needed: time and amount come from the machine's row, the price from the glasses'
  // row. If either is missing, all three count as 0.
  _hasShopRows = ToolShop::HasRow(*_shopManager, _view->ToolType, restaurant, *_view) &&
                 ToolShop::HasRow(*_shopManager, _view->GlassToolType, restaurant, *_view);
  // Glasses must start hidden, because a batch treats a visible one as already filled.
  for (engine::SpriteRenderer* glass : _view->SrGlasses)
    if (glass != nullptr) ToolObjects::SetActive(glass->GetGameObject(), false);
  model.PricesMap[_ingredient] = _hasShopRows ? _shopManager->GetPrice(_view->GlassToolType, restaurant) : 0;

  const float fried = _hasShopRows ? _shopManager->GetTime(_view->ToolType, restaurant) : 0.0f;
  // The burnt and fire times are 0, so the countdown is cooking time alone. The cooking factor is
  // left out here and applied at the tap.
  _model = std::make_shared<CookerModel>(fried, 0.0f, 0.0f, model);
  // Starting at 0 instead would make the first tick finish a batch that nobody started.
  _model->Duration = -1;  // idle
  _kitchen->Cookers = {_model};
  if (_view->Timer != nullptr) _view->Timer->SetModel(_model);

  const int amount = Amount();
  // All plates go off before the first ones come on: with 3 plates and an amount of 2, only plates
  // 0 and 1 show.
  for (engine::GameObject* plate : _view->Plates) ToolObjects::SetActive(plate, false);
  for (int i = 0; i < amount && i < static_cast<int>(_view->Plates.size()); ++i)
    ToolObjects::SetActive(_view->Plates[i], true);

  if (_view->SrMachine != nullptr)
    _inputManager->Register(_view->SrMachine, {this, &CookerTool3Module::OnMachineClicked});
  _timer->FIXED_TICK.Add({this, &CookerTool3Module::OnFIXED_TICK});
  _gameManager->SPOT_CLEAR.Add({this, &CookerTool3Module::OnSpotClear});

  if (_view->SrMachine != nullptr) {
    _uiLinkManager->Link(_view->ToolType, _view->SrMachine);
    _uiLinkManager->Link(UILinkKey::CookerTool3Machine, _view->SrMachine);
  }
  if (!_view->SrGlasses.empty()) _uiLinkManager->Link(_view->GlassToolType, _view->SrGlasses[0]);
}

void CookerTool3Module::OnMachineClicked(engine::Renderer* /*machine*/) {
  // Every tap pulses the machine; it makes no click and no vibration.
  if (_view->SrMachine != nullptr) LevelTweens::SelectItem(*_view->SrMachine, 1.0f);
  CookerModel& machine = *_model;
  // Refused while a batch is running or food is still inside, so a second tap cannot restart the
  // countdown.
  if (machine.Duration >= 0 || !machine.IsEmpty()) return;
  // Searched before AddFood, while the machine still counts as empty. Initialize leaves one model
  // in the list, so the index is 0.
  int slot = 0;
  for (size_t i = 0; i < _kitchen->Cookers.size(); ++i) {
    if (_kitchen->Cookers[i] && _kitchen->Cookers[i]->IsEmpty()) {
      slot = static_cast<int>(i);
      break;
    }
  }
  machine.AddFood(_ingredient);
  // The factor belongs here only; also scaling the time given to the model in Initialize would
  // apply it twice.
  machine.Duration *= static_cast<float>(_gameManager->Model().CookingFactor);
  machine.SetChanged();
  if (_effectManager != nullptr) _effectManager->FireInstantCookEffect(_view->Kitchen(), slot);
  // A batch of no time (instant cook) comes out within the tap.
  OnFIXED_TICK();
}

// Called by the timer and also directly by OnMachineClicked, so a new batch is one step ahead
// right after the tap. While the game is paused nothing moves, and the boiling sound is left as it
// was.
void CookerTool3Module::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  CookerModel& machine = *_model;
  const float scaled = engine::Time::FixedDeltaTime() * engine::Time::TimeScale();
  // True only on the step that crosses zero: 0.01 left with a step of 0.02 finishes the batch,
  // while an idle machine at -1 fails the first test. A duration of exactly 0 finishes on its
  // first step if time is advancing.
  if (machine.Duration >= 0 && machine.Duration - scaled < 0) {
    if (_view->SrMachine != nullptr) LevelTweens::Kill(*_view->SrMachine);
    const int amount = Amount();
    for (size_t i = 0; i < _view->SrGlasses.size(); ++i) {
      engine::SpriteRenderer* glass = _view->SrGlasses[i];
      if (glass == nullptr) continue;
      // Must be read before SetActive below, which would otherwise make every glass within the
      // amount look already shown.
      const bool wasShown = glass->GetGameObject()->ActiveSelf();
      const bool shown = static_cast<int>(i) < amount;
      ToolObjects::SetActive(glass->GetGameObject(), shown);
      // With 3 glasses and an amount of 3, if only glass 1 is still out, glasses 0 and 2 are shown
      // anew and only their plates get the ingredient.
      if (!shown || wasShown) continue;
      // A container still out from an earlier batch keeps its plate.
      LevelTweens::ShowGlass(*glass, _view->Scales[i]);
      if (i < _kitchen->Spots.size()) _kitchen->Spots[i]->Add(_ingredient);
    }
    machine.RemoveFood();
  }
  ShowRunState();
  // Also runs while idle, so Duration keeps sinking below -1; code may test its sign but not
  // compare it with -1.
  machine.Duration -= scaled;
  // IsReady holds the bell to the first step that ends below zero; the idle steps after it stay
  // silent.
  if (machine.Duration < 0 && !machine.IsReady) {
    machine.IsReady = true;
    _audioManager->PlaySound(SoundType::BellCookedPrepared);
  }
  AudioStrategy& audio = _gameManager->GetAudioStrategy();
  // Repeated on every step, not just when the machine starts or stops.
  if (machine.Duration > 0) {
    audio.PlayBoiling(_view->Kitchen());
  } else {
    audio.StopSoupBoiling(_view->Kitchen());
  }
  machine.SetChanged();
  // Kept for ShowRunState in the next step. Without a timer it stays false, so the GoInactives
  // objects remain on even during a batch.
  _timerShown = _view->Timer != nullptr && _view->Timer->GetGameObject()->ActiveSelf();
}

void CookerTool3Module::ShowRunState() {
  // The timer as this step found it drawn at the end of the last one: the
  // run objects follow it one step late.
  const bool running = _timerShown;
  bool missing = false;
  // Null entries are passed over and noted, so one gap does not stop the others from switching.
  for (engine::GameObject* object : _view->GoActives) {
    if (object == nullptr) {
      missing = true;
      continue;
    }
    ToolObjects::SetActive(object, running);
  }
  for (engine::GameObject* object : _view->GoInactives) {
    if (object == nullptr) {
      missing = true;
      continue;
    }
    ToolObjects::SetActive(object, !running);
  }
  // Said once: the scene lacks an object, the rest still switch.
  if (missing && !_warnedMissing) {
    _warnedMissing = true;
    Log::Warning(Channel::Restaurant, "Missing asset CookerTool3Module");
  }
}

// Hiding the glass is what frees the plate for refilling: the next finished batch finds ActiveSelf
// false and adds the ingredient again. Clears from other kitchens, or for plates without a glass,
// are ignored.
void CookerTool3Module::OnSpotClear(int index, KitchenType kitchen) {
  if (kitchen != _view->Kitchen() || index < 0 || index >= static_cast<int>(_view->SrGlasses.size())) return;
  // The next batch refills that plate.
  if (_view->SrGlasses[index] != nullptr) ToolObjects::SetActive(_view->SrGlasses[index]->GetGameObject(), false);
}

// Releases the three holders of the model in turn: timer, module and kitchen list. The price
// entered in PricesMap and the plates' visibility are left as they are.
void CookerTool3Module::Dispose() {
  _uiLinkManager->Unlink(UILinkKey::CookerTool3Machine);
  _uiLinkManager->Unlink(_view->ToolType);
  _uiLinkManager->Unlink(_view->GlassToolType);
  if (_view->SrMachine != nullptr) {
    LevelTweens::Kill(*_view->SrMachine);
    _inputManager->Unregister(_view->SrMachine);
  }
  if (_view->Timer != nullptr) _view->Timer->SetModel(nullptr);
  // OnFIXED_TICK uses _model without a null check, so no step may run after this point.
  _model.reset();
  _kitchen->Cookers.clear();
  for (engine::SpriteRenderer* glass : _view->SrGlasses) {
    if (glass == nullptr) continue;
    LevelTweens::Kill(*glass);
    ToolObjects::SetActive(glass->GetGameObject(), false);
  }
  _timer->FIXED_TICK.Remove({this, &CookerTool3Module::OnFIXED_TICK});
  _gameManager->SPOT_CLEAR.Remove({this, &CookerTool3Module::OnSpotClear});
}

}  // namespace game
