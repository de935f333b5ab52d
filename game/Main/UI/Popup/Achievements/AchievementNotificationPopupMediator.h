#pragma once
// The achievement notification (AchievementNotification), queued by the lobby
// after a win when an achievement's step is ready; its argument is the
// achievement's title key. It plays the achievement sound; its open button
// hides the message and opens the achievements popup on top, which closes
// this one when it closes.
#include <optional>
#include <string>

#include "Main/Core/Inject.h"
#include "Main/UI/Popup/Achievements/AchievementNotificationPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class AudioManager;
class LocalizationManager;

class AchievementNotificationPopupMediator : public BaseWindowMediator<AchievementNotificationPopupView> {
 public:
  static constexpr std::string_view kSuccess = "achievement_notification_success";

  void Initialize(const Arguments& args) override;

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(AchievementNotificationInput input, const std::any& arg);

  AudioManager* _audioManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  std::optional<std::string> _title;
  std::shared_ptr<AchievementNotificationModel> _model;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AchievementNotificationPopupMediator, "Game.UI.AchievementNotificationPopupMediator")
