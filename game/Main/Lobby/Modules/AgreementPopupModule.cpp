/*
 * Builds the text of the consent dialog from localised strings and two configured addresses, then
 * hands it to the native dialog. Initialize asks Link for each link, and Link puts an address into
 * the markup only after the address check, always with the label escaped. The dialog's callback
 * and Dispose both end in DialogDismiss, which sets the consent and takes the dialog down.
 */
#include "Main/Lobby/Modules/AgreementPopupModule.h"

#include <exception>
#include <string>

#include "LogLib/Log.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Channel.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Ads/AdsSdk.h"
#include "engine/Core/EnumNames.h"
#include "engine/Device/NativeDialog.h"

namespace game {

namespace {

// A link address that cannot leave the link's markup: https only, with no
// quote, angle bracket, blank or control character.
bool IsSafeAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https:";
  if (address.size() <= kScheme.size() || address.substr(0, kScheme.size()) != kScheme) return false;
  for (const char c : address) {
    // Plain char may be signed; without the cast a byte of 0x80 or above would be negative and
    // fall under the 0x20 test.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f || c == '\'' || c == '"' || c == '<' || c == '>') return false;
  }
  return true;
}

// The text as markup shows it, never as markup.
std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // One pass over the source text, so the ampersand that an entity brings in is not escaped
    // again.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\'': out += "&#39;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string AgreementPopupModule::Link(GameParam param, std::string_view labelKey) const {
  const std::string label = Escaped(_localizationManager->Get(std::string(labelKey)));
  const std::string address = _gameConfig->GetStringValue(param);
  if (IsSafeAddress(address)) return StringUtil::Format(kLink, {address, label});
  Log::Error(Channel::Config, "The configuration parameter " + engine::EnumName(param) +
                                  " is not an https address fit for a link: its label is shown without it");
  return label;
}

void AgreementPopupModule::Initialize() {
  auto text = [this](std::string_view key) { return _localizationManager->Get(std::string(key)); };
  const std::string privacy = Link(GameParam::PrivacyPolicyURL, kPrivacyPolicy);
  const std::string terms = Link(GameParam::TermsOfUseURL, kTerms);
  engine::NativeDialog::SetLabels("", "", text(kContinue));
  // The callback keeps a bare this, so the module has to outlive the open dialog.
  engine::NativeDialog::ShowSubmit(text(kTitle), StringUtil::Format(text(kMessage), {terms, privacy}),
                                   [this](bool submitted) { DialogDismiss(submitted); });
}

void AgreementPopupModule::Dispose() {
  DialogDismiss(false);
}

void AgreementPopupModule::DialogDismiss(bool) {
  // A throw from the ads SDK is logged here so that the dialog is still dismissed.
  try {
    engine::AdsSdk::SetHasUserConsent(true);
  } catch (const std::exception& e) {
    Log::Exception(Channel::Ads, e);
  }
  engine::NativeDialog::Dismiss();
}

}  // namespace game
