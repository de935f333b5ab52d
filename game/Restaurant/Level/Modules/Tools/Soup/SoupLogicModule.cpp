/*
 * Boils soup in one pot and serves it from bowls straight to orders. A tap on the machine, or the
 * tick itself when the view is automatic, loads the pot's Duration; the fixed tick runs it down
 * and fills the bowls, and a tap on a bowl hands it over if an order wants the soup. A bowl's
 * active flag is the record of whether it is full. _isClicked links the two ends: starting the
 * machine sets it, tapping a bowl clears it, and an automatic pot starts only while it is clear.
 */
#include "Restaurant/Level/Modules/Tools/Soup/SoupLogicModule.h"

#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"

namespace game {

SoupLogicModule::SoupLogicModule(Kitchen& kitchen, SoupLogicView* view) : DrinkToolModule(kitchen, view) {}

void SoupLogicModule::Initialize() {
  ReadShop();
  _drinkMakerModel = std::make_shared<DrinkMakerModel>(MakeTime(), _ingredient);
  // A negative Duration means the pot is idle; without this, OnMachineClicked would take a new pot
  // for one already boiling.
  _drinkMakerModel->Duration = -1;
  // Replaces the whole list, so the soup pot is the station's only drink maker.
  _kitchen->DrinkMakers = {_drinkMakerModel};
  if (_view->DrinkMaker != nullptr) _view->DrinkMaker->SetModel(_drinkMakerModel);
  if (_view->DrinkMakerGlass != nullptr) _view->DrinkMakerGlass->SetModel(_drinkMakerModel);
  _gameManager->AUTO_COMPLETE_DISH.Add({this, &SoupLogicModule::OnAutoCompleteDish});

  _count = Amount(_view->SrGlasses.size());
  // All plates are hidden first, then those up to the shop amount are shown, so plates beyond it
  // stay out of sight.
  for (engine::GameObject* plate : _view->Plates) ToolObjects::SetActive(plate, false);
  for (int i = 0; i < _count; ++i) {
    if (i < static_cast<int>(_view->Plates.size())) ToolObjects::SetActive(_view->Plates[i], true);
    _inputManager->Register(_view->SrGlasses[i], {this, &SoupLogicModule::OnItemClicked});
  }
  // Bowls start empty, that is inactive, until the first batch completes.
  for (engine::SpriteRenderer* bowl : _view->SrGlasses) ToolObjects::SetActive(bowl->GetGameObject(), false);
  // An automatic machine takes no taps; the tick starts it instead.
  if (!_view->IsAutomatic && _view->SrMachine != nullptr)
    _inputManager->Register(_view->SrMachine, {this, &SoupLogicModule::OnMachineClicked});
  _timer->FIXED_TICK.Add({this, &SoupLogicModule::OnFIXED_TICK});
  if (_view->SrMachine != nullptr) _uiLinkManager->Link(_view->ToolType, _view->SrMachine);
  if (!_view->SrGlasses.empty()) _uiLinkManager->Link(_view->GlassToolType, _view->SrGlasses[0]);
}

void SoupLogicModule::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  DrinkMakerModel& pot = *_drinkMakerModel;
  // The countdown follows the time scale: a fixed step of 0.02 at a TimeScale of 2 takes 0.04 off
  // Duration.
  const float step = engine::Time::FixedDeltaTime() * engine::Time::TimeScale();
  if (Completes(pot, step)) {
    if (_view->DrinkMaker != nullptr) LevelTweens::Kill(*_view->DrinkMaker);
    const int count = Amount(_view->SrGlasses.size());
    for (size_t i = 0; i < _view->SrGlasses.size(); ++i) {
      engine::GameObject* bowl = _view->SrGlasses[i]->GetGameObject();
      // Read before SetActive, so that only newly filled bowls play their entrance. With 3 bowls
      // and only bowl 0 still full, bowls 1 and 2 animate and bowl 0 stays still.
      const bool wasShown = bowl->ActiveSelf();
      const bool shown = static_cast<int>(i) < count;
      ToolObjects::SetActive(bowl, shown);
      if (shown && !wasShown) LevelTweens::ShowGlass(*_view->SrGlasses[i], _view->Scales[i]);
    }
    // The batch is done: the bell rings as at the drink machines.
    pot.IsReady = true;
    _audioManager->PlaySound(SoundType::BellCookedPrepared);
  }
  pot.Duration -= step;
  AudioStrategy& audio = _gameManager->GetAudioStrategy();
  // Checked on each unpaused step, so the boiling sound stops on the step that brings Duration to
  // zero or below.
  if (pot.Duration > 0)
    audio.PlayBoiling(_view->Kitchen());
  else
    audio.StopSoupBoiling(_view->Kitchen());
  if (_view->IsAutomatic && !_isClicked) {
    size_t full = 0;
    for (engine::SpriteRenderer* bowl : _view->SrGlasses) full += bowl->GetGameObject()->ActiveSelf() ? 1 : 0;
    // Asks for room for at least one more bowl: of 3 bowls, 2 full gives 3 <= 3 and starts the
    // pot, 3 full gives 4 <= 3 and does not.
    if (full + 1 <= _view->SrGlasses.size()) {
      OnMachineClicked(_view->SrMachine);
      if (_view->DrinkMaker != nullptr) LevelTweens::MakeDrink(*_view->DrinkMaker, pot.MaxDuration);
    }
  }
  pot.SetChanged();
}

// Also called by the tick for automatic pots, where machine may be null. The flag and the pulse
// come before the running check, so a tap on a boiling pot still pulses but does not restart it.
void SoupLogicModule::OnMachineClicked(engine::Renderer* machine) {
  _isClicked = true;
  if (machine != nullptr) LevelTweens::SelectItem(*machine, 1);
  DrinkMakerModel& pot = *_drinkMakerModel;
  if (pot.Duration >= 0) return;
  // The factor is read at each start, so a change applies from the next batch: a MaxDuration of 10
  // at a factor of 0.5 boils for 5.
  pot.Duration = pot.MaxDuration * static_cast<float>(_gameManager->Model().CookingFactor);
  pot.IsReady = false;
  pot.SetChanged();
  if (_view->DrinkMaker == nullptr) return;
  if (_view->AnimateByWidth)
    LevelTweens::MakeSoup(*_view->DrinkMaker, pot.MaxDuration);
  else
    LevelTweens::MakeDrink(*_view->DrinkMaker, pot.MaxDuration);
}

void SoupLogicModule::OnItemClicked(engine::Renderer* juice) {
  const int index = ToolObjects::IndexOf(_view->SrGlasses, juice);
  if (index < 0) return;
  engine::SpriteRenderer* bowl = _view->SrGlasses[index];
  // Scales runs parallel to SrGlasses and needs an entry for each bowl; it gives the pulse the
  // bowl's own size.
  LevelTweens::SelectItem(*bowl, _view->Scales[index]);
  int orderIndex = 0;
  int dishIndex = 0;
  const std::array<Ingredient, 1> soup = {_ingredient};
  // Fills orderIndex and dishIndex for FinishOrder. If no order takes the soup, the bowl stays
  // full and only the pulse is seen.
  if (_gameManager->CheckOnFinishOrder(orderIndex, dishIndex, soup)) {
    GiveDish();
    _gameManager->FinishOrder(orderIndex, dishIndex);
    _gameManager->FireCollectIngredient(_ingredient, index);
    // Ends the pulse started above before the bowl is hidden.
    LevelTweens::Kill(*bowl);
    ToolObjects::SetActive(bowl->GetGameObject(), false);
    VibrationManager::Vibrate(VibrationType::Pop);
  }
  // Cleared on a tap of any known bowl, served or not, which lets an automatic pot start again
  // once a bowl is empty.
  _isClicked = false;
}

// Serves through the normal tap path with the first visible bowl of this station, and tries only
// that one.
void SoupLogicModule::OnAutoCompleteDish(KitchenType kitchenType, int /*index*/) {
  if (kitchenType != _view->Kitchen()) return;
  for (engine::SpriteRenderer* bowl : _view->SrGlasses) {
    if (bowl->GetGameObject()->ActiveInHierarchy()) {
      OnItemClicked(bowl);
      return;
    }
  }
}

void SoupLogicModule::Dispose() {
  _uiLinkManager->Unlink(_view->ToolType);
  _uiLinkManager->Unlink(_view->GlassToolType);
  if (_view->DrinkMaker != nullptr) {
    _view->DrinkMaker->SetModel(nullptr);
    LevelTweens::Kill(*_view->DrinkMaker);
  }
  if (_view->DrinkMakerGlass != nullptr) _view->DrinkMakerGlass->SetModel(nullptr);
  if (_view->SrMachine != nullptr) LevelTweens::Kill(*_view->SrMachine);
  _kitchen->DrinkMakers.clear();
  _gameManager->AUTO_COMPLETE_DISH.Remove({this, &SoupLogicModule::OnAutoCompleteDish});
  // Mirrors the condition in Initialize, since an automatic machine was never registered.
  if (!_view->IsAutomatic && _view->SrMachine != nullptr) _inputManager->Unregister(_view->SrMachine);
  for (engine::SpriteRenderer* bowl : _view->SrGlasses) {
    LevelTweens::Kill(*bowl);
    _inputManager->Unregister(bowl);
    ToolObjects::SetActive(bowl->GetGameObject(), false);
  }
  _timer->FIXED_TICK.Remove({this, &SoupLogicModule::OnFIXED_TICK});
  // Dropped last, after the tick and the other handlers that dereference it are gone.
  _drinkMakerModel.reset();
}

}  // namespace game
