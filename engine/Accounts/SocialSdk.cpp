/*
 * Plays a social network's login and graph service from scripted outcomes. Logins and graph
 * requests take the next scripted outcome, or success when none is queued, work out the full
 * result during the call, and deliver it through Post on the main-thread queue. MakeToken builds
 * the tokens for logins, for StartSession and for the renewal in ActivateApp. A session is the
 * token, the outcome that produced it and a copy of the account, replaced together by a new login,
 * and graph requests answer from that copy. Init's posted step must have run before a login can
 * succeed.
 */
#include "engine/Accounts/SocialSdk.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Accounts/StandInToken.h"
#include "engine/Core/MainThreadQueue.h"

namespace engine {

namespace {

std::unique_ptr<SocialSdk>& Slot() {
  static std::unique_ptr<SocialSdk> instance;
  return instance;
}

std::string Trim(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(start, end - start + 1));
}

}  // namespace

SocialSdk::~SocialSdk() {
  *_alive = false;
}

SocialSdk& SocialSdk::DefaultInstance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<SocialSdk>();
  return *slot;
}

void SocialSdk::ResetDefaultInstance() {
  Slot().reset();
}

// Runs fn from the main-thread queue, but only if this object still exists then. The destructor
// clears the flag, and the weak pointer keeps a waiting entry from reaching a destroyed object
// through its captured this.
void SocialSdk::Post(std::function<void()> fn) {
  MainThreadQueue::Post([alive = std::weak_ptr<bool>(_alive), fn = std::move(fn)] {
    auto live = alive.lock();
    if (live && *live) fn();
  });
}

void SocialSdk::Init(InitCallback onInitComplete, HideGameCallback onHideGame) {
  _onHideGame = std::move(onHideGame);
  Post([this, done = std::move(onInitComplete)] {
    _initialized = true;
    if (done) done();
  });
}

void SocialSdk::ShowGame(bool isGameShown) {
  if (_onHideGame) _onHideGame(isGameShown);
}

// Returns nothing, with the reason in error, when there is no account; a token that could not be
// issued also ends in nothing.
std::optional<SocialSdk::AccessToken> SocialSdk::MakeToken(LoginOutcome outcome,
                                                           std::vector<std::string> permissions,
                                                           std::string* error) const {
  if (!_account) {
    *error = "there is no social-network account to log in with";
    return std::nullopt;
  }
  StandInToken::Flaw flaw = outcome == LoginOutcome::BadlySignedToken ? StandInToken::Flaw::BadSignature
                            : outcome == LoginOutcome::ExpiredToken   ? StandInToken::Flaw::Expired
                                                                      : StandInToken::Flaw::None;
  AccessToken token;
  token.tokenString = StandInToken::Issue(
      kProvider, _account->id, _account->firstName + " " + _account->lastName, flaw, error, &token.expiresAt);
  if (token.tokenString.empty()) return std::nullopt;
  token.userId = _account->id;
  token.permissions.emplace_back(kBasicPermission);
  // The basic permission is already in the list, so asking for it again, or for another one twice,
  // adds nothing. A MissingPermission login is left with the basic one alone.
  if (outcome != LoginOutcome::MissingPermission) {
    for (std::string& permission : permissions) {
      if (std::find(token.permissions.begin(), token.permissions.end(), permission) ==
          token.permissions.end()) {
        token.permissions.push_back(std::move(permission));
      }
    }
  }
  return token;
}

void SocialSdk::ActivateApp() {
  ++_activations;
  if (!_token || !_sessionAccount || !_account || _account->id != _sessionAccount->id) return;
  std::string error;
  // Renews with the outcome of the original login, so a session begun with an expired token gets
  // an expired one again. If no token can be made, the old one stays.
  std::optional<AccessToken> renewed = MakeToken(_tokenOutcome, _token->permissions, &error);
  if (renewed) _token = std::move(renewed);
}

// Sets the session before returning, with no dialog, script or initialisation check, unlike a
// login.
bool SocialSdk::StartSession(std::vector<std::string> permissions) {
  std::string error;
  std::optional<AccessToken> token = MakeToken(LoginOutcome::Success, std::move(permissions), &error);
  if (!token) return false;
  _token = std::move(token);
  _tokenOutcome = LoginOutcome::Success;
  _sessionAccount = _account;
  return true;
}

void SocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback done) {
  LoginResult result;
  std::optional<Account> account;
  LoginOutcome outcome = LoginOutcome::Success;
  // Init raises this flag in its posted step, so a login made before that step has run fails here,
  // without showing a dialog or using up a scripted outcome.
  if (!_initialized) {
    result.error = "the social-network SDK is not initialised";
  } else {
    ++_loginDialogs;
    if (!_loginScript.empty()) {
      outcome = _loginScript.front();
      _loginScript.pop_front();
    }
    if (outcome == LoginOutcome::Cancel) {
      result.cancelled = true;
    } else if (outcome == LoginOutcome::Error) {
      result.error = "the social network could not be reached";
    } else {
      result.accessToken = MakeToken(outcome, std::move(permissions), &result.error);
      account = _account;
    }
  }
  Post([this, result, account, outcome, done = std::move(done)] {
    // A cancelled or failed login leaves an earlier session as it was.
    if (result.accessToken) {
      _token = result.accessToken;
      _tokenOutcome = outcome;
      _sessionAccount = account;
    }
    if (done) done(result);
  });
}

SocialSdk::GraphResult SocialSdk::Answer(GraphOutcome outcome, const std::string& query,
                                         const std::string& method) const {
  GraphResult result;
  if (!_token || !_sessionAccount) {
    result.error = "the graph request needs a logged-in session";
    return result;
  }
  constexpr std::string_view kPrefix = "me?fields=";
  if (method != "GET" || !query.starts_with(kPrefix)) {
    result.error = "unknown graph request";
    return result;
  }
  switch (outcome) {
    case GraphOutcome::Cancel:
      result.cancelled = true;
      return result;
    case GraphOutcome::Error:
      result.error = "the graph service failed";
      return result;
    case GraphOutcome::NotJson:
      result.rawResult = "<html><body>Service unavailable</body></html>";
      return result;
    case GraphOutcome::Success:
    case GraphOutcome::MissingId:
      break;
  }
  const Account& account = *_sessionAccount;
  nlohmann::json answer = nlohmann::json::object();
  std::string_view fields = std::string_view(query).substr(kPrefix.size());
  while (!fields.empty()) {
    size_t comma = fields.find(',');
    // Trimming lets a list such as "first_name, picture" match despite the blank after the comma.
    // Names not handled below add nothing to the answer.
    std::string field = Trim(fields.substr(0, comma));
    fields = comma == std::string_view::npos ? std::string_view() : fields.substr(comma + 1);
    if (field == "first_name") {
      answer["first_name"] = account.firstName;
    } else if (field == "last_name") {
      answer["last_name"] = account.lastName;
    } else if (field == "name") {
      answer["name"] = account.firstName + " " + account.lastName;
    } else if (field == "picture") {
      answer["picture"] = {
          {"data", {{"url", account.pictureUrl}, {"is_silhouette", account.pictureUrl.empty()}}}};
    }
  }
  // The graph service always names the object it answers about.
  if (outcome != GraphOutcome::MissingId) answer["id"] = account.id;
  // By default dump throws on text that is not valid UTF-8; the replace handler writes a
  // substitution character instead.
  result.rawResult = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return result;
}

void SocialSdk::GraphRequest(std::string query, std::string method, GraphCallback done) {
  GraphOutcome outcome = GraphOutcome::Success;
  // A scripted outcome is used up even when Answer then refuses the request for want of a session
  // or for an unknown query.
  if (!_graphScript.empty()) {
    outcome = _graphScript.front();
    _graphScript.pop_front();
  }
  GraphResult result = Answer(outcome, query, method);
  Post([result, done = std::move(done)] {
    if (done) done(result);
  });
}

}  // namespace engine
