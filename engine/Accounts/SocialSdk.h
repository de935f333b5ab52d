#pragma once
// Stand-in for the social network's SDK: initialise, report app activation,
// log in with read permissions, the current access token with its granted
// permissions, graph requests about the player, log out.
//
// The access token is a SignedToken from provider "social" (the account id,
// first and last name, an hour of validity) signed with the app
// configuration's SignInTokenSecret, so the cloud server's sign-in can
// verify it. A session, once logged in, lasts until LogOut (it outlives a
// logout of the game's profile).
//
// The account and what happens are scripted: SetAccount gives the network
// its account, ScriptLogin and ScriptGraph queue the outcome of the next
// logins and graph requests (without a script: success; with no account a
// login fails). Every callback runs on the main thread on a later frame
// (main-thread queue).
//
//   auto& sdk = engine::SocialSdk::DefaultInstance();
//   sdk.Init([&] { sdk.LogInWithReadPermissions({"gaming_profile"}, OnLogin); }, OnHideGame);
//   sdk.GraphRequest("me?fields=picture, first_name, last_name", "GET", OnProfile);
//
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SocialSdk {
 public:
  static constexpr std::string_view kProvider = "social";
  static constexpr std::string_view kBasicPermission = "public_profile";

  struct Account {
    std::string id;  // an account key (DatabaseKeys::IsValidKey)
    std::string firstName;
    std::string lastName;
    std::string pictureUrl;  // empty: no picture
  };
  struct AccessToken {
    std::string tokenString;  // a credential: never log it
    std::string userId;
    std::vector<std::string> permissions;
    int64_t expiresAt = 0;  // unix seconds
  };
  struct LoginResult {
    bool cancelled = false;
    std::string error;  // empty unless the login failed
    std::optional<AccessToken> accessToken;
  };
  struct GraphResult {
    bool cancelled = false;
    std::string error;      // empty unless the request failed
    std::string rawResult;  // the answer's text
  };
  enum class LoginOutcome {
    Success = 0,            // every permission asked for is granted
    Cancel = 1,             // the player closes the login dialog
    Error = 2,              // the network fails
    MissingPermission = 3,  // logged in, but only the basic permission is granted
    BadlySignedToken = 4,   // logged in with a token whose signature does not match
    ExpiredToken = 5,       // logged in with a token that expired a minute ago
  };
  enum class GraphOutcome {
    Success = 0,    // a JSON object with "id" and the fields asked for
    Cancel = 1,     // cancelled
    Error = 2,      // an error text
    MissingId = 3,  // a JSON object without "id"
    NotJson = 4,    // an answer that is not JSON
  };
  using InitCallback = std::function<void()>;
  using HideGameCallback = std::function<void(bool isGameShown)>;
  using LoginCallback = std::function<void(const LoginResult& result)>;
  using GraphCallback = std::function<void(const GraphResult& result)>;

  SocialSdk() = default;
  ~SocialSdk();
  SocialSdk(const SocialSdk&) = delete;
  SocialSdk& operator=(const SocialSdk&) = delete;

  static SocialSdk& DefaultInstance();
  // A fresh stand-in (tests): not initialised, no account, no session.
  static void ResetDefaultInstance();

  void Init(InitCallback onInitComplete, HideGameCallback onHideGame);
  bool IsInitialized() const { return _initialized; }
  // Counts the activation. Like a real SDK, it renews the access token of a
  // live session then (same account, permissions and kind; a new token id),
  // since each token serves one sign-in at the game's server.
  void ActivateApp();
  void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback done);
  bool IsLoggedIn() const { return _token.has_value(); }
  const std::optional<AccessToken>& CurrentAccessToken() const { return _token; }
  // Only "me?fields=a, b, c" (any of id, first_name, last_name, name,
  // picture) with the method GET is known; anything else answers an error.
  void GraphRequest(std::string query, std::string method, GraphCallback done);
  void LogOut() { _token.reset(); }

  // The network and device side.
  void SetAccount(std::optional<Account> account) { _account = std::move(account); }
  void ScriptLogin(LoginOutcome outcome) { _loginScript.push_back(outcome); }
  void ScriptGraph(GraphOutcome outcome) { _graphScript.push_back(outcome); }
  // A session left from an earlier login (with the permissions given);
  // false when there is no account or no signing secret.
  bool StartSession(std::vector<std::string> permissions);
  // The SDK hides or shows the game (its own screen comes up or goes away).
  void ShowGame(bool isGameShown);
  size_t LoginDialogCount() const { return _loginDialogs; }
  size_t ActivationCount() const { return _activations; }

 private:
  std::optional<AccessToken> MakeToken(LoginOutcome outcome, std::vector<std::string> permissions,
                                       std::string* error) const;
  GraphResult Answer(GraphOutcome outcome, const std::string& query, const std::string& method) const;
  void Post(std::function<void()> fn);

  bool _initialized = false;
  bool _initPending = false;
  HideGameCallback _onHideGame;
  std::optional<Account> _account;
  std::optional<AccessToken> _token;
  LoginOutcome _tokenOutcome = LoginOutcome::Success;  // the login that made it
  std::optional<Account> _sessionAccount;
  std::deque<LoginOutcome> _loginScript;
  std::deque<GraphOutcome> _graphScript;
  size_t _loginDialogs = 0;
  size_t _activations = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine
