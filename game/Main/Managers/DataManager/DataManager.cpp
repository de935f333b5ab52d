#include "Main/Managers/DataManager/DataManager.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/Data/SlotJsonReader.h"
#include "Main/Managers/DataManager/CloudClients.h"
#include "Main/Managers/DataManager/Guid.h"
#include "Main/Managers/DataManager/ProfileSerializer.h"
#include "engine/Analytics/AnalyticsService.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Cloud/DatabaseKeys.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"
#include "engine/Device/Device.h"
#include "engine/Device/SecureStore.h"

namespace game {

namespace {

constexpr size_t kPlaceholderSlots = 42;  // one per DataType member

std::string StampText(engine::DateTime local) {
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "%04d%02d%02d-%02d%02d%02d", local.Year(), local.Month(), local.Day(),
                local.Hour(), local.Minute(), local.Second());
  return buffer;
}

// Decimal text of a 32-bit integer with blanks around, as the original's
// integer parse takes it.
std::optional<int> ParseInt(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

DataManager::DataManager() : DataManager(nullptr) {}

DataManager::DataManager(std::unique_ptr<IDatabaseProxy> database) : DataManager(std::move(database), {}) {}

DataManager::DataManager(std::unique_ptr<IDatabaseProxy> database, std::string folder)
    : _database(std::move(database)), _folder(std::move(folder)) {
  _currentUser.Datas.resize(kPlaceholderSlots);
}

DataManager::~DataManager() = default;

std::string DataManager::FilePath() {
  return FilePath(engine::Paths::PersistentFolder());
}

std::string DataManager::FilePath(const std::string& folder) {
  return engine::Paths::Combine(folder, std::string(kPlayerPrefsKeyUser));
}

std::string DataManager::Folder() const {
  return _folder.empty() ? engine::Paths::PersistentFolder() : _folder;
}

double DataManager::Now() const {
  return engine::Clock::MonotonicSeconds();
}

void DataManager::Initialize() {
  _updateTime = kNoSave;
  // What a kill in the middle of a write left behind.
  engine::Files::RemoveStaleTemporaries(Folder());

  _currentUser = LoadProfile();
  _hasProfile = true;
  _disposed = false;

  if (_currentUser.IsLocal()) {
    Log::Info(Channel::Core, "Init local " + CurrentUserId());
  } else {
    Log::Info(Channel::Core, "Init from server " + CurrentUserAuthKey());
  }

  MarkAsUpdate();
  if (_timer != nullptr) _timer->POST_TICK.Add({this, &DataManager::OnPostTick});
  INITIALIZED.Invoke(true);
  if (_applicationEvents != nullptr) {
    _applicationEvents->APPLICATION_QUITED.Add({this, &DataManager::OnApplicationQuited});
    _applicationEvents->APPLICATION_PAUSED.Add({this, &DataManager::OnApplicationPaused});
  }
}

DataManager::User DataManager::LoadProfile() {
  const std::string path = ProfilePath();
  std::string text;
  bool fromFile = false;
  try {
    User user;
    bool hasVersion = true;
    if (engine::Files::Exists(path)) {
      fromFile = true;
      auto read = engine::Files::ReadText(path);
      if (!read) throw std::runtime_error("The profile file " + path + " cannot be read");
      text = std::move(*read);
      user = ParseProfile(text, hasVersion);
    } else if (engine::Preferences::HasKey(kPlayerPrefsKeyUser)) {
      // A profile of an older install; the preference goes once the file
      // holds it.
      _deleteLegacyPreference = true;
      text = engine::Preferences::GetString(kPlayerPrefsKeyUser);
      user = ParseProfile(text, hasVersion);
    } else {
      user = CreateUser(std::nullopt);
    }
    if (user.Version <= 5) {
      // An old format starts over. A text without any Version is no old
      // format but a damaged profile ("{}", a cut-off write): it is kept.
      if (!hasVersion && !SetAside(text, fromFile, true) && !fromFile) _deleteLegacyPreference = false;
      user = MigrationUser(user);
    }
    return user;
  } catch (const std::exception& e) {
    Log::Exception(Channel::Core, e);
    // The legacy preference is only deleted once its text is kept elsewhere.
    if (!SetAside(text, fromFile, false) && !fromFile) _deleteLegacyPreference = false;
    return CreateUser(std::nullopt);
  }
}

DataManager::User DataManager::ParseProfile(const std::string& text, bool& hasVersion) {
  const nlohmann::json json = SlotJson::Parse(text);
  if (json.is_null()) throw SlotJsonError("The profile text is null");
  User user;
  SlotJsonReader::Read(json, user);
  // The reader matches member names exactly or else ignoring letter case.
  hasVersion = false;
  for (const auto& item : json.items()) {
    if (engine::EqualsIgnoreCase(item.key(), "Version")) hasVersion = true;
  }
  // The system always writes every slot and no more; a shorter list would
  // leave the high slots out of reach, a longer one is written back as long.
  FitSlots(user);
  if (!user.Id || user.Id->empty()) {
    user.Id = Guid::NewGuid();
    Log::Warning(Channel::Core, "The profile had no id; it now has the id " + *user.Id);
  }
  return user;
}

void DataManager::FitSlots(User& user) {
  const auto count = static_cast<size_t>(kCountFields);
  if (user.Datas.size() > count) {
    Log::Warning(Channel::Core, "The profile had " + std::to_string(user.Datas.size()) + " slots; the " +
                                    std::to_string(user.Datas.size() - count) + " past " +
                                    std::to_string(count) + " were dropped");
  }
  user.Datas.resize(count);
}

std::string DataManager::FreeCopyPath(const std::string& tag) const {
  const std::string folder = Folder();
  const std::string stamp = StampText(engine::Clock::LocalNow());
  for (int n = 1;; ++n) {
    std::string name =
        std::string(kUnreadableCopyPrefix) + tag + stamp + (n > 1 ? "-" + std::to_string(n) : "");
    std::string copy = engine::Paths::Combine(folder, name);
    if (!engine::Files::Exists(copy)) return copy;
  }
}

bool DataManager::SetAside(const std::string& unreadableText, bool fromFile, bool missingVersion) {
  const std::string copy = FreeCopyPath("");
  bool kept = false;
  if (fromFile) {
    std::error_code error;
    std::filesystem::rename(ProfilePath(), copy, error);
    kept = !error;
    if (!kept) kept = !unreadableText.empty() && engine::Files::WriteAtomic(copy, unreadableText);
  } else if (!unreadableText.empty()) {
    kept = engine::Files::WriteAtomic(copy, unreadableText);
  } else {
    return false;
  }
  const std::string source = fromFile ? "file" : "preference";
  const std::string what =
      missingVersion ? "profile " + source + " without a Version" : "unreadable profile " + source;
  if (kept) {
    Log::Warning(Channel::Core, "The " + what + " was kept as " + copy + "; starting a new profile");
  } else {
    Log::Error(Channel::Core, "The " + what + " could not be kept as " + copy);
  }
  return kept;
}

void DataManager::SetCurrentUser(User user) {
  FitSlots(user);
  _currentUser = std::move(user);
  _hasProfile = true;
}

DataManager::User DataManager::CreateUser(std::optional<std::string> authKey) {
  User user;
  user.Id = Guid::NewGuid();
  user.Datas.resize(kCountFields);
  user.AuthKey = std::move(authKey);
  user.Version = kVersion;
  user.LastUpdatedTime = engine::DateTime::MinValue();
  return user;
}

DataManager::User DataManager::MigrationUser(const User& user) {
  return CreateUser(user.AuthKey);
}

void DataManager::Clear() {
  Clear(engine::Paths::PersistentFolder());
}

void DataManager::Clear(const std::string& profileFolder) {
  engine::Preferences::DeleteAll();
  engine::Preferences::Save();
  engine::Files::Delete(FilePath(profileFolder));
  std::error_code error;
  const std::filesystem::path folder(profileFolder);
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kUnreadableCopyPrefix)) engine::Files::Delete(entry.path().string());
  }
}

void DataManager::KeepUnreadableSlot(DataType type, const std::string& text) {
  if (text.empty()) return;
  auto it = _unreadableSlots.find(type);
  if (it != _unreadableSlots.end() && it->second.text == text) return;  // kept already
  const std::string copy = FreeCopyPath("slot" + std::to_string(static_cast<int>(type)) + "-");
  const bool kept = engine::Files::WriteAtomic(copy, text);
  if (kept) {
    Log::Warning(Channel::Core, "The unreadable slot " + engine::EnumName(type) + " (" +
                                    std::to_string(static_cast<int>(type)) + ") was kept as " + copy);
  } else {
    Log::Error(Channel::Core,
               "The unreadable slot " + engine::EnumName(type) + " could not be kept as " + copy);
  }
  _unreadableSlots[type] = UnreadableSlot{text, kept ? copy : std::string()};
}

std::optional<std::string> DataManager::UnreadableSlotCopy(DataType type) const {
  auto it = _unreadableSlots.find(type);
  if (it == _unreadableSlots.end()) return std::nullopt;
  const auto index = static_cast<size_t>(type);
  if (index >= _currentUser.Datas.size() || !_currentUser.Datas[index] ||
      *_currentUser.Datas[index] != it->second.text) {
    return std::nullopt;  // written since
  }
  return it->second.copy;
}

std::string DataManager::SlotName(DataType type) {
  return "slot " + engine::EnumName(type) + " (" + std::to_string(static_cast<int>(type)) + ")";
}

void DataManager::StoreSlot(DataType type, std::string text) {
  const auto index = static_cast<size_t>(type);
  if (static_cast<int>(type) < 0) throw std::out_of_range("No profile slot " + std::to_string(int(type)));
  if (index >= _currentUser.Datas.size())
    _currentUser.Datas.resize(std::max(index + 1, size_t(kCountFields)));
  _currentUser.Datas[index] = std::move(text);
}

std::string DataManager::HookedSlotText(DataType type) const {
  const auto index = static_cast<size_t>(type);
  std::string text;
  if (static_cast<int>(type) >= 0 && index < _currentUser.Datas.size() && _currentUser.Datas[index]) {
    text = *_currentUser.Datas[index];
  }
  return InputRecorderHook::Current().LoadData(engine::EnumName(type), std::move(text));
}

void DataManager::LogSlotFailure(const std::exception& e) const {
  Log::Exception(Channel::Core, e);
}

void DataManager::Save(DataType type, std::nullptr_t) {
  try {
    StoreSlot(type, "null");
  } catch (const std::exception& e) {
    LogSlotFailure(e);
    return;
  }
  MarkAsUpdate();
}

void DataManager::SaveInt(DataType type, int data) {
  try {
    StoreSlot(type, std::to_string(data));
  } catch (const std::exception& e) {
    LogSlotFailure(e);
    return;
  }
  MarkAsUpdate();
}

int DataManager::LoadInt(DataType type) {
  try {
    const auto index = static_cast<size_t>(type);
    int value = 0;
    if (static_cast<int>(type) >= 0 && index < _currentUser.Datas.size() && _currentUser.Datas[index]) {
      const std::string& text = *_currentUser.Datas[index];
      if (auto parsed = ParseInt(text)) {
        value = *parsed;
      } else {
        KeepUnreadableSlot(type, text);
      }
    }
    return InputRecorderHook::Current().LoadIntData(engine::EnumName(type), value);
  } catch (const std::exception& e) {
    LogSlotFailure(e);
    return 0;
  }
}

LoginAppType DataManager::GetUserAuthorizationMethod() {
  return Load<LoginAppType>(DataType::AuthorizationType);
}

void DataManager::MarkAsUpdate() {
  const double now = Now();
  // A pending deadline is never pushed back; a change after a passed
  // deadline (before the tick that saves) starts a new one.
  if (_updateTime == kNoSave || now >= _updateTime) _updateTime = now + kDelay;
}

bool DataManager::IsSavePending() const {
  return _updateTime != kNoSave;
}

void DataManager::OnPostTick() {
  if (Now() > _updateTime) {
    _updateTime = kNoSave;
    _writeAtPostTick = false;
    SaveUpdate();
  } else if (_writeAtPostTick) {
    WriteFileNow();
  }
}

void DataManager::OnApplicationPaused(bool paused) {
  // A phone may end a background app without a quit call.
  if (paused && IsSavePending()) {
    _updateTime = kNoSave;
    SaveUpdate();
  }
}

void DataManager::OnApplicationQuited() {
  Dispose();
}

void DataManager::WriteFileNow() {
  _writeAtPostTick = false;
  if (!_hasProfile) return;
  _currentUser.LastUpdatedTime = engine::Clock::LocalNow();
  const std::string path = ProfilePath();
  if (!engine::Files::WriteAtomic(path, ProfileSerializer::Serialize(_currentUser), false)) {
    Log::Error(Channel::Core, "The profile could not be written to " + path);
  }
}

void DataManager::WriteFileAtEndOfFrame() {
  _writeAtPostTick = true;
}

void DataManager::SaveUpdate() {
  if (!_hasProfile) return;
  _currentUser.LastUpdatedTime = engine::Clock::LocalNow();
  const std::string& text = ProfileSerializer::Serialize(_currentUser);
  const std::string path = ProfilePath();
  if (engine::Files::WriteAtomic(path, text, true)) {
    if (_deleteLegacyPreference) {
      engine::Preferences::DeleteKey(kPlayerPrefsKeyUser);
      engine::Preferences::Save();
      _deleteLegacyPreference = false;
    }
  } else {
    Log::Error(Channel::Core, "The profile could not be written to " + path);
  }
  if (!_currentUser.IsLocal() && _database) {
    try {
      _database->SetValueAsync(IDatabaseProxy::UsersNode(), CurrentUserId(), text);
    } catch (const std::invalid_argument& e) {
      Log::Error(Channel::CloudServices, std::string("The profile is not mirrored: ") + e.what());
    } catch (const std::exception& e) {
      Log::Exception(Channel::Core, e);
    }
  }
}

void DataManager::Dispose() {
  if (_disposed) {
    WaitForDatabase();
    return;
  }
  if (_applicationEvents != nullptr) {
    _applicationEvents->APPLICATION_QUITED.Remove({this, &DataManager::OnApplicationQuited});
    _applicationEvents->APPLICATION_PAUSED.Remove({this, &DataManager::OnApplicationPaused});
  }
  if (_timer != nullptr) _timer->POST_TICK.Remove({this, &DataManager::OnPostTick});
  _disposed = true;
  if (IsSavePending()) {
    _updateTime = kNoSave;
    SaveUpdate();
  }
  WaitForDatabase();
}

void DataManager::WaitForDatabase() {
  if (!_database) return;
  try {
    _database->Dispose([](const std::optional<std::string>& error) {
      if (error) Log::Error(Channel::CloudServices, "A database write failed: " + *error);
    });
  } catch (const std::exception& e) {
    Log::Exception(Channel::CloudServices, e);
  }
}

// ------------------------------------------------------------ account links

bool DataManager::CheckLinkNames(const std::string& key, const std::optional<std::string>& id) {
  if (!engine::DatabaseKeys::IsValidKey(key)) {
    Log::Error(Channel::CloudServices, "Refused to link an account: its key of " +
                                           std::to_string(key.size()) +
                                           " characters is no account key; nothing was linked");
    return false;
  }
  if (id && !engine::DatabaseKeys::IsCanonicalGuid(*id)) {
    Log::Error(Channel::CloudServices, "Refused to link an account: the profile's id of " +
                                           std::to_string(id->size()) +
                                           " characters is no profile id; nothing was linked");
    return false;
  }
  return true;
}

bool DataManager::LinkAccount(const std::string& newAuthKey, std::optional<User> user) {
  return Link(newAuthKey, std::move(user), std::nullopt);
}

bool DataManager::LinkAccount(const std::string& newAuthKey, std::optional<User> user, LoginAppType type) {
  return Link(newAuthKey, std::move(user), type);
}

bool DataManager::Link(const std::string& newAuthKey, std::optional<User> user,
                       const std::optional<LoginAppType>& type) {
  User profile = user ? std::move(*user) : CreateUser(newAuthKey);
  if (!CheckLinkNames(newAuthKey, profile.Id.value_or(std::string()))) return false;
  profile.AuthKey = newAuthKey;
  SetCurrentUser(std::move(profile));

  Account link;
  link.DeviceName = engine::Device::DeviceName();
  link.UserId = CurrentUserId();
  link.LastUpdateTime = engine::Clock::LocalNow();
  link.PreviousUserId = CurrentUserId();
  if (type) Save(DataType::AuthorizationType, *type);
  // The link first: the server lets this account write the profile it names.
  WriteLink(newAuthKey, link, "The account link is not written: ");
  SaveUpdate();
  return true;
}

void DataManager::UnlinkAccount(Account account) {
  if (_currentUser.IsLocal()) {
    Log::Warning(Channel::CloudServices, "The profile is linked to no account; there is nothing to unlink");
    return;
  }
  const engine::DateTime now = engine::Clock::LocalNow();
  account.LastUpdateTime = now;
  account.PreviousUserId = CurrentUserId();
  WriteLink(CurrentUserAuthKey(), account, "The account link is not written: ");
  _currentUser.AuthKey.reset();
  _currentUser.LastUpdatedTime = now;
  SaveUpdate();
}

void DataManager::RelinkNewAccountToCurrentUser() {
  if (_currentUser.IsLocal()) return;
  const std::string key = CurrentUserAuthKey();
  const std::string previousId = CurrentUserId();
  User fresh = CreateUser(key);

  Account link;
  link.DeviceName = engine::Device::DeviceName();
  link.UserId = fresh.Id.value_or(std::string());
  link.LastUpdateTime = engine::Clock::LocalNow();
  link.PreviousUserId = previousId;
  SetCurrentUser(std::move(fresh));
  WriteLink(key, link, "Unable to clean and replace account with _database.AccountsRef with message: ");
  SaveUpdate();
}

void DataManager::WriteLink(const std::string& key, const Account& link, const std::string& refusal) {
  if (!_database) return;  // the mirror is off: the profile file alone holds the key
  try {
    _database->SetValueAsync(IDatabaseProxy::AccountsNode(), key, SlotJson::Serialize(link));
  } catch (const std::invalid_argument& e) {
    Log::Error(Channel::CloudServices, refusal + e.what());
  } catch (const std::exception& e) {
    Log::Exception(Channel::CloudServices, e);
  }
}

std::shared_ptr<DataProxy> DataManager::LoadAccount(const std::string& authKey) {
  if (!_database) return DataProxy::FailLater("the cloud database is off (no DatabaseUrl)");
  return _database->FetchAsync(IDatabaseProxy::AccountsNode(), authKey);
}

std::shared_ptr<DataProxy> DataManager::LoadUser(const std::string& id) {
  if (!_database) return DataProxy::FailLater("the cloud database is off (no DatabaseUrl)");
  return _database->FetchAsync(IDatabaseProxy::UsersNode(), id);
}

void DataManager::ClearDownloadedBundles(const std::string& folder) {
  engine::BundleCache cache(engine::Paths::Combine(folder, std::string(engine::BundleCache::kFolderName)));
  if (!cache.ClearCache()) Log::Error(Channel::Core, "The downloaded bundles could not be deleted");
}

void DataManager::RemoveStoredDataKeepOnRemote() {
  RelinkNewAccountToCurrentUser();
  Dispose();
  const std::string folder = Folder();
  ClearDownloadedBundles(folder);
  Clear(folder);
  // The requests under way carry their session already.
  if (!engine::SecureStore(CloudClients::StorePath(folder)).Clear()) {
    Log::Error(Channel::CloudServices, "The secure store could not be emptied");
  }
}

void DataManager::DeleteAll(std::unique_ptr<IDatabaseProxy> database, Completion done,
                            const std::string& folder) {
  const std::string profileFolder = folder.empty() ? engine::Paths::PersistentFolder() : folder;
  std::shared_ptr<IDatabaseProxy> proxy(std::move(database));
  std::optional<std::string> remoteFailure;

  const std::string path = FilePath(profileFolder);
  if (engine::Files::Exists(path)) {
    try {
      auto text = engine::Files::ReadText(path);
      if (!text) throw std::runtime_error("The profile file " + path + " cannot be read");
      bool hasVersion = true;
      const User stored = ParseProfile(*text, hasVersion);
      if (!stored.IsLocal()) {
        if (!proxy) {
          remoteFailure = "the cloud database is off (no DatabaseUrl)";
        } else {
          try {
            proxy->SetValueAsync(IDatabaseProxy::UsersNode(), stored.Id.value_or(std::string()),
                                 SlotJson::Serialize(CreateUser(stored.AuthKey)));
          } catch (const std::exception& e) {
            remoteFailure = e.what();
          }
        }
      }
      engine::Console::Warning("Try to delete in remote storage. User: " + stored.Id.value_or(std::string()));
    } catch (const std::exception& e) {
      Log::Exception(Channel::Core, e);
    }
  }

  ClearDownloadedBundles(profileFolder);
  Clear(profileFolder);
  if (!engine::AnalyticsService::DeleteFiles()) {
    Log::Error(Channel::Core, "The analytics events could not be deleted");
  }

  auto finish = [profileFolder, remoteFailure,
                 done = std::move(done)](const std::optional<std::string>& error) {
    std::optional<std::string> failure = error ? error : remoteFailure;
    if (failure) {
      Log::Error(Channel::CloudServices, "The progress on the server could not be deleted: " + *failure);
    }
    // The server's answer is in: the session and the stored tokens go.
    if (!engine::SecureStore(CloudClients::StorePath(profileFolder)).Clear()) {
      Log::Error(Channel::CloudServices, "The secure store could not be emptied");
    }
    if (done) done(failure);
  };
  if (!proxy) {
    finish(std::nullopt);
    return;
  }
  // The proxy lives until its own wait has ended.
  proxy->Dispose([proxy, finish](const std::optional<std::string>& error) { finish(error); });
}

}  // namespace game
