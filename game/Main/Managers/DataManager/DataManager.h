#pragma once
// The player's profile: one record of numbered text slots (DataType), kept in
// the file "DataManager_User" in the persistent folder and, for a profile
// linked to an account, mirrored to the realtime database.
//
//   _dataManager->Save(DataType::Lives, livesModel);          // JSON text into the slot
//   bool isExists = false;
//   auto model = _dataManager->Load<LivesModel>(DataType::Lives, isExists);
//   _dataManager->SaveInt(DataType::Level, 12);
//   int level = _dataManager->LoadInt(DataType::Level);         // 0 when empty
//
// Records declare their members with PD_JSON_FIELDS (Main/Managers/Data/
// JsonMembers.h); SlotJson.h has the text rules.
//
// Writing is debounced: a change marks the profile dirty and the whole
// profile is written once, on the first post-tick more than 3 seconds later,
// however many slots changed. A pending change is also written at once when
// the app goes to the background or quits, and at Dispose. Every write
// replaces the file atomically, so a kill at any moment leaves the old or the
// new profile. An unreadable profile file, or one without a Version, is moved
// aside (next to it, with a time stamp) before a fresh profile starts; a
// profile of format 5 or lower starts over (keeping its account key) with no
// copy. Read profiles always have 255 slots (padded or trimmed). The text of
// a slot that cannot be read is copied next to the profile at the first
// failed read, before its owner writes over it.
//
// Grants that must survive a kill write sooner: WriteFileNow writes the file
// at once, WriteFileAtEndOfFrame at the next post-tick (after the rest of the
// frame's changes). Both leave the debounced save pending, which then also
// flushes to the disk and mirrors the profile.
//
// A profile linked to an account (AuthKey set) is also written to the
// mirror at every save; the account operations below link, unlink and
// replace it and read account links and server profiles (see
// DatabaseProxy). Without a mirror (no DatabaseUrl) only the file is
// written and every read fails on a later frame.
//
//   std::shared_ptr<DataProxy> read = _dataManager->LoadAccount(key);
//   _dataManager->LinkAccount(key, _dataManager->CurrentUser(), LoginAppType::Google);
//
// The profile lives in the process's persistent folder unless the service is
// given another one (a second game instance in one process: tests); the
// key-value preferences are always the process's.
//
// Injected: Timer (POST_TICK), ApplicationEvents (pause and quit). Dispose
// before destroying it (the context does). Main thread only.
#include <cstddef>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Core/OneListener.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/Data/SlotJson.h"
#include "Main/Managers/DataManager/DataAccount.h"
#include "Main/Managers/DataManager/DataProxy.h"
#include "Main/Managers/DataManager/DataType.h"
#include "Main/Managers/DataManager/DataUser.h"
#include "Main/Managers/DataManager/IDatabaseProxy.h"
#include "Main/Managers/DataManager/InputRecorderHook.h"
#include "Main/Managers/DataManager/LoginAppType.h"

namespace game {

class DataManager : public virtual IInjectable, public virtual IDisposable {
 public:
  using User = DataUser;
  using Account = DataAccount;
  using Completion = IDatabaseProxy::Completion;

  static constexpr int kVersion = 6;
  static constexpr std::string_view kPlayerPrefsKeyUser = "DataManager_User";
  static constexpr double kDelay = 3.0;
  static constexpr int kCountFields = 255;
  // Prefix of the copies of unreadable profile files and slots ("...-slot4-"
  // and the time stamp for a slot).
  static constexpr std::string_view kUnreadableCopyPrefix = "DataManager_User.unreadable-";

  // Raised with true at the end of Initialize.
  OneListener<bool> INITIALIZED;

  // A placeholder profile until Initialize; no database mirror.
  DataManager();
  explicit DataManager(std::unique_ptr<IDatabaseProxy> database);
  // The profile, its copies and the secure store in `folder` (empty: the
  // process's persistent folder).
  DataManager(std::unique_ptr<IDatabaseProxy> database, std::string folder);
  ~DataManager() override;
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  // Loads the profile (file, else the legacy preference, else a new one),
  // marks it dirty and starts the save timer.
  void Initialize();

  template <class T>
  void Save(DataType type, const T& data) {
    try {
      StoreSlot(type, SlotJson::Serialize(data));
    } catch (const std::exception& e) {
      LogSlotFailure(e);
      return;
    }
    MarkAsUpdate();
  }
  // A missing record: the slot holds the JSON null.
  void Save(DataType type, std::nullptr_t);

  // The slot read as a T; isExists false (and a fresh T) when the slot is
  // empty, holds null for a record, or cannot be read (logged, and its text
  // kept as UnreadableSlotCopy).
  template <class T>
  T Load(DataType type, bool& isExists) {
    isExists = false;
    std::string text;
    try {
      text = HookedSlotText(type);
      if (text.empty()) return T{};
      const SlotJsonReader::Source source(SlotName(type));
      bool isNull = false;
      T value = SlotJson::Deserialize<T>(text, isNull);
      isExists = !(isNull && slotjson::kIsReferenceLike<T>);
      return value;
    } catch (const std::exception& e) {
      LogSlotFailure(e);
      KeepUnreadableSlot(type, text);
      isExists = false;
      return T{};
    }
  }
  template <class T>
  T Load(DataType type) {
    bool isExists = false;
    return Load<T>(type, isExists);
  }

  // "slot Settings (1)": how log lines name a slot.
  static std::string SlotName(DataType type);

  void SaveInt(DataType type, int data);
  // 0 when the slot is empty or holds no number (its text then kept as
  // UnreadableSlotCopy).
  int LoadInt(DataType type);

  // Set when a read found the slot's present text unreadable: the path of
  // the copy kept of it (empty when the copy could not be written, logged).
  // Absent when the slot was read fine or was written since.
  std::optional<std::string> UnreadableSlotCopy(DataType type) const;

  // Marks the profile dirty: a save 3 s from now unless one is pending.
  void MarkAsUpdate();
  bool IsSavePending() const;
  // Writes the whole profile now (file, and the mirror for a linked profile).
  void SaveUpdate();
  // Writes the profile file now, without waiting for the disk (a kill keeps
  // it); a pending save still runs at its deadline.
  void WriteFileNow();
  // WriteFileNow at the next post-tick.
  void WriteFileAtEndOfFrame();
  bool IsFileWriteAtEndOfFramePending() const { return _writeAtPostTick; }

  LoginAppType GetUserAuthorizationMethod();

  User& CurrentUser() { return _currentUser; }
  const User& CurrentUser() const { return _currentUser; }
  // Replaces the profile (account operations).
  void SetCurrentUser(User user);
  std::string CurrentUserId() const { return _currentUser.Id.value_or(std::string()); }
  std::string CurrentUserAuthKey() const { return _currentUser.AuthKey.value_or(std::string()); }
  IDatabaseProxy* Database() const { return _database.get(); }
  bool IsDisposed() const { return _disposed; }

  // Unsubscribes, writes a pending change, waits for the mirror. A second
  // call only waits for the mirror again.
  void Dispose() override;

  // Account links. A key must be 1 to 128 of A-Z, a-z, 0-9, '_' and '-', a
  // profile id a GUID in its canonical form; anything else is refused
  // (logged on CloudServices, nothing changed or written).
  //
  // The given profile (or, with none, a new one for the key) becomes the
  // current one with the key; the link {this device, its id, now, its id}
  // goes to Accounts_6/<key>, then the profile at once to the file and to
  // Users_6/<id>. With a type, the type goes into the AuthorizationType slot
  // first. False when refused.
  bool LinkAccount(const std::string& newAuthKey, std::optional<User> user);
  bool LinkAccount(const std::string& newAuthKey, std::optional<User> user, LoginAppType type);
  // The link as read, stamped now with the current profile as its previous
  // one, goes back under the current key; the profile loses its key and is
  // written at once, from now on to the file only.
  void UnlinkAccount(Account account);
  // A linked profile is replaced by a new empty one for the same key; the
  // link names it (the old profile stays on the server under its old id).
  void RelinkNewAccountToCurrentUser();
  // Reads of Accounts_6/<key> and Users_6/<id>.
  std::shared_ptr<DataProxy> LoadAccount(const std::string& authKey);
  std::shared_ptr<DataProxy> LoadUser(const std::string& id);
  // Privacy: keeps the progress on the server but starts this device over:
  // relinks the key to a new empty profile, disposes, and deletes the
  // downloaded bundles, the preferences, the profile file and the secure
  // store (the sign-in session and the stored tokens).
  void RemoveStoredDataKeepOnRemote();
  // Privacy: deletes the progress everywhere. Runs after the caller has
  // disposed the profile service (its pending save is then under way): reads
  // the profile file; for a linked profile, overwrites Users_6/<its id> with
  // a new empty profile for the same key through `database`, a proxy of the
  // same instance, whose requests land after the disposed profile's writes
  // (the link stays). Then deletes the downloaded bundles, the preferences,
  // the profile file and the analytics events at once, and, once the server
  // has answered, the secure store. `done` gets the failure of the server
  // step (also logged on CloudServices), or none. Null `database`: the mirror
  // is off, and a linked profile's server copy cannot be reached (a failure).
  static void DeleteAll(std::unique_ptr<IDatabaseProxy> database, Completion done = {},
                        const std::string& folder = {});

  // The profile file of the process's persistent folder, or of a folder.
  static std::string FilePath();
  static std::string FilePath(const std::string& folder);
  std::string ProfilePath() const { return FilePath(Folder()); }
  // The folder given, else the process's persistent folder.
  std::string Folder() const;
  // The general reader (SlotJsonError when unreadable).
  template <class T>
  static T Deserialize(std::string_view text) {
    return SlotJson::Deserialize<T>(text);
  }
  // A new profile: a new random id, 255 empty slots, Version 6, the key.
  static User CreateUser(std::optional<std::string> authKey);
  // A new empty profile that keeps the old one's account key.
  User MigrationUser(const User& user);
  // Deletes every preference, the profile file and the copies of unreadable
  // profile files (of the process's persistent folder, or of a folder).
  static void Clear();
  static void Clear(const std::string& folder);

 protected:
  PD_INJECT(IInjectable, &DataManager::_timer, &DataManager::_applicationEvents)

 private:
  static constexpr double kNoSave = std::numeric_limits<float>::max();

  double Now() const;
  void OnPostTick();
  void OnApplicationPaused(bool paused);
  void OnApplicationQuited();
  User LoadProfile();
  // `hasVersion` tells whether the text names a Version at all.
  static User ParseProfile(const std::string& text, bool& hasVersion);
  // Exactly kCountFields slots: a short list padded, a long one trimmed (logged).
  static void FitSlots(User& user);
  // Keeps an unreadable profile, or one without a Version, next to the file;
  // true when it was kept.
  bool SetAside(const std::string& unreadableText, bool fromFile, bool missingVersion);
  void StoreSlot(DataType type, std::string text);
  std::string HookedSlotText(DataType type) const;
  void LogSlotFailure(const std::exception& e) const;
  // Copies an unreadable slot text next to the profile, once per text.
  void KeepUnreadableSlot(DataType type, const std::string& text);
  // A free name for a copy: the prefix, `tag`, the local time stamp.
  std::string FreeCopyPath(const std::string& tag) const;
  void WaitForDatabase();
  static bool CheckLinkNames(const std::string& key, const std::optional<std::string>& id);
  bool Link(const std::string& newAuthKey, std::optional<User> user, const std::optional<LoginAppType>& type);
  // Hands the link to the mirror; a refused name is logged with `refusal`
  // in front of the reason.
  void WriteLink(const std::string& key, const Account& link, const std::string& refusal);
  static void ClearDownloadedBundles(const std::string& folder);

  User _currentUser;
  // Whether _currentUser is a real profile (not the placeholder).
  bool _hasProfile = false;
  double _updateTime = kNoSave;
  bool _writeAtPostTick = false;
  bool _disposed = false;
  struct UnreadableSlot {
    std::string text;
    std::string copy;
  };
  std::map<DataType, UnreadableSlot> _unreadableSlots;
  // The profile came from the legacy preference: delete it once the file is written.
  bool _deleteLegacyPreference = false;
  std::unique_ptr<IDatabaseProxy> _database;
  std::string _folder;  // empty: the process's persistent folder
  Timer* _timer = nullptr;
  ApplicationEvents* _applicationEvents = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DataManager, "Game.Managers.DataManager")
