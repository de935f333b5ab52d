#pragma once
// Asks whether to quit the game: yes quits the application, no closes the
// popup (as do its close button, the back key and a tap on the dimmer).
#include <any>

#include "Main/Core/Inject.h"
#include "Main/UI/Popups/Exit/ExitPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class LocalizationManager;

class ExitPopupMediator : public BaseWindowMediator<ExitPopupView> {
 public:
  static constexpr const char* kLocalizationTitle = "exit_title";
  static constexpr const char* kLocalizationDescription = "exit_description";
  static constexpr const char* kLocalizationYes = "yes";
  static constexpr const char* kLocalizationNo = "no";

 protected:
  // The base's services and LocalizationManager.
  void CollectInjectFields(Inject& inject) const override;

  // Listens to the view's input and gives it the four texts.
  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(ExitInput input, const std::any& arg);

  LocalizationManager* _localizationManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ExitPopupMediator, "Game.UI.ExitPopupMediator")
