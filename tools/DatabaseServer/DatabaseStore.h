#pragma once
// What the database server keeps, in SQLite ("database.sqlite" in the
// server's folder, owner-only): one row per (node, child) with its text and,
// for a link, the profile id it names; the sessions it handed out, by the
// SHA-256 of their token (never the token); and the ids of the sign-in tokens
// already used, until they expire.
//
// The database runs in WAL mode with synchronous FULL: a write is answered
// only once it is on the disk, and touches only its own rows. Writes of
// several threads are queued to one writer, which commits all that are
// waiting in one transaction (each in its own savepoint, so one that fails
// changes nothing and the others still land). Reads take a connection of
// their own and never wait for the writer. Thread safe.
//
// At the first start over a folder of the earlier server, its
// "database.json" is read into the new database once and kept aside as
// "database.json.<UTC stamp>.migrated"; an unreadable one keeps the store from
// opening, as does a database that cannot be opened.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

typedef struct sqlite3 sqlite3;

namespace tools {

class DatabaseStore {
 public:
  static constexpr std::string_view kFileName = "database.sqlite";
  static constexpr std::string_view kOldFileName = "database.json";

  struct SessionRecord {
    std::string accountId;
    std::string displayName;
    std::string provider;
    int64_t expiresAt = 0;  // unix seconds
  };
  enum class SignIn { Made, TokenUsed, Failed };
  using Log = std::function<void(const std::string& line)>;
  // The profile id a stored value names (for the linked-id column of the
  // rows taken over from an earlier "database.json").
  using LinkOf = std::function<std::optional<std::string>(std::string_view node, std::string_view value)>;

  explicit DatabaseStore(std::string folder);
  ~DatabaseStore();
  DatabaseStore(const DatabaseStore&) = delete;
  DatabaseStore& operator=(const DatabaseStore&) = delete;

  // Opens (or makes) the database, removes the temporaries a killed write of
  // the earlier server left, and takes over an earlier "database.json". False
  // (with the reason) when either is unreadable: the server must not start
  // over someone's data.
  bool Open(std::string* error, const Log& log, const LinkOf& linkOf);
  void Close();

  std::optional<std::string> Value(std::string_view node, std::string_view child) const;
  // The profile id the link of `child` in `node` names, if any.
  std::optional<std::string> LinkedUserId(std::string_view node, std::string_view child) const;
  std::optional<SessionRecord> LiveSession(std::string_view hash, int64_t now) const;
  size_t SessionCount() const;

  bool Put(std::string_view node, std::string_view child, std::string_view value,
           std::optional<std::string> linkedUserId);
  bool Erase(std::string_view node, std::string_view child);
  // Marks the token id used and stores the session, ending the account's
  // oldest sessions beyond `maxPerAccount`; TokenUsed when the id was used
  // already (nothing changes).
  SignIn AddSession(std::string_view hash, const SessionRecord& record, std::string_view tokenId,
                    int64_t tokenExpiresAt, size_t maxPerAccount);
  bool RemoveSession(std::string_view hash);
  // Drops expired sessions and used token ids.
  bool RemoveExpired(int64_t now);

  const std::string& FilePath() const { return _path; }

 private:
  // One change inside the writer's transaction: false undoes it alone.
  using Change = std::function<bool(sqlite3* db)>;
  struct Job;
  struct ReadConnection;

  bool Write(Change change);
  void RunWriter();
  std::unique_ptr<ReadConnection> TakeReader() const;
  void GiveBack(std::unique_ptr<ReadConnection> reader) const;
  bool Migrate(std::string* error, const Log& log, const LinkOf& linkOf);

  std::string _folder;
  std::string _path;
  sqlite3* _writer = nullptr;
  std::thread _writerThread;
  std::mutex _jobsMutex;
  std::condition_variable _jobsReady;
  std::deque<std::shared_ptr<Job>> _jobs;
  bool _stopping = false;
  mutable std::mutex _readersMutex;
  mutable std::vector<std::unique_ptr<ReadConnection>> _readers;
};

}  // namespace tools
