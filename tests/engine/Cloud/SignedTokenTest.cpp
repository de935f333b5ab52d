/*
 * Checks the round trip of a signed account token: Sign turns claims into a text of two base64url
 * parts joined by a dot, and Verify gives the claims back or a reason for refusing them. The
 * signature is an HMAC-SHA256 over the encoded payload, which one test rebuilds by hand with
 * OpenSSL to reach a state that Sign does not produce. Time is passed in as a number, so expiry is
 * tested without waiting. The last test covers the rules for database keys and profile ids, which
 * are plain text checks without a secret.
 */
#include "engine/Cloud/SignedToken.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>

#include "engine/Cloud/DatabaseKeys.h"

namespace {

using engine::DatabaseKeys;
using engine::SignedToken;

constexpr const char* kSecret = "unit-test-secret";
// The handwritten payload further down spells kNow + 3600 out as 1700003600; keep the two in step.
constexpr int64_t kNow = 1'700'000'000;

// The quotes inside the name make the round trip depend on correct JSON escaping. The id stays
// empty, which leaves it to Sign to make one.
SignedToken::Claims Kim() {
  return {"platform", "kim-01", "Kim \"K\" Baker", kNow + 3600};
}

TEST(SignedTokens, RoundTripKeepsEveryClaim) {
  std::string token = SignedToken::Sign(Kim(), kSecret);
  ASSERT_FALSE(token.empty());
  // The base64url alphabet plus the dot: a '+', '/' or '=' of ordinary base64 would fail here.
  EXPECT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_."),
            std::string::npos);
  std::string reason;
  auto claims = SignedToken::Verify(token, kSecret, kNow, &reason);
  ASSERT_TRUE(claims.has_value()) << reason;
  EXPECT_EQ(claims->provider, "platform");
  EXPECT_EQ(claims->accountId, "kim-01");
  EXPECT_EQ(claims->name, "Kim \"K\" Baker");
  EXPECT_EQ(claims->expiresAt, kNow + 3600);
}

TEST(SignedTokens, RefusesWhatItCannotVerify) {
  std::string good = SignedToken::Sign(Kim(), kSecret);
  std::string payload = good.substr(0, good.find('.'));
  std::string signature = good.substr(good.find('.') + 1);
  // The claims of another account under Kim's signature.
  SignedToken::Claims other = Kim();
  other.accountId = "jo-02";
  std::string otherToken = SignedToken::Sign(other, kSecret);
  // Both halves come from tokens signed with the right secret, so just the pairing is wrong. This
  // shows that the signature is bound to its payload.
  std::string swapped = otherToken.substr(0, otherToken.find('.')) + "." + signature;
  std::string flipped = good;
  // The replacement must differ from the old character, hence the choice of two. A 32-byte MAC
  // takes 43 characters, and the last one carries 4 real bits and 2 spare ones. If it was 'A',
  // then 'B' changes the spare bits alone, and the token still has to be refused.
  flipped.back() = flipped.back() == 'A' ? 'B' : 'A';

  struct Case {
    const char* what;
    std::string token;
    std::string secret;
    int64_t now;
    const char* reason;
  };
  // Each reason is a fragment searched for in the message, so the wording around it may change.
  // The expired case uses now equal to expiresAt: a token is already invalid in that very second.
  // The payload that is not base64 must be reported as a signature failure, not as a decoding
  // error.
  const Case cases[] = {
      {"another secret", good, "some-other-secret", kNow, "signature"},
      {"claims of another account", swapped, kSecret, kNow, "signature"},
      {"a changed signature", flipped, kSecret, kNow, "signature"},
      {"expired", good, kSecret, kNow + 3600, "expired"},
      {"no signature", payload, kSecret, kNow, "two parts"},
      {"three parts", good + ".x", kSecret, kNow, "two parts"},
      {"not base64", "!!!." + signature, kSecret, kNow, "signature"},
      {"empty", "", kSecret, kNow, "empty"},
      {"too long", std::string(SignedToken::kMaxTokenLength + 1, 'a'), kSecret, kNow, "too long"},
      {"no secret here", good, "", kNow, "secret"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(SignedToken::Verify(c.token, c.secret, c.now, &reason).has_value()) << c.what;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
  }
}

// Sign fills an empty id with 32 characters that differ from call to call, keeps a valid id it is
// given, and answers an unusable one with an empty token.
TEST(SignedTokens, EveryTokenHasItsOwnId) {
  std::string first = SignedToken::Sign(Kim(), kSecret);
  std::string second = SignedToken::Sign(Kim(), kSecret);
  EXPECT_NE(first, second);
  auto a = SignedToken::Verify(first, kSecret, kNow);
  auto b = SignedToken::Verify(second, kSecret, kNow);
  ASSERT_TRUE(a.has_value() && b.has_value());
  EXPECT_EQ(a->id.size(), 32u);
  EXPECT_NE(a->id, b->id);
  SignedToken::Claims given = Kim();
  given.id = "token-7";
  EXPECT_EQ(SignedToken::Verify(SignedToken::Sign(given, kSecret), kSecret, kNow)->id, "token-7");
  given.id = "not/a key";
  EXPECT_TRUE(SignedToken::Sign(given, kSecret).empty());

  // A well-signed token without an id is refused.
  std::string payload = R"({"iss":"platform","sub":"kim-01","name":"Kim","exp":1700003600})";
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int macLength = 0;
  // EVP_EncodeBlock writes 4 characters for every 3 bytes begun, plus a terminating zero, which is
  // the extra 1. For the 32-byte MAC that is 4 * 11 + 1 = 45 bytes of room; 44 are returned, and
  // dropping one '=' leaves 43.
  auto base64url = [](std::string_view bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return out;
  };
  std::string encoded = base64url(payload);
  // The MAC covers the encoded text, not the raw JSON. With anything else Verify would stop at the
  // signature, and the missing id would go untested.
  HMAC(EVP_sha256(), kSecret, static_cast<int>(std::string_view(kSecret).size()),
       reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size(), mac, &macLength);
  std::string token = encoded + "." + base64url(std::string_view(reinterpret_cast<char*>(mac), macLength));
  std::string reason;
  EXPECT_FALSE(SignedToken::Verify(token, kSecret, kNow, &reason).has_value());
  // This reason, unlike "signature", shows that the token passed the signature check and failed on
  // its claims.
  EXPECT_NE(reason.find("incomplete"), std::string::npos) << reason;
}

// Sign reports refusal by an empty string. Each case spoils one input and leaves the others valid,
// so a failure points at a single rule; the long name is one character over the limit.
TEST(SignedTokens, SignsOnlyValidAccountsWithASecret) {
  EXPECT_TRUE(SignedToken::Sign(Kim(), "").empty());
  SignedToken::Claims badId = Kim();
  badId.accountId = "../Users_6";
  EXPECT_TRUE(SignedToken::Sign(badId, kSecret).empty());
  SignedToken::Claims badProvider = Kim();
  badProvider.provider = "";
  EXPECT_TRUE(SignedToken::Sign(badProvider, kSecret).empty());
  SignedToken::Claims longName = Kim();
  longName.name = std::string(SignedToken::kMaxNameLength + 1, 'n');
  EXPECT_TRUE(SignedToken::Sign(longName, kSecret).empty());
}

// A key has 1 to 128 characters from ASCII letters, digits, '-' and '_', with 128 and 129 testing
// the edge. A canonical id is 36 characters of lower-case hex with hyphens in fixed places, so one
// profile has one spelling.
TEST(DatabaseKeyNames, KeysAndProfileIds) {
  const std::pair<std::string, bool> keys[] = {
      {"10203040", true},
      {"kim-01_B", true},
      {std::string(128, 'k'), true},
      {"", false},
      {std::string(129, 'k'), false},
      {"a/b", false},
      {"..", false},
      {"a b", false},
      {"Users_6", true},
      {"kim%2F", false},
      {"ключ", false},
  };
  for (const auto& [key, valid] : keys) EXPECT_EQ(DatabaseKeys::IsValidKey(key), valid) << key;
  const std::pair<std::string, bool> guids[] = {
      {"0f8fad5b-d9cb-469f-a165-70867728950e", true},  {"0F8FAD5B-D9CB-469F-A165-70867728950E", false},
      {"0f8fad5bd9cb469fa16570867728950e", false},     {"{0f8fad5b-d9cb-469f-a165-70867728950e}", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950", false},  {"0f8fad5b-d9cb-469f-a165-70867728950g", false},
      {"0f8fad5b_d9cb-469f-a165-70867728950e", false}, {"", false},
  };
  for (const auto& [text, valid] : guids) EXPECT_EQ(DatabaseKeys::IsCanonicalGuid(text), valid) << text;
}

}  // namespace
