/*
 * Asks the player to confirm leaving the level. Show builds the texts, subscribes to the input,
 * lets the live-ops manager add its items to the view's loss row and then sizes that row. The item
 * mediators stay in _containerMediators until HideEnd hides and unmediates them. A Yes sends the
 * go-to-lobby decision to the game manager.
 */
#include "Restaurant/Level/UI/Popups/AreYouSure/AreYouSurePopupMediator.h"

#include "Main/Core/Context.h"
#include "Main/Managers/AudioManager/VibrationManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsGameManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/HorizontalLayoutGroup.h"

namespace game {

void AreYouSurePopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<AreYouSurePopupView>::CollectInjectFields(inject);
  inject.Fields(&AreYouSurePopupMediator::_context, &AreYouSurePopupMediator::_localizationManager);
}

std::string AreYouSurePopupMediator::Text(const char* key) const {
  return _localizationManager != nullptr ? _localizationManager->Get(key) : std::string(key);
}

void AreYouSurePopupMediator::Show() {
  AreYouSurePopupView* view = View();
  if (view == nullptr) return;
  auto model = std::make_shared<AreYouSurePopupModel>();
  // Both numbers stay 0 when the context holds no GameManager, and the title then ends in "0 - 0";
  // level 12 with sub-level 3 ends in "12 - 3".
  int number = 0;
  int subIndex = 0;
  if (_context != nullptr && _context->Contains<GameManager>()) {
    const LevelInfo& info = _context->Get<GameManager>()->Model().Info;
    number = info.Number;
    subIndex = info.SubIndex;
  }
  // "{0} {1} {2} - {3}": the word, the delimiter, the level and its sub-level.
  model->LocalizationLevel = Text(kLocalizationLevelKey) + " " + kLevelTitleDelimiter + " " +
                             std::to_string(number) + " - " + std::to_string(subIndex);
  model->LocalizationTip = Text(kLocalizationTipKey);
  model->LocalizationQuestion = Text(kLocalizationQuestionKey);
  model->LocalizationYes = Text(kLocalizationYesKey);
  view->SetModel(model);
  view->INPUT_RECEIVED.Add({this, &AreYouSurePopupMediator::OnInputReceived});
  if (_context != nullptr && _context->Contains<LiveOpsGameManager>() && view->LossRow() != nullptr) {
    for (std::shared_ptr<Mediator<>>& item :
         _context->Get<LiveOpsGameManager>()->CreateAreYouSureMediators(view->LossRow()->GetTransform())) {
      // Empty pointers are dropped here, which lets HideEnd call each stored item without a null
      // check.
      if (!item) continue;
      item->InternalShow();
      _containerMediators.push_back(std::move(item));
    }
  }
  // Runs after the live-ops items are shown, so that they are counted among the row's children.
  ResizeLossRow();
}

// Picks one side length from the number of active children and applies it as a square to the
// children after the first.
void AreYouSurePopupMediator::ResizeLossRow() {
  AreYouSurePopupView* view = View();
  if (view == nullptr || !engine::Object::IsAlive(view->LossRow())) return;
  engine::Transform* row = view->LossRow()->GetTransform();
  int active = 0;
  for (size_t i = 0; i < row->ChildCount(); ++i)
    if (row->GetChild(i)->GetGameObject()->ActiveSelf()) ++active;
  // The comparison is strict: exactly kMaxItemsAtFullSize active items keep the full size, and one
  // more switches to the small one. The first child counts here although it is not resized.
  const float side = active > kMaxItemsAtFullSize ? kSmallItemSize : kItemSize;
  // The template's own item keeps its size.
  for (size_t i = 1; i < row->ChildCount(); ++i)
    if (auto* rect = dynamic_cast<engine::RectTransform*>(row->GetChild(i)))
      rect->SetSizeDelta(engine::Vector2(side, side));
}

void AreYouSurePopupMediator::Hide() {
  AreYouSurePopupView* view = View();
  if (view == nullptr) return;
  view->SetModel(nullptr);
  view->INPUT_RECEIVED.Remove({this, &AreYouSurePopupMediator::OnInputReceived});
}

// The items are released here and not in Hide, so they stay in the row until the hiding has ended.
void AreYouSurePopupMediator::HideEnd() {
  BaseWindowMediator<AreYouSurePopupView>::HideEnd();
  for (const std::shared_ptr<Mediator<>>& item : _containerMediators) {
    item->InternalHide();
    item->Unmediate();
  }
  // Emptied so that the next opening starts with its own items and these are not hidden a second
  // time.
  _containerMediators.clear();
}

void AreYouSurePopupMediator::OnInputReceived(AreYouSurePopupInput input, const std::any&) {
  if (input != AreYouSurePopupInput::Yes) return;
  VibrationManager::Vibrate(VibrationType::Pop);
  // With no GameManager in the context, a Yes only vibrates.
  if (_context == nullptr || !_context->Contains<GameManager>()) return;
  // The decision leaves the level, which takes its hub down: keep it for the call.
  const std::shared_ptr<GameManager> keep = _context->GetShared<GameManager>();
  keep->FireGameEndDecision(GameEndDecision::GoToLobby);
}

// Closing sends no decision to the game manager, unlike a Yes; the base does the closing and this
// adds the vibration.
void AreYouSurePopupMediator::OnCLOSE_CLICKED() {
  BaseWindowMediator<AreYouSurePopupView>::OnCLOSE_CLICKED();
  VibrationManager::Vibrate(VibrationType::Pop);
}

}  // namespace game
