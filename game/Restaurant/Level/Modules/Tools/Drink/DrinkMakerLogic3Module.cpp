/*
 * Runs drink machines that wait for a tap on the fruit. Each machine, glass and model share an
 * index, and a model is idle, counting down or ready. AddAllJuice moves idle machines to counting
 * with a new model, the fixed tick turns a finished countdown into ready, and OnJuiceClicked gives
 * a ready drink to an order and makes the machine idle again. The kitchen's list mirrors _models
 * slot by slot, so a replaced model has to be written to both.
 */
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic3Module.h"

#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/GlassView.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

namespace {
// The countdown of a machine waiting for fruit.
constexpr float kIdle = -1;
}  // namespace

DrinkMakerLogic3Module::DrinkMakerLogic3Module(Kitchen& kitchen, DrinkMakerLogic3View* view)
    : DrinkToolModule(kitchen, view) {}

// Idle and full machines both have a Duration at or below zero; IsReady tells them apart. No
// change is signalled here, so callers follow up with SetChanged.
void DrinkMakerLogic3Module::MakeIdle(DrinkMakerModel& model) {
  model.Duration = kIdle;
  model.IsReady = false;
}

void DrinkMakerLogic3Module::Initialize() {
  ReadShop();
  _count = Amount(std::min(_view->DrinkMakers.size(), _view->Glasses.size()));
  if (_view->RawRenderer != nullptr) {
    _rawScale = _view->RawRenderer->GetTransform()->LocalScale().x;
    _inputManager->Register(_view->RawRenderer, {this, &DrinkMakerLogic3Module::AddAllJuice});
  }
  for (size_t i = 0; i < _view->DrinkMakers.size(); ++i) {
    const bool shown = static_cast<int>(i) < _count;
    if (_view->DrinkMakers[i] != nullptr)
      ToolObjects::SetActive(_view->DrinkMakers[i]->GetGameObject(), shown);
    if (i < _view->Glasses.size()) ToolObjects::SetActive(_view->Glasses[i]->GetGameObject(), shown);
  }
  _gameManager->PAUSED.Add({this, &DrinkMakerLogic3Module::OnPaused});
  _models.clear();
  for (int i = 0; i < _count; ++i) {
    auto model = std::make_shared<DrinkMakerModel>(MakeTime(), _ingredient);
    _models.push_back(model);
    _inputManager->Register(_view->Glasses[i]->SrFillStage, {this, &DrinkMakerLogic3Module::OnJuiceClicked});
    MakeIdle(*model);
    model->SetChanged();
    _view->DrinkMakers[i]->SetModel(model);
    // An idle machine has no glass on show, so this hides again the counted glasses that the loop
    // above switched on.
    ToolObjects::SetActive(_view->Glasses[i]->GetGameObject(), false);
  }
  _kitchen->DrinkMakers = _models;
  _gameManager->AUTO_COMPLETE_DISH.Add({this, &DrinkMakerLogic3Module::OnAutoCompleteDish});
  _timer->FIXED_TICK.Add({this, &DrinkMakerLogic3Module::OnFIXED_TICK});
  _gameManager->START_BAR_ENDED.Add({this, &DrinkMakerLogic3Module::OnStartBarEnded});
  // The glass item's link points at the fruit and the machine item's link at the first glass, so
  // Dispose has two keys to unlink.
  if (_view->RawRenderer != nullptr) _uiLinkManager->Link(_view->GlassToolType, _view->RawRenderer);
  if (!_view->Glasses.empty()) _uiLinkManager->Link(_view->ToolType, _view->Glasses[0]->SrFillStage);
}

void DrinkMakerLogic3Module::OnStartBarEnded() {
  _gameManager->START_BAR_ENDED.Remove({this, &DrinkMakerLogic3Module::OnStartBarEnded});
  for (int i = 0; i < _count; ++i) _view->Glasses[i]->SetModel(_models[i]);
}

void DrinkMakerLogic3Module::OnPaused(bool isPaused) {
  if (!isPaused) _gameManager->PAUSED.Remove({this, &DrinkMakerLogic3Module::OnPaused});
}

void DrinkMakerLogic3Module::AddAllJuice(engine::Renderer* rawSprite) {
  const int count = std::min(Amount(_view->Glasses.size()), _count);
  // The fruit pulses around its own size (read before any pulse), however the scene scales it.
  if (rawSprite != nullptr) LevelTweens::SelectItem(*rawSprite, _rawScale);
  for (int i = 0; i < count; ++i) {
    const DrinkMakerModel& old = *_models[i];
    // With a MaxDuration of 4, a Duration of 1.5 is busy and skipped, -0.2 with IsReady set is a
    // full glass and skipped, and the idle -1 goes on to start.
    const bool busy = old.Duration > 0 && old.Duration < old.MaxDuration;
    if (busy || old.IsReady) continue;
    auto model = std::make_shared<DrinkMakerModel>(MakeTime(), _ingredient);
    // The old reference points at the model replaced here, which may be freed by this assignment,
    // so it must not be read below. The kitchen and both views are then moved to the new model;
    // one left behind would follow a countdown that no longer ticks.
    _models[i] = model;
    _kitchen->DrinkMakers[i] = model;
    model->Duration = FreshDuration();
    model->IsReady = false;
    _gameManager->GetAudioStrategy().DrinkMakerPlay();
    _view->DrinkMakers[i]->SetModel(model);
    _view->Glasses[i]->SetModel(model);
    ToolObjects::SetActive(_view->Glasses[i]->GetGameObject(), true);
    LevelTweens::MakeDrink(*_view->DrinkMakers[i], model->MaxDuration);
    _gameManager->FireCollectIngredient(_ingredient, i);
    model->SetChanged();
  }
}

void DrinkMakerLogic3Module::OnFIXED_TICK() {
  if (_gameManager->IsPaused()) return;
  const float step = engine::Time::FixedDeltaTime();
  for (int i = 0; i < _count; ++i) {
    DrinkMakerModel& model = *_models[i];
    // Readiness is taken from Completes, not from a negative Duration without IsReady, because
    // that is exactly the state of an idle machine and it would ring without fruit. The test needs
    // the countdown as it stands before this step is subtracted.
    if (Completes(model, step)) {
      LevelTweens::Kill(*_view->DrinkMakers[i]);
      _audioManager->PlaySound(SoundType::BellCookedPrepared);
      model.IsReady = true;
    }
    model.Duration -= step;
    model.SetChanged();
  }
}

void DrinkMakerLogic3Module::OnJuiceClicked(engine::Renderer* juice) {
  _gameManager->GetAudioStrategy().DrinkMakerStop();
  int index = GlassIndexOf(juice);
  if (index < 0) return;
  // The fallback looks for IsReady, as a Duration below zero could also mean idle. With 2.5
  // filling, -1 idle and -0.4 ready, a tap on glass 0 serves glass 2.
  if (_models[index]->Duration > 0) {
    index = -1;
    for (int i = 0; i < _count && index < 0; ++i)
      if (_models[i]->IsReady) index = i;
    if (index < 0) return;
  }
  GlassView& glass = *_view->Glasses[index];
  int orderIndex = 0;
  int dishIndex = 0;
  // Nothing on the model has changed yet, so a drink that no order takes stays ready in its glass.
  if (!FindOrder(*glass.SrFillStage, glass.Scale(), orderIndex, dishIndex)) return;
  GiveDish();
  DrinkMakerModel& model = *_models[index];
  MakeIdle(model);
  _gameManager->FinishOrder(orderIndex, dishIndex);
  model.SetChanged();
  ToolObjects::SetActive(glass.GetGameObject(), false);
}

void DrinkMakerLogic3Module::OnAutoCompleteDish(KitchenType kitchenType, int /*index*/) {
  if (kitchenType != _view->Kitchen()) return;
  const int shown = FirstShownGlass();
  if (shown >= 0) OnJuiceClicked(_view->Glasses[shown]->SrFillStage);
}

void DrinkMakerLogic3Module::Dispose() {
  _uiLinkManager->Unlink(_view->GlassToolType);
  _uiLinkManager->Unlink(_view->ToolType);
  _gameManager->PAUSED.Remove({this, &DrinkMakerLogic3Module::OnPaused});
  if (_view->RawRenderer != nullptr) {
    _inputManager->Unregister(_view->RawRenderer);
    // The pulse started by AddAllJuice may still be running on the fruit.
    LevelTweens::Kill(*_view->RawRenderer);
  }
  _gameManager->START_BAR_ENDED.Remove({this, &DrinkMakerLogic3Module::OnStartBarEnded});
  _gameManager->AUTO_COMPLETE_DISH.Remove({this, &DrinkMakerLogic3Module::OnAutoCompleteDish});
  ReleasePairs();
  _kitchen->DrinkMakers.clear();
  _models.clear();
  _timer->FIXED_TICK.Remove({this, &DrinkMakerLogic3Module::OnFIXED_TICK});
}

}  // namespace game
