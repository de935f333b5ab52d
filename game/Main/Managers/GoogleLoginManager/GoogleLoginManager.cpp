/*
 * Signs the player in through a chain of callbacks: Login asks the platform, OnPlatformSignIn
 * hands the id token to the cloud sign-in, and OnCloudSignIn stores the login kind and tells the
 * listener. Both callbacks are wrapped by _lifetime. Exceptions caught along the way end in Fail,
 * which logs them and raises ERROR_OCCURE. The login kind in the profile is what
 * IsUserAuthenticated later goes by.
 */
#include "Main/Managers/GoogleLoginManager/GoogleLoginManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/DataManager/CloudClients.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "engine/AppConfig/AppConfig.h"

namespace game {

void GoogleLoginManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&GoogleLoginManager::_dataManager, &GoogleLoginManager::_cloud);
}

GoogleLoginManager::GoogleLoginManager() {
  SetInitialized(false);
  // A throw in here would stop the manager from being constructed, so it is caught and handed to
  // Fail.
  try {
    engine::PlatformSignIn& signIn = SignInService();
    if (!signIn.HasConfiguration()) {
      Log::Info(Channel::Debug, "Create the sign-in configuration");
      signIn.SetConfiguration(
          {true, engine::AppConfig::Current().GetString(engine::AppConfig::kSignInClientId)});
    }
  } catch (const std::exception& e) {
    Fail(e);
  }
}

void GoogleLoginManager::Fail(const std::exception& e) {
  Log::Exception(Channel::GooglePlayLogin, e);
  ERROR_OCCURE.Invoke();
}

void GoogleLoginManager::Login() {
  try {
    SignInService().SignIn(
        _lifetime.Wrap([this](const engine::PlatformSignIn::Result& result) { OnPlatformSignIn(result); }));
  } catch (const std::exception& e) {
    Fail(e);
  }
}

void GoogleLoginManager::OnPlatformSignIn(const engine::PlatformSignIn::Result& result) {
  // A success without a token counts as a failure, because the token is all that the cloud step is
  // given. There is no exception to log here, so the event is raised directly.
  if (result.status != engine::PlatformSignIn::Status::Succeeded || result.idToken.empty()) {
    ERROR_OCCURE.Invoke();
    return;
  }
  try {
    _cloud->Auth().SignIn(
        {std::string(engine::PlatformSignIn::kProvider), result.idToken},
        _lifetime.Wrap([this](const engine::AuthClient::Result& signIn) { OnCloudSignIn(signIn); }));
  } catch (const std::exception& e) {
    Fail(e);
  }
}

void GoogleLoginManager::OnCloudSignIn(const engine::AuthClient::Result& result) {
  switch (result.status) {
    case engine::AuthClient::Status::Cancelled:
      Log::Info(Channel::Debug, "authTask.IsCanceled: True");
      ERROR_OCCURE.Invoke();
      return;
    case engine::AuthClient::Status::Faulted:
      Log::Info(Channel::Debug, "authTask.IsFaulted: True");
      ERROR_OCCURE.Invoke();
      return;
    case engine::AuthClient::Status::Succeeded:
      break;
  }
  const engine::AuthClient::User& user = result.user;
  Log::Info(Channel::Debug, "user.UserId: " + user.id + "  user.DisplayName: " + user.displayName);
  Log::Info(Channel::Debug, "user.ProviderId: " + user.provider);
  // The slot is written before the event, so a listener that asks IsUserAuthenticated goes by the
  // new login kind.
  _dataManager->Save(DataType::AuthorizationType, LoginAppType::Google);
  SUCCESSFULLY_LOGGED_IN.Invoke(UserData{user.id, user.displayName});
}

void GoogleLoginManager::Logout() {
  // The order matters on failure: if either sign-out throws, the slot keeps its old value and
  // ERROR_OCCURE is raised in place of LOGEDOUT.
  try {
    SignInService().SignOut();
    _cloud->Auth().SignOut();
    _dataManager->Save(DataType::AuthorizationType, LoginAppType::Guest);
    LOGEDOUT.Invoke();
  } catch (const std::exception& e) {
    Fail(e);
  }
}

// Reads the stored login kind and asks neither the platform nor the cloud. A failed read gives
// false and also raises ERROR_OCCURE, so this query can reach the listener.
bool GoogleLoginManager::IsUserAuthenticated() {
  try {
    return _dataManager->GetUserAuthorizationMethod() == LoginAppType::Google;
  } catch (const std::exception& e) {
    Fail(e);
    return false;
  }
}

}  // namespace game
