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
#include "Main/Managers/DataManager/Guid.h"
#include "Main/Managers/DataManager/ProfileSerializer.h"
#include "engine/Core/Clock.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"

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

DataManager::DataManager(std::unique_ptr<IDatabaseProxy> database) : _database(std::move(database)) {
  _currentUser.Datas.resize(kPlaceholderSlots);
}

DataManager::~DataManager() = default;

std::string DataManager::FilePath() {
  return engine::Paths::Combine(engine::Paths::PersistentFolder(), std::string(kPlayerPrefsKeyUser));
}

double DataManager::Now() const {
  return engine::Clock::MonotonicSeconds();
}

void DataManager::Initialize() {
  _updateTime = kNoSave;
  // What a kill in the middle of a write left behind.
  engine::Files::RemoveStaleTemporaries(engine::Paths::PersistentFolder());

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
  const std::string path = FilePath();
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

std::string DataManager::FreeCopyPath(const std::string& tag) {
  const std::string folder = engine::Paths::PersistentFolder();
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
    std::filesystem::rename(FilePath(), copy, error);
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
  engine::Preferences::DeleteAll();
  engine::Preferences::Save();
  engine::Files::Delete(FilePath());
  std::error_code error;
  const std::filesystem::path folder(engine::Paths::PersistentFolder());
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
  const std::string path = FilePath();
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
  const std::string path = FilePath();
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

}  // namespace game
