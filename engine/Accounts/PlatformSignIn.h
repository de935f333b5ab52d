#pragma once
// Stand-in for the phone platform's account sign-in: shows the account
// chooser and hands back an id token for the account picked. The token is a
// SignedToken from provider "platform" (account id, display name, an hour of
// validity), signed with the app configuration's SignInTokenSecret; the
// cloud server's sign-in turns it into a session.
//
// What the device holds and what the player does in the chooser are
// scripted: SetAccount gives the device its account, ScriptNext queues the
// outcome of the next sign-ins (without a script: the account is picked, or
// with no account the sign-in fails). Results arrive on the main thread on a
// later frame (main-thread queue).
//
//   auto& signIn = engine::PlatformSignIn::DefaultInstance();
//   if (!signIn.HasConfiguration()) signIn.SetConfiguration({true, clientId});
//   signIn.SignIn([](const engine::PlatformSignIn::Result& result) { ... });
//
// The configuration is the process's, set once. Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/EnumNames.h"

namespace engine {

class PlatformSignIn {
 public:
  static constexpr std::string_view kProvider = "platform";

  struct Configuration {
    bool requestIdToken = false;
    std::string webClientId;
  };
  struct Account {
    std::string id;  // an account key (DatabaseKeys::IsValidKey)
    std::string displayName;
  };
  enum class Status { Succeeded = 0, Cancelled = 1, Faulted = 2 };
  struct Result {
    Status status = Status::Faulted;
    std::string idToken;  // when Succeeded and an id token was requested; a credential
    std::string error;    // when Faulted
  };
  // What the player or the platform does with the next sign-in.
  enum class Outcome {
    Success = 0,           // the device's account is picked: a valid token
    Cancel = 1,            // the player dismisses the chooser
    Error = 2,             // the platform service fails
    BadlySignedToken = 3,  // a token whose signature does not match
    ExpiredToken = 4,      // a token that expired a minute ago
  };
  using Callback = std::function<void(const Result& result)>;

  PlatformSignIn() = default;
  ~PlatformSignIn();
  PlatformSignIn(const PlatformSignIn&) = delete;
  PlatformSignIn& operator=(const PlatformSignIn&) = delete;

  static PlatformSignIn& DefaultInstance();
  // A fresh stand-in (tests): no configuration, no account, no script.
  static void ResetDefaultInstance();

  bool HasConfiguration() const { return _configuration.has_value(); }
  const std::optional<Configuration>& CurrentConfiguration() const { return _configuration; }
  void SetConfiguration(Configuration configuration) { _configuration = std::move(configuration); }

  void SignIn(Callback done);
  void SignOut() { _signedIn = false; }
  bool IsSignedIn() const { return _signedIn; }

  // The device side.
  void SetAccount(std::optional<Account> account) { _account = std::move(account); }
  void ScriptNext(Outcome outcome) { _script.push_back(outcome); }
  // How often the chooser was shown.
  size_t ChooserShownCount() const { return _chooserShown; }

 private:
  Result Decide(Outcome outcome) const;

  std::optional<Configuration> _configuration;
  std::optional<Account> _account;
  std::deque<Outcome> _script;
  bool _signedIn = false;
  size_t _chooserShown = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine

PD_ENUM_NAMES(engine::PlatformSignIn::Status, "Engine.PlatformSignIn.Status",
              {"Succeeded", engine::PlatformSignIn::Status::Succeeded},
              {"Cancelled", engine::PlatformSignIn::Status::Cancelled},
              {"Faulted", engine::PlatformSignIn::Status::Faulted})
