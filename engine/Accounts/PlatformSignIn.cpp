/*
 * Plays a platform account sign-in from scripted outcomes. SignIn takes the next outcome, has
 * Decide turn it into a finished result at once, and posts that result to the main-thread queue.
 * The signed-in flag and the caller's callback wait for the posted step. A shared alive flag,
 * cleared by the destructor, makes a queued result drop out when the instance is gone.
 */
#include "engine/Accounts/PlatformSignIn.h"

#include "engine/Accounts/StandInToken.h"
#include "engine/Core/MainThreadQueue.h"

namespace engine {

namespace {

std::unique_ptr<PlatformSignIn>& Slot() {
  static std::unique_ptr<PlatformSignIn> instance;
  return instance;
}

}  // namespace

PlatformSignIn::~PlatformSignIn() {
  *_alive = false;
}

PlatformSignIn& PlatformSignIn::DefaultInstance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<PlatformSignIn>();
  return *slot;
}

void PlatformSignIn::ResetDefaultInstance() {
  Slot().reset();
}

// The result starts as Faulted, so the failing branches only have to set the message.
PlatformSignIn::Result PlatformSignIn::Decide(Outcome outcome) const {
  Result result;
  if (outcome == Outcome::Cancel) {
    result.status = Status::Cancelled;
    return result;
  }
  if (outcome == Outcome::Error) {
    result.error = "the platform sign-in service failed";
    return result;
  }
  if (!_account) {
    result.error = "there is no account on this device";
    return result;
  }
  StandInToken::Flaw flaw = outcome == Outcome::BadlySignedToken ? StandInToken::Flaw::BadSignature
                            : outcome == Outcome::ExpiredToken   ? StandInToken::Flaw::Expired
                                                                 : StandInToken::Flaw::None;
  std::string token =
      StandInToken::Issue(kProvider, _account->id, _account->displayName, flaw, &result.error);
  if (token.empty()) return result;
  result.status = Status::Succeeded;
  // A token is issued even when the configuration did not ask for one; it is then dropped and the
  // sign-in still succeeds.
  if (_configuration && _configuration->requestIdToken) result.idToken = std::move(token);
  return result;
}

void PlatformSignIn::SignIn(Callback done) {
  ++_chooserShown;
  Outcome outcome = Outcome::Success;
  if (!_script.empty()) {
    outcome = _script.front();
    _script.pop_front();
  }
  Result result = Decide(outcome);
  MainThreadQueue::Post([this, alive = std::weak_ptr<bool>(_alive), result, done = std::move(done)] {
    auto live = alive.lock();
    if (!live || !*live) return;
    if (result.status == Status::Succeeded) _signedIn = true;
    if (done) done(result);
  });
}

}  // namespace engine
