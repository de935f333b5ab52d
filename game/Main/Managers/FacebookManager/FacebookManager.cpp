/*
 * Runs the social-network login as a chain of callbacks and keeps the token and account key it
 * yields. Login passes through WithSdk to OnInitComplete, which either uses the SDK's open session
 * or asks for permissions and continues in OnLoginResult. Both routes meet in FetchData;
 * OnProfileAnswer checks the answer and starts the cloud sign-in, and OnCloudSignIn alone raises
 * LOGEDIN_SUCCESSFULLY. _model holds token and id together in memory, while LoadModel and
 * SaveModel split them between the secure store and the profile slot.
 */
#include "Main/Managers/FacebookManager/FacebookManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/Data/SlotJson.h"
#include "Main/Managers/DataManager/CloudClients.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/FacebookManager/IPlayerNotifications.h"
#include "Main/Managers/FacebookManager/IWindowOpener.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PlayerProfileManager/PlayerProfileManager.h"
#include "engine/Cloud/DatabaseKeys.h"

namespace game {

void FacebookManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&FacebookManager::_dataManager, &FacebookManager::_playerProfileManager,
                &FacebookManager::_localizationManager, &FacebookManager::_cloud,
                &FacebookManager::_windowManager, &FacebookManager::_notificationHintManager);
}

namespace {

// A member of the profile answer as text; missing or null: empty.
std::string Member(const nlohmann::json& answer, const char* name) {
  auto it = answer.find(name);
  if (it == answer.end() || it->is_null()) return {};
  // dump() would put quotes round a string, so strings are read directly. Other values become
  // their JSON text: a numeric id 12345 gives "12345".
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

FacebookManager::FacebookManager() = default;

// Only std::exception and types derived from it are caught; anything else reaches the caller. A
// callback that runs after work has returned is outside this guard and needs its own.
template <class F>
bool FacebookManager::Try(F&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    Log::Exception(Channel::Facebook, e);
    ERROR_OCCURE.Invoke();
    return false;
  }
}

void FacebookManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  LoadModel();
}

// ------------------------------------------------------------------- model

void FacebookManager::LoadModel() {
  bool isExists = false;
  FacebookManagerModel stored =
      _dataManager->Load<FacebookManagerModel>(DataType::FacebookManagerModel, isExists);
  engine::SecureStore& store = _cloud->Store();
  _model = stored;
  _hasModel = true;
  if (!stored.AccessToken.empty()) {
    // An older profile kept the token in its slot: it moves to the secure
    // store and leaves the slot (and so the file and the mirror) at once.
    if (!store.Set(kAccessTokenKey, stored.AccessToken)) {
      Log::Error(Channel::Facebook, "The access token of the profile could not be moved to the secure store");
    }
    // The slot is saved with the token blanked, then the copy in memory gets it back so that the
    // session can go on using it. This also happens when the secure store refused the token, which
    // then exists in memory only.
    _model.AccessToken.clear();
    _dataManager->Save(DataType::FacebookManagerModel, _model);
    _model.AccessToken = stored.AccessToken;
    return;
  }
  _model.AccessToken = store.Get(kAccessTokenKey).value_or(std::string());
}

void FacebookManager::SaveModel() {
  // An empty token deletes the stored entry, so an earlier token cannot come back at the next
  // LoadModel.
  if (_model.AccessToken.empty()) {
    _cloud->Store().Remove(kAccessTokenKey);
  } else if (!_cloud->Store().Set(kAccessTokenKey, _model.AccessToken)) {
    Log::Error(Channel::Facebook, "The access token could not be kept in the secure store");
  }
  FacebookManagerModel slot = _model;
  slot.AccessToken.clear();
  bool isExists = false;
  // The slot is rewritten only when that changes it. A stored id "7" with no token and a new id
  // "7" is skipped; a new id "8", or a token still in the slot, causes a write.
  const auto current = _dataManager->Load<FacebookManagerModel>(DataType::FacebookManagerModel, isExists);
  // A model without an id is what an empty slot reads as: nothing to write.
  if (isExists ? current.Id == slot.Id && current.AccessToken.empty() : !slot.Id) return;
  _dataManager->Save(DataType::FacebookManagerModel, slot);
}

void FacebookManager::CreateModel() {
  // Loading first keeps the saved Id, because SaveModel writes the whole record and only the token
  // is replaced here. With no SDK token the field becomes empty and SaveModel removes the
  // secure-store entry.
  LoadModel();
  const auto& token = Sdk().CurrentAccessToken();
  _model.AccessToken = token ? token->tokenString : std::string();
  SaveModel();
}

std::string FacebookManager::CurrentAccessToken() const {
  // Before injection or the first LoadModel the answer is simply empty.
  if (_dataManager == nullptr || !_hasModel) return {};
  try {
    // Holding a token is not enough: CreateModel stores one before the cloud sign-in has
    // succeeded, so the profile's login type decides.
    if (_dataManager->GetUserAuthorizationMethod() != LoginAppType::Facebook) return {};
  } catch (const std::exception& e) {
    Log::Exception(Channel::Facebook, e);
    return {};
  }
  return _model.AccessToken;
}

// ------------------------------------------------------------------- login

void FacebookManager::WithSdk(std::function<void()> ready, std::function<void(bool)> onHideGame) {
  Try([&] {
    engine::SocialSdk& sdk = Sdk();
    if (sdk.IsInitialized()) {
      sdk.ActivateApp();
      // Here ready runs inside this Try, before WithSdk returns. After Init it may run later,
      // outside it, which is why OnInitComplete and Logout have a Try of their own.
      ready();
    } else {
      sdk.Init(_lifetime.Wrap(std::move(ready)), _lifetime.Wrap(std::move(onHideGame)));
    }
  });
}

void FacebookManager::Login() {
  WithSdk([this] { OnInitComplete(); }, [this](bool shown) { OnHideUnity(shown); });
}

bool FacebookManager::TryToStartLogin() {
  if (_dataManager->LoadInt(DataType::IsFacebookLoginRewardWasCollected) == 1) {
    Login();
    return true;
  }
  _windowManager->Open(WindowPopUp::FacebookLoginRewardPopup);
  return false;
}

void FacebookManager::OnInitComplete() {
  Try([&] {
    engine::SocialSdk& sdk = Sdk();
    if (sdk.IsLoggedIn()) {
      // A session of the SDK outlives a logout of the profile: no dialog.
      CreateModel();
      FetchData();
      return;
    }
    _windowManager->Open(WindowPopUp::AdsLoading);
    sdk.LogInWithReadPermissions(_accessTokenRequiredPermissions,
                                 _lifetime.Wrap([this](const auto& result) { OnLoginResult(result); }));
  });
}

void FacebookManager::OnHideUnity(bool) {
  HandleRefusedPermission();
}

// A login can succeed while the player declines a permission, so the granted list is compared with
// the required one. A token that grants only "email" fails for lack of "gaming_profile"; no token
// fails too.
bool FacebookManager::HasRequiredPermissions() const {
  const auto& token = Sdk().CurrentAccessToken();
  if (!token) return false;
  return std::all_of(_accessTokenRequiredPermissions.begin(), _accessTokenRequiredPermissions.end(),
                     [&](const std::string& permission) {
                       return std::find(token->permissions.begin(), token->permissions.end(), permission) !=
                              token->permissions.end();
                     });
}

void FacebookManager::OnLoginResult(const engine::SocialSdk::LoginResult& result) {
  bool refused = false;
  Try([&] { refused = result.cancelled || !HasRequiredPermissions(); });
  if (refused) {
    // The waiting screen closes itself.
    HandleRefusedPermission();
    return;
  }
  // Without a stored model no profile request is started. Each step has its own Try, so the
  // waiting window below is closed even after a failure; the profile answer may still be pending
  // then.
  if (Try([&] { CreateModel(); })) Try([&] { FetchData(); });
  Try([&] { _windowManager->Close(WindowPopUp::AdsLoading); });
}

// Does not catch anything itself: both callers wrap it in Try.
void FacebookManager::FetchData() {
  Sdk().GraphRequest(kProfileRequest, "GET",
                     _lifetime.Wrap([this](const auto& result) { OnProfileAnswer(result); }));
}

void FacebookManager::OnProfileAnswer(const engine::SocialSdk::GraphResult& result) {
  if (!result.error.empty() || result.cancelled) {
    HandleFailedRequest();
    return;
  }
  std::string name;
  std::string id;
  try {
    const nlohmann::json answer = nlohmann::json::parse(result.rawResult);
    if (!answer.is_object()) throw std::runtime_error("The profile answer is no JSON object");
    // Only the id is mandatory. A first name "Ann" without a last name gives "Ann " and the login
    // goes on.
    name = Member(answer, "first_name") + " " + Member(answer, "last_name");
    id = Member(answer, "id");
    if (id.empty()) throw std::runtime_error("The profile answer has no \"id\"");
  } catch (const std::exception& e) {
    Log::Exception(Channel::Facebook, e);
    HandleFailedRequest();
    return;
  }
  // Checked before the sign-in starts. The log line gives only the length of the id, not the id.
  if (!engine::DatabaseKeys::IsValidKey(id)) {
    Log::Error(Channel::CloudServices, "The social network's id of " + std::to_string(id.size()) +
                                           " characters is no account key; the login is refused");
    HandleFailedRequest();
    return;
  }
  // The id becomes an account key only once our server has verified the
  // token that names it.
  const auto& token = Sdk().CurrentAccessToken();
  // The SDK's present token comes first; the copy in the model serves when the SDK reports none.
  engine::AuthClient::Credential credential{std::string(engine::SocialSdk::kProvider),
                                            token ? token->tokenString : _model.AccessToken};
  try {
    // The lambda copies name, since the local variable may be gone when the answer arrives. The
    // catch below covers only the start of the request; a refusal arrives in OnCloudSignIn.
    _cloud->Auth().SignIn(std::move(credential),
                          _lifetime.Wrap([this, name](const engine::AuthClient::Result& signIn) {
                            OnCloudSignIn(signIn, name);
                          }));
  } catch (const std::exception& e) {
    Log::Exception(Channel::Facebook, e);
    HandleFailedRequest();
  }
}

void FacebookManager::OnCloudSignIn(const engine::AuthClient::Result& result, const std::string& name) {
  if (result.status != engine::AuthClient::Status::Succeeded) {
    Log::Error(Channel::CloudServices,
               "The sign-in with the social network's account failed: " +
                   (result.status == engine::AuthClient::Status::Cancelled ? std::string("cancelled")
                                                                           : result.error));
    HandleFailedRequest();
    return;
  }
  try {
    // The key is taken from the sign-in result. The id in the profile answer served only for the
    // checks before it.
    const std::string key = result.user.id;
    if (!_hasModel) CreateModel();
    _model.Id = key;
    // Saved before the event, so listeners that read Model() or the slot find the new key.
    SaveModel();
    if (_dataManager->LoadInt(DataType::DoesFBLoginWasExecuted) == 0) {
      _dataManager->SaveInt(DataType::DoesFBLoginWasExecuted, 1);
    }
    LOGEDIN_SUCCESSFULLY.Invoke(LoginFacebookUserData{key, name, nullptr});
  } catch (const std::exception& e) {
    Log::Exception(Channel::Facebook, e);
    HandleFailedRequest();
  }
}

void FacebookManager::Notify(const char* key, const char* logText) {
  const std::string text = _localizationManager->Get(key);
  Log::Info(Channel::Debug, logText);
  // The same text serves as title and message. ERROR_OCCURE comes last, so the notice has been
  // requested before listeners react.
  _notificationHintManager->ShowNotification(text, text);
  ERROR_OCCURE.Invoke();
}

void FacebookManager::HandleRefusedPermission() {
  Notify(kLocalizationKeyPermissionRequired, "Permission required");
}

void FacebookManager::HandleFailedRequest() {
  Notify(kLocalizationKeySomethingWentWrong, "Something went wrong");
}

// ------------------------------------------------------------------ logout

void FacebookManager::Logout() {
  // One Try covers all the steps, so LOGEDOUT is raised only when everything before it went
  // through. The token is dropped, but _model.Id is left as it is.
  Try([&] {
    Sdk().LogOut();
    _playerProfileManager->Logout();
    // The cloud session and the stored token go with the SDK's session.
    _cloud->Auth().SignOut();
    _model.AccessToken.clear();
    _cloud->Store().Remove(kAccessTokenKey);
    LOGEDOUT.Invoke();
  });
}

void FacebookManager::InitAndLogout() {
  // For callers that cannot tell whether the SDK is initialised, as Logout uses it directly. The
  // hide callback raises ERROR_OCCURE here without the notice that Login shows.
  WithSdk([this] { Logout(); }, [this](bool) { ERROR_OCCURE.Invoke(); });
}

bool FacebookManager::IsLoggedIn() {
  bool loggedIn = false;
  // If the login type cannot be read, the result stays false and Try raises ERROR_OCCURE, so even
  // this query can reach error listeners.
  Try([&] { loggedIn = _playerProfileManager->GetUserAuthorizationMethod() == LoginAppType::Facebook; });
  return loggedIn;
}

bool FacebookManager::IsSDKInitializedAndLoggedIn() {
  bool loggedIn = false;
  Try([&] {
    engine::SocialSdk& sdk = Sdk();
    // The order matters: an SDK that is not initialised is not asked for its session.
    loggedIn = sdk.IsInitialized() && sdk.IsLoggedIn();
  });
  return loggedIn;
}

}  // namespace game
