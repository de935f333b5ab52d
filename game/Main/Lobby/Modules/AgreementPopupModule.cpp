#include "Main/Lobby/Modules/AgreementPopupModule.h"

#include <exception>
#include <string>

#include "LogLib/Log.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Channel.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Ads/AdsSdk.h"
#include "engine/Device/NativeDialog.h"

namespace game {

void AgreementPopupModule::Initialize() {
  auto text = [this](std::string_view key) { return _localizationManager->Get(std::string(key)); };
  const std::string privacy = StringUtil::Format(
      kLink, {_gameConfig->GetStringValue(GameParam::PrivacyPolicyURL), text(kPrivacyPolicy)});
  const std::string terms =
      StringUtil::Format(kLink, {_gameConfig->GetStringValue(GameParam::TermsOfUseURL), text(kTerms)});
  engine::NativeDialog::SetLabels("", "", text(kContinue));
  engine::NativeDialog::ShowSubmit(text(kTitle), StringUtil::Format(text(kMessage), {terms, privacy}),
                                   [this](bool submitted) { DialogDismiss(submitted); });
}

void AgreementPopupModule::Dispose() {
  DialogDismiss(false);
}

void AgreementPopupModule::DialogDismiss(bool) {
  try {
    engine::AdsSdk::SetHasUserConsent(true);
  } catch (const std::exception& e) {
    Log::Exception(Channel::Ads, e);
  }
  engine::NativeDialog::Dismiss();
}

}  // namespace game
