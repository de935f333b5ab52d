#pragma once
// The player profile: the slots of every service plus the account key, the
// profile id, the format version and the time of the last write. Known to
// the rest of the game as DataManager::User.
#include <optional>
#include <string>
#include <vector>

#include "Main/Managers/Data/JsonMembers.h"
#include "engine/Core/DateTime.h"

namespace game {

struct DataUser {
  // Key of the login account the profile is linked to; null or empty: a
  // local-only profile.
  std::optional<std::string> AuthKey;
  // 32 lower-case hex digits in groups 8-4-4-4-12; never changes.
  std::optional<std::string> Id;
  // Slot texts indexed by DataType; null while a slot was never written.
  std::vector<std::optional<std::string>> Datas;
  int Version = 0;
  // Device-local time of the last write.
  engine::DateTime LastUpdatedTime;

  bool IsLocal() const { return !AuthKey || AuthKey->empty(); }
  void ConvertToRemote(std::optional<std::string> authKey) { AuthKey = std::move(authKey); }

  template <class Self, class V>
  static void PdJsonMembers(Self& self, V& v) {
    v.Field("AuthKey", self.AuthKey);
    v.Field("Id", self.Id);
    v.Field("Datas", self.Datas);
    v.Field("Version", self.Version);
    v.Field("LastUpdatedTime", self.LastUpdatedTime);
    v.ReadOnly("IsLocal", [&] { return self.IsLocal(); });
  }
};

}  // namespace game
