#pragma once
// The game's own terms and privacy dialog on the first start when no consent
// form was shown: a native submit dialog whose message links the terms of
// use and the privacy policy of the configuration. When the dialog is
// dismissed, or the module is disposed (the authorization state is left),
// the player's consent to ads is set and the dialog taken down. The link
// labels are escaped, and only https addresses without quotes, angle
// brackets or blanks become links: another address is logged (naming its
// parameter) and its label shows as plain text.
#include <string>
#include <string_view>

#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"

namespace game {

class AgreementPopupModule : public Module<> {
 public:
  static constexpr std::string_view kMessage = "agreement_message";
  static constexpr std::string_view kTitle = "agreement_title";
  static constexpr std::string_view kPrivacyPolicy = "agreement_privacy_policy";
  static constexpr std::string_view kTerms = "agreement_terms";
  static constexpr std::string_view kLink = "<u><a href='{0}'>{1}</a></u>";
  static constexpr std::string_view kContinue = "language_button_continue";

  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(Module<>, &AgreementPopupModule::_gameConfig, &AgreementPopupModule::_localizationManager)

  GameConfig* _gameConfig = nullptr;
  LocalizationManager* _localizationManager = nullptr;

 private:
  // The link markup of the parameter's address with the localised label;
  // an address unfit for a link gives the plain label (logged).
  std::string Link(GameParam param, std::string_view labelKey) const;
  void DialogDismiss(bool submitted);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AgreementPopupModule, "Game.Lobby.AgreementPopupModule")
