/*
 * Issue picks a signing secret, builds claims whose expiry depends on the requested flaw and signs
 * them; either failure comes back as an empty string with its reason in `error`.
 */
#include "engine/Accounts/StandInToken.h"

#include "engine/AppConfig/AppConfig.h"
#include "engine/Cloud/SignedToken.h"

namespace engine {

std::string StandInToken::Issue(std::string_view provider, const std::string& accountId,
                                const std::string& name, Flaw flaw, std::string* error, int64_t* expiresAt) {
  std::string secret = AppConfig::Current().GetString(AppConfig::kSignInTokenSecret);
  // Tested before the empty check, so this flaw yields a token even with no secret configured.
  if (flaw == Flaw::BadSignature) {
    secret = "not-the-sign-in-secret";
  } else if (secret.empty()) {
    *error = "no signing secret is configured (SignInTokenSecret)";
    return {};
  }
  int64_t now = SignedToken::NowUnixSeconds();
  // With now = 1000, Expired gives 940 and the other flaws give 4600.
  SignedToken::Claims claims{std::string(provider), accountId, name,
                             flaw == Flaw::Expired ? now - 60 : now + kLifetimeSeconds};
  std::string token = SignedToken::Sign(claims, secret);
  if (token.empty()) {
    *error = "the account cannot be signed in (its id is no valid key)";
    return {};
  }
  if (expiresAt != nullptr) *expiresAt = claims.expiresAt;
  return token;
}

}  // namespace engine
