#pragma once
// Sign-in with the phone platform's own account: the platform's account
// chooser hands back an id token, which our cloud server's sign-in turns
// into a session with a stable user id, the profile's account key.
//
//   _googleLoginManager->SUCCESSFULLY_LOGGED_IN.Add({this, &CoverWindow::OnSignedIn});
//   _googleLoginManager->ERROR_OCCURE.Add({this, &CoverWindow::OnLoginFailed});
//   _googleLoginManager->Login();
//
// A success stores Google in slot AuthorizationType before
// SUCCESSFULLY_LOGGED_IN is raised; every cancellation or failure raises
// ERROR_OCCURE and changes nothing. The cloud step's outcome is logged on
// Debug ("authTask.IsCanceled: True", "authTask.IsFaulted: True", or the
// user's id, name and provider); no token or session ever is. The sign-in
// configuration (an id token for the web client id SignInClientId of the
// app configuration) is set once per process, at the first construction.
//
// Injected: DataManager, CloudClients. Main thread only.
#include "Main/Core/Inject.h"
#include "Main/Core/LifetimeGuard.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/GoogleLoginManager/GoogleLoginUserData.h"
#include "engine/Accounts/PlatformSignIn.h"
#include "engine/Cloud/AuthClient.h"

namespace game {

class CloudClients;
class DataManager;

class GoogleLoginManager : public Manager {
 public:
  using UserData = GoogleLoginUserData;

  OneListener<const UserData&> SUCCESSFULLY_LOGGED_IN;
  OneListener<> LOGEDOUT;
  OneListener<> ERROR_OCCURE;

  GoogleLoginManager();

  void Dispose() override {}

  void Login();
  void Logout();
  // The profile is signed in with the platform account (slot AuthorizationType).
  bool IsUserAuthenticated();

 protected:
  // Out of line: the services are only declared here.
  void CollectInjectFields(Inject& inject) const override;

  DataManager* _dataManager = nullptr;
  CloudClients* _cloud = nullptr;

 private:
  static engine::PlatformSignIn& SignInService() { return engine::PlatformSignIn::DefaultInstance(); }
  void OnPlatformSignIn(const engine::PlatformSignIn::Result& result);
  void OnCloudSignIn(const engine::AuthClient::Result& result);
  void Fail(const std::exception& e);

  LifetimeGuard _lifetime;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GoogleLoginManager, "Game.Managers.GoogleLoginManager")
