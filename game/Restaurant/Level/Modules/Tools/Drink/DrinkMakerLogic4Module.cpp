/*
 * Runs one machine that fills several glasses, with a model for the machine and one for each
 * glass. The fixed tick counts all of them down, but the machine's completion is what marks the
 * glasses ready. A tap on the machine serves the first ready glass, restarts the machine if it had
 * run out, and sets the glass's countdown to the machine's. The kitchen's list shares these
 * models, glasses first, and OnAutoCompleteDish checks its index against that order before it acts
 * as a tap.
 */
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic4Module.h"

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerWithTimerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView4.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"

namespace game {

DrinkMakerLogic4Module::DrinkMakerLogic4Module(Kitchen& kitchen, DrinkMakerLogic4View* view)
    : DrinkToolModule(kitchen, view) {}

void DrinkMakerLogic4Module::Initialize() {
  ReadShop();
  _count = Amount(_view->Glasses.size());
  for (size_t i = 0; i < _view->Glasses.size(); ++i)
    ToolObjects::SetActive(_view->Glasses[i]->GetGameObject(), static_cast<int>(i) < _count);
  _gameManager->PAUSED.Add({this, &DrinkMakerLogic4Module::OnPaused});

  _drinkMakerModel = std::make_shared<DrinkMakerModel>(MakeTime(), _ingredient);
  _drinkMakerModel->Duration = FreshDuration();
  if (_view->DrinkMaker != nullptr) _view->DrinkMaker->SetModel(_drinkMakerModel);
  _glasses.clear();
  for (int i = 0; i < _count; ++i) {
    auto glass = std::make_shared<DrinkMakerModel>(MakeTime(), _ingredient);
    glass->Duration = FreshDuration();
    _glasses.push_back(glass);
  }
  if (_view->DrinkMaker != nullptr && _view->DrinkMaker->SrFillStage != nullptr)
    _inputManager->Register(_view->DrinkMaker->SrFillStage, {this, &DrinkMakerLogic4Module::OnJuiceClicked});
  _kitchen->DrinkMakers = _glasses;
  // The machine goes last so that glass i keeps index i; with 3 glasses it sits at index 3.
  _kitchen->DrinkMakers.push_back(_drinkMakerModel);
  _gameManager->AUTO_COMPLETE_DISH.Add({this, &DrinkMakerLogic4Module::OnAutoCompleteDish});
  _timer->FIXED_TICK.Add({this, &DrinkMakerLogic4Module::OnFIXED_TICK});
  _gameManager->START_BAR_ENDED.Add({this, &DrinkMakerLogic4Module::OnStartBarEnded});
  if (!_view->Glasses.empty()) _uiLinkManager->Link(_view->GlassToolType, _view->Glasses[0]->SrFillStage);
}

void DrinkMakerLogic4Module::OnStartBarEnded() {
  _gameManager->START_BAR_ENDED.Remove({this, &DrinkMakerLogic4Module::OnStartBarEnded});
  // The glass views follow the machine's model, while the entries in _glasses keep each glass's
  // own countdown and ready flag for serving.
  for (int i = 0; i < _count; ++i) _view->Glasses[i]->SetModel(_drinkMakerModel);
  if (_count > 0 && _view->DrinkMaker != nullptr)
    LevelTweens::MakeDrink(*_view->DrinkMaker, _drinkMakerModel->MaxDuration);
}

void DrinkMakerLogic4Module::OnPaused(bool isPaused) {
  if (isPaused) return;
  _gameManager->GetAudioStrategy().DrinkMakerPlay();
  _gameManager->PAUSED.Remove({this, &DrinkMakerLogic4Module::OnPaused});
}

void DrinkMakerLogic4Module::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  const float step = engine::Time::FixedDeltaTime();
  DrinkMakerModel& machine = *_drinkMakerModel;
  if (Completes(machine, step) && _view->DrinkMaker != nullptr) LevelTweens::Kill(*_view->DrinkMaker);
  machine.Duration -= step;
  for (const auto& glass : _glasses) glass->Duration -= step;
  // The machine's IsReady makes this block run once per fill, although Duration stays negative
  // until a serve restarts it. Glasses left unserved from the last fill are simply marked ready
  // again.
  if (machine.Duration < 0 && !machine.IsReady) {
    for (int i = 0; i < _count; ++i) ToolObjects::SetActive(_view->Glasses[i]->GetGameObject(), true);
    _audioManager->PlaySound(SoundType::BellCookedPrepared);
    for (const auto& glass : _glasses) glass->IsReady = true;
    machine.IsReady = true;
  }
  machine.SetChanged();
  for (const auto& glass : _glasses) glass->SetChanged();
}

// The renderer is ignored and the glass is chosen below, which is why OnAutoCompleteDish can pass
// nullptr.
void DrinkMakerLogic4Module::OnJuiceClicked(engine::Renderer* /*machine*/) {
  // Only the glasses are served; the machine's own entry after them never is.
  int index = -1;
  for (int i = 0; i < _count && index < 0; ++i)
    if (_glasses[i]->IsReady) index = i;
  if (index < 0 || _glasses[index]->Duration > 0) return;
  GlassView4& glass = *_view->Glasses[index];
  int orderIndex = 0;
  int dishIndex = 0;
  if (!FindOrder(*glass.SrFillStage, glass.Scale(), orderIndex, dishIndex)) return;
  DrinkMakerModel& machine = *_drinkMakerModel;
  // This has to come before the glass copies the machine's Duration, or the glass would take over
  // a countdown that has already run out.
  if (machine.Duration <= 0) {
    machine.Duration = FreshDuration();
    machine.IsReady = false;
    if (_view->DrinkMaker != nullptr) LevelTweens::MakeDrink(*_view->DrinkMaker, machine.MaxDuration);
    machine.SetChanged();
  }
  DrinkMakerModel& served = *_glasses[index];
  served.IsReady = false;
  // Keeps the glass in step with the machine. If the first serve restarts the machine at 4, that
  // glass gets 4; a second serve when the machine is at 2.5 leaves it running and gives its glass
  // 2.5, so both run out together.
  served.Duration = machine.Duration;
  served.SetChanged();
  _gameManager->GetAudioStrategy().DrinkMakerPlay();
  GiveDish();
  _gameManager->FinishOrder(orderIndex, dishIndex);
  _gameManager->FireCollectIngredient(_ingredient, index);
  ToolObjects::SetActive(glass.GetGameObject(), false);
}

void DrinkMakerLogic4Module::OnAutoCompleteDish(KitchenType kitchenType, int index) {
  if (kitchenType != _view->Kitchen()) return;
  if (index == -1) {
    OnJuiceClicked(nullptr);
    return;
  }
  // The index only decides whether to serve, not which glass: if glasses 0 and 2 are ready, index
  // 2 passes the check and glass 0 is served. The machine's own entry is a valid index too.
  if (index < 0 || index >= static_cast<int>(_kitchen->DrinkMakers.size())) return;
  const DrinkMakerModel& entry = *_kitchen->DrinkMakers[index];
  if (entry.Duration <= 0 && entry.IsReady) OnJuiceClicked(nullptr);
}

void DrinkMakerLogic4Module::Dispose() {
  _uiLinkManager->Unlink(_view->GlassToolType);
  _gameManager->PAUSED.Remove({this, &DrinkMakerLogic4Module::OnPaused});
  _gameManager->START_BAR_ENDED.Remove({this, &DrinkMakerLogic4Module::OnStartBarEnded});
  _gameManager->AUTO_COMPLETE_DISH.Remove({this, &DrinkMakerLogic4Module::OnAutoCompleteDish});
  if (_view->DrinkMaker != nullptr) {
    LevelTweens::Kill(*_view->DrinkMaker);
    _view->DrinkMaker->SetModel(nullptr);
  }
  _drinkMakerModel.reset();
  // Relies on _count still matching the glasses set up in Initialize. Tweens are stopped and the
  // views let go of the model before the glass entries are cleared.
  for (int i = 0; i < _count; ++i) {
    GlassView4& glass = *_view->Glasses[i];
    LevelTweens::Kill(glass);
    LevelTweens::Kill(*glass.SrFillStage);
    glass.SetModel(nullptr);
  }
  _glasses.clear();
  _kitchen->DrinkMakers.clear();
  if (_view->DrinkMaker != nullptr && _view->DrinkMaker->SrFillStage != nullptr)
    _inputManager->Unregister(_view->DrinkMaker->SrFillStage);
  _timer->FIXED_TICK.Remove({this, &DrinkMakerLogic4Module::OnFIXED_TICK});
}

}  // namespace game
