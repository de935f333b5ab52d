/*
 * Fills the achievements popup with pooled rows and handles collecting their rewards. Show sets
 * the popup's model and calls BuildRows, which sorts the achievements, gives each row a model
 * completed by Fill, and subscribes Collect to it. Collect asks the manager for the current state,
 * advances the step, pays the gems and runs Fill again on the same model. Hide unlinks the
 * tutorial button and returns the rows to the factory, so each opening builds and sorts them
 * afresh.
 */
#include "Main/UI/Popup/Achievements/AchievementsPopupMediator.h"

#include <algorithm>
#include <string>

#include "Main/Core/Entity.h"
#include "Main/Managers/AchievementsManager/AchievementsManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Core/EnumNames.h"
#include "engine/UI/Button.h"

namespace game {

void AchievementsPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<AchievementsPopupView>::CollectInjectFields(inject);
  inject.Fields(&AchievementsPopupMediator::_achievementsManager,
                &AchievementsPopupMediator::_localizationManager, &AchievementsPopupMediator::_spriteManager,
                &AchievementsPopupMediator::_storageManager, &AchievementsPopupMediator::_uiLinkManager,
                &AchievementsPopupMediator::_offlineModeManager);
}

std::string AchievementsPopupMediator::Text(std::string_view key) const {
  // Falls back to the key itself when there is no localization manager.
  return _localizationManager != nullptr ? _localizationManager->Get(std::string(key)) : std::string(key);
}

void AchievementsPopupMediator::Show() {
  AchievementsPopupView* view = View();
  if (view == nullptr) return;
  auto model = std::make_shared<AchievementsPopupModel>();
  model->LocalizationTitle = Text(kTitle);
  // The currency model is the storage manager's shared one, not a copy made for this popup.
  if (_storageManager != nullptr) model->CurrencyModel = _storageManager->SharedCurrencyModel();
  view->SetModel(model);
  BuildRows();
  view->INPUT_RECEIVED.Add({this, &AchievementsPopupMediator::OnInputReceived});
}

void AchievementsPopupMediator::Hide() {
  // Done before the rows are released, so the link does not keep pointing at a button that has
  // gone back to the pool.
  if (_uiLinkManager != nullptr) _uiLinkManager->Unlink(UILinkKey::CollectAchievements);
  AchievementsPopupView* view = View();
  if (view != nullptr) view->SetModel(nullptr);
  if (_windowManager != nullptr) _windowManager->Close(WindowPopUp::AchievementNotification);
  ReleaseRows();
  if (view != nullptr) view->INPUT_RECEIVED.Remove({this, &AchievementsPopupMediator::OnInputReceived});
}

void AchievementsPopupMediator::OnInputReceived(AchievementsInput input, const std::any&) {
  if (input == AchievementsInput::BankInput && _offlineModeManager != nullptr)
    _offlineModeManager->OpenBank();
}

void AchievementsPopupMediator::BuildRows() {
  AchievementsPopupView* view = View();
  // Without a factory or an achievements manager the popup opens with its title and no rows; Fill
  // relies on this check, as it uses the manager without testing it.
  if (view == nullptr || view->Factory() == nullptr || _achievementsManager == nullptr) return;
  std::vector<const AchievementsInfo*> rows;
  for (const AchievementsInfo& row : _achievementsManager->Achievements()) rows.push_back(&row);
  // Compares readiness only, and the stable sort keeps table order inside each group: with B and D
  // ready, A, B, C, D becomes B, D, A, C.
  std::stable_sort(rows.begin(), rows.end(), [this](const AchievementsInfo* a, const AchievementsInfo* b) {
    return _achievementsManager->IsStepReached(*a) && !_achievementsManager->IsStepReached(*b);
  });
  for (const AchievementsInfo* row : rows) {
    auto* rowView = view->Factory()->Get<AchievementsTaskView>();
    if (rowView == nullptr) continue;
    auto model = std::make_shared<AchievementsTaskModel>();
    // The row keeps its own copy of the table entry, so its model does not depend on the pointers
    // gathered for sorting.
    model->Info = *row;
    Fill(*model);
    // Runs for every ready row in display order, so the last of them is linked last; in the order
    // B, D, A, C that is D.
    if (model->IsStepReached && _uiLinkManager != nullptr && rowView->CollectButton() != nullptr)
      _uiLinkManager->Link(UILinkKey::CollectAchievements, rowView->CollectButton());
    rowView->InitLastLevel(model->CountStars);
    rowView->SetModel(model);
    rowView->COLLECT.Add({this, &AchievementsPopupMediator::Collect});
    _achievementsTaskViews.push_back(rowView);
    // Held beside the plain pointer so that ReleaseRows can tell a destroyed row from a live one.
    _liveTaskViews.emplace_back(rowView);
    _achievementsTaskModels.push_back(model);
  }
}

// Recomputes everything a row shows from its Info and the manager's present state. BuildRows uses
// it for a new model and Collect for an existing one; it does not notify the view, so Collect has
// to call SetChanged afterwards.
void AchievementsPopupMediator::Fill(AchievementsTaskModel& model) const {
  const AchievementsInfo& info = model.Info;
  model.LocalizationCollect = Text(kCollect);
  model.LocalizationComplete = Text(kComplete);
  model.LocalizationTitle = Text(info.Title);
  model.LocalizationDescription = Text(info.Description);
  model.CountStars = _achievementsManager->GetLevel(info);
  const AchievementsRequiredValueAndRewards step = _achievementsManager->GetStep(info);
  model.ProgressEndValue = step.RequiredValue;
  model.CountGems = step.RewardsGemsCount;
  model.ProgressCurrentValue = _achievementsManager->GetCurrentProgress(info);
  // The level number goes into the icon's name: level 2 asks for "Achievements/2". Without a
  // sprite manager the icon is left untouched.
  if (_spriteManager != nullptr)
    model.TrophyIcon =
        _spriteManager->GetSprite(StringUtil::Format(kTrophy, {std::to_string(model.CountStars)}));
  model.IsStepReached = _achievementsManager->IsStepReached(info);
  model.IsStepEnded = _achievementsManager->IsStepEnded(info);
}

void AchievementsPopupMediator::Collect(AchievementsTaskModel* model) {
  if (model == nullptr || _achievementsManager == nullptr) return;
  const AchievementsInfo info = model->Info;
  // Asks the manager again instead of using the model's flags, which date from the last Fill. A
  // second tap after the step has moved on pays only if the next step is ready too.
  if (!_achievementsManager->IsStepReached(info) || _achievementsManager->IsStepEnded(info)) return;
  // Has to be read before the level advances, since GetStep follows the current step: if this step
  // pays 10 and the next 25, a later read would pay 25.
  const int gems = _achievementsManager->GetStep(info).RewardsGemsCount;
  // The step moves on (saved) before its gems land, both in this call.
  _achievementsManager->ActivateNewLevel(info);
  if (_storageManager != nullptr && gems > 0)
    _storageManager->FlyEntities({std::make_shared<Entity>(EntityType::Gems, gems)});
  // Refreshes this row in place with its next step; the list is not sorted again and the tutorial
  // link is not moved.
  Fill(*model);
  model->SetChanged();
  _achievementsManager->FireCollectTask(engine::EnumName(info.AchievementsTaskType));
}

// Goes through the weak references because the plain pointers may outlive their rows. The lists
// are cleared even when the view or its factory is gone, so the next BuildRows starts empty.
void AchievementsPopupMediator::ReleaseRows() {
  AchievementsPopupView* view = View();
  for (const auto& ref : _liveTaskViews) {
    AchievementsTaskView* rowView = ref.Get();
    if (rowView == nullptr) continue;
    // Unsubscribed before the row returns to the pool; a reused row would otherwise still carry
    // this handler when BuildRows adds it again.
    rowView->COLLECT.Remove({this, &AchievementsPopupMediator::Collect});
    if (view != nullptr && view->Factory() != nullptr) view->Factory()->Release(rowView);
  }
  _achievementsTaskViews.clear();
  _liveTaskViews.clear();
  _achievementsTaskModels.clear();
}

}  // namespace game
