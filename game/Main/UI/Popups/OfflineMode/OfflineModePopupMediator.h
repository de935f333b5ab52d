#pragma once
// Tells the player that the game plays without a connection, in one of two
// wordings: at the start, when the game fell back to its shipped
// configuration (Open with true), or in the game, when the store cannot be
// reached (false). Its continue and close buttons close it.
#include <string_view>

#include "Main/Core/Arguments.h"
#include "Main/Core/Inject.h"
#include "Main/UI/Popups/OfflineMode/OfflineModePopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class LocalizationManager;

class OfflineModePopupMediator : public BaseWindowMediator<OfflineModePopupView> {
 public:
  static constexpr std::string_view kOfflineGameStart = "offline_mode_tip1";
  static constexpr std::string_view kOfflineInGame = "offline_mode_tip2";
  static constexpr std::string_view kOfflineGameTitle = "offline_mode_popup_title";
  static constexpr std::string_view kOfflineGameContinue = "language_button_continue";

  // args[0]: true for the start wording, false for the in-game one (also
  // when absent or not a bool).
  void Initialize(const Arguments& args) override;

 protected:
  // The base's services and LocalizationManager.
  void CollectInjectFields(Inject& inject) const override;

  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(OfflineModeInput input, const std::any& arg);

  LocalizationManager* _localizationManager = nullptr;
  std::string_view _description = kOfflineInGame;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OfflineModePopupMediator, "Game.UI.OfflineModePopupMediator")
