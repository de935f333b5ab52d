#pragma once
// The player's social-network account: login through the social network's
// SDK with the read permission "gaming_profile", the player's id and name
// from the graph request "me?fields=picture, first_name, last_name", and the
// sign-in at our cloud server with the SDK's access token, whose verified
// account id becomes the profile's account key.
//
//   _facebookManager->LOGEDIN_SUCCESSFULLY.Add({this, &CoverWindow::OnLogin});
//   _facebookManager->ERROR_OCCURE.Add({this, &CoverWindow::OnLoginFailed});
//   if (!_facebookManager->TryToStartLogin()) return;   // the login-reward offer opened instead
//
// Login: with a session left in the SDK, no dialog and no waiting screen;
// otherwise the AdsLoading window waits (it closes itself after a while when
// the login is cancelled) while the SDK asks. A cancelled login or a missing
// permission shows the localised "permission_required" notice, a failed
// profile request or a refused cloud sign-in "something_went_wrong"; each
// raises ERROR_OCCURE. A success stores the id in the model (slot
// FacebookManagerModel), notes the first login in slot DoesFBLoginWasExecuted
// and raises LOGEDIN_SUCCESSFULLY; a failure changes neither slot's id.
//
// The access token lives in the secure store, never in the profile or a log
// line; a token found in an older profile's slot moves there at Initialize.
// Logout ends the SDK session and the cloud session and drops the stored
// token; the profile becomes a guest (slot AuthorizationType). Whether the
// player is signed in with the social network is that slot, not the SDK.
//
// Injected: DataManager, PlayerProfileManager (the login type),
// LocalizationManager, CloudClients, IWindowOpener (the window service),
// IPlayerNotifications (the notification hints).
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/LifetimeGuard.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/FacebookManager/FacebookManagerModel.h"
#include "Main/Managers/FacebookManager/LoginFacebookUserData.h"
#include "Main/Managers/PrefabManager/ISocialAccessToken.h"
#include "engine/Accounts/SocialSdk.h"
#include "engine/Cloud/AuthClient.h"

namespace game {

class CloudClients;
class DataManager;
class IPlayerNotifications;
class IWindowOpener;
class LocalizationManager;
class PlayerProfileManager;

class FacebookManager : public Manager, public ISocialAccessToken {
 public:
  using LoginFacebookUserData = game::LoginFacebookUserData;

  static constexpr const char* kLocalizationKeyPermissionRequired = "permission_required";
  static constexpr const char* kLocalizationKeySomethingWentWrong = "something_went_wrong";
  static constexpr const char* kRequiredPermission = "gaming_profile";
  static constexpr const char* kProfileRequest = "me?fields=picture, first_name, last_name";
  // The secure-store entry of the access token.
  static constexpr const char* kAccessTokenKey = "SocialAccessToken";

  OneListener<const LoginFacebookUserData&> LOGEDIN_SUCCESSFULLY;
  OneListener<> LOGEDOUT;
  OneListener<> ERROR_OCCURE;
  OneListener<> LOGIN;

  FacebookManager();

  // The base initialisation, then the model from its slot (the token from
  // the secure store).
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  void Login();
  // With the login reward collected: Login() and true; otherwise the reward
  // offer opens and no login starts.
  bool TryToStartLogin();
  void Logout();
  void InitAndLogout();
  // The profile is signed in with the social network (slot AuthorizationType).
  bool IsLoggedIn();
  bool IsSDKInitializedAndLoggedIn();
  const FacebookManagerModel& Model() const { return _model; }
  void FireLogin() { LOGIN.Invoke(); }

  // For the profile-picture loader: the token while the profile is signed
  // in with the social network, else empty.
  std::string CurrentAccessToken() const override;

 protected:
  // Out of line: the services are only declared here.
  void CollectInjectFields(Inject& inject) const override;

  DataManager* _dataManager = nullptr;
  PlayerProfileManager* _playerProfileManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  CloudClients* _cloud = nullptr;
  IWindowOpener* _windowManager = nullptr;
  IPlayerNotifications* _notificationHintManager = nullptr;

 private:
  static engine::SocialSdk& Sdk() { return engine::SocialSdk::DefaultInstance(); }
  // Runs `ready` once the SDK is initialised (at once when it is, with an
  // app activation); `onHideGame` is its handler for hiding the game.
  void WithSdk(std::function<void()> ready, std::function<void(bool)> onHideGame);
  void OnInitComplete();
  void OnHideUnity(bool isGameShown);
  void OnLoginResult(const engine::SocialSdk::LoginResult& result);
  bool HasRequiredPermissions() const;
  void CreateModel();
  void FetchData();
  void OnProfileAnswer(const engine::SocialSdk::GraphResult& result);
  void OnCloudSignIn(const engine::AuthClient::Result& result, const std::string& name);
  void HandleRefusedPermission();
  void HandleFailedRequest();
  void Notify(const char* key, const char* logText);
  void LoadModel();
  // The slot without the token, the token into the secure store.
  void SaveModel();
  // Runs `work`; a failure is logged on Facebook and raises ERROR_OCCURE
  // (false).
  template <class F>
  bool Try(F&& work);

  FacebookManagerModel _model;
  bool _hasModel = false;
  std::vector<std::string> _accessTokenRequiredPermissions{kRequiredPermission};
  LifetimeGuard _lifetime;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FacebookManager, "Game.Managers.FacebookManager")
