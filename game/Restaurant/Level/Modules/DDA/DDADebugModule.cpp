/*
 * Fills the scene's overlay once when the level starts, from the DDAManager and the level's model,
 * and touches it again only on a win and in Dispose. Initialize builds one shared model and hands
 * it to the view; OnGameEnd edits that same model and calls SetChanged. The view is looked up
 * afresh through View() each time, so no pointer to it is kept.
 */
#include "Restaurant/Level/Modules/DDA/DDADebugModule.h"

#include <string>

#include "LogLib/Log.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Callback.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/DDA/DDADebugView.h"
#include "engine/Scene/GameObject.h"

namespace game {

void DDADebugModule::Initialize() {
  if (_gameManager == nullptr || _ddaManager == nullptr) return;
  // Added before the view is looked up, so Dispose has a handler to remove even when the view is
  // missing; in that case _model stays null and OnGameEnd returns early.
  _gameManager->GAME_END.Add(Callback<GameEndReason>(this, &DDADebugModule::OnGameEnd));

  DDADebugView* view = View();
  if (view == nullptr) {
    Log::Warning(Channel::DynamicDifficultyAdjustment,
                 "No DDADebugView in the scene: the overlay is not shown");
    return;
  }
  // Without a UserManager the level counts as not mandatory: the overlay is hidden, but its model
  // is still filled and bound.
  const bool mandatory = _userManager != nullptr && _userManager->IsMandatoryLevel(_info.Index);
  view->GetGameObject()->SetActive(mandatory);

  _model = std::make_shared<DDADebugModel>();
  _model->SetLimits(_ddaManager->GetRatingInfo(_info));
  _model->DiffGroup = _ddaManager->GetCurrentRatingGroup(_info);
  _model->Value = std::to_string(_ddaManager->Rating());
  const GameModel& level = _gameManager->Model();
  _model->WaitingTime = level.BasicWaterWaitingTime();
  _model->TimeCustomer = level.TimeBetweenCustomers();
  _model->ExtraCoins = level.EarningPerFullOrder();
  _model->AdditionalObjectiveTime = level.AdditionalObjectiveTime();
  view->SetModel(_model);
}

void DDADebugModule::Dispose() {
  if (_gameManager != nullptr)
    _gameManager->GAME_END.Remove(Callback<GameEndReason>(this, &DDADebugModule::OnGameEnd));
  if (DDADebugView* view = View()) {
    view->GetGameObject()->SetActive(false);
    view->SetModel(nullptr);
  }
  _model.reset();
}

void DDADebugModule::OnGameEnd(GameEndReason reason) {
  if (reason != GameEndReason::Win || !_model) return;
  _model->Value.clear();
  // For example, 2.5 per full order times a count of 4 gives 10, which is then formatted as text.
  const float coins = _gameManager->Model().EarningPerFullOrder() * _gameManager->CountCalculatePrice();
  _model->WinningExtraCoins = GameConfig::Culture().Format(coins);
  _model->SetChanged();
}

DDADebugView* DDADebugModule::View() const {
  if (_gameView == nullptr) return nullptr;
  // A view that is no longer alive becomes null here, so callers need only a null check.
  DDADebugView* view = _gameView->DDaDebugView();
  return engine::Object::IsAlive(view) ? view : nullptr;
}

}  // namespace game
