/*
 * Runs the achievement notification from its arguments to its exit. Initialize stores the title
 * key, Show turns it into a model for the view and starts listening for input, and Hide undoes
 * both. The open input blanks the message through the same model before asking for the
 * achievements popup.
 */
#include "Main/UI/Popup/Achievements/AchievementNotificationPopupMediator.h"

#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

void AchievementNotificationPopupMediator::CollectInjectFields(Inject& inject) const {
  BaseWindowMediator<AchievementNotificationPopupView>::CollectInjectFields(inject);
  inject.Fields(&AchievementNotificationPopupMediator::_audioManager,
                &AchievementNotificationPopupMediator::_localizationManager);
}

void AchievementNotificationPopupMediator::Initialize(const Arguments& args) {
  const std::string* title = args.Size() > 0 ? args.TryGet<std::string>(0) : nullptr;
  // A missing argument, or one that is not a string, clears the title, so a key from an earlier
  // opening is not shown again.
  _title = title != nullptr ? std::optional<std::string>(*title) : std::nullopt;
}

void AchievementNotificationPopupMediator::Show() {
  AchievementNotificationPopupView* view = View();
  if (view == nullptr) return;
  if (_audioManager != nullptr) _audioManager->PlaySound(SoundType::AchievementCompleted);
  auto text = [this](const std::string& key) {
    // Without a localization manager the key itself is shown.
    return _localizationManager != nullptr ? _localizationManager->Get(key) : key;
  };
  _model = std::make_shared<AchievementNotificationModel>();
  _model->LocalizedSuccessTitle = text(std::string(kSuccess));
  _model->LocalizedAchievement = _title ? text(*_title) : std::string();
  _model->IsActiveNotification = true;
  view->SetModel(_model);
  view->INPUT_RECEIVED.Add({this, &AchievementNotificationPopupMediator::OnInputReceived});
}

void AchievementNotificationPopupMediator::Hide() {
  if (AchievementNotificationPopupView* view = View()) {
    view->SetModel(nullptr);
    view->INPUT_RECEIVED.Remove({this, &AchievementNotificationPopupMediator::OnInputReceived});
  }
  _model.reset();
}

void AchievementNotificationPopupMediator::OnInputReceived(AchievementNotificationInput input,
                                                           const std::any&) {
  // Hide drops the model, so an input arriving after that is ignored.
  if (input != AchievementNotificationInput::OpenAchievementInput || !_model) return;
  _model->IsActiveNotification = false;
  // Changing the field alone does not redraw anything; the view hides its content group when it
  // handles this change.
  _model->SetChanged();
  if (_windowManager != nullptr) _windowManager->Open(WindowPopUp::AchievementsPopUp);
}

}  // namespace game
