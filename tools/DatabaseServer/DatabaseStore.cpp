/*
 * Sends changes through one writer thread and lookups through a pool of read connections, all on
 * the same SQLite file. A change wraps its SQL in a callback and hands it to Write, which blocks
 * until RunWriter has committed or undone it; a lookup borrows a connection with TakeReader and
 * returns it with GiveBack. Open must succeed before changes are accepted: it prepares the schema
 * and imports the old JSON on the writer connection before the thread starts, so the two never
 * share that connection. One mutex guards the job queue and stop flag, another the idle readers.
 */
#include "DatabaseServer/DatabaseStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <future>

#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace tools {

namespace {

// Runs at each Open, so every statement must tolerate tables that exist; editing a column here
// does not alter a table already on disk. The primary keys are what make INSERT OR REPLACE
// overwrite a row. linked_user is NULL for a value that names no profile.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS nodes (
  node TEXT NOT NULL, child TEXT NOT NULL, value TEXT NOT NULL, linked_user TEXT,
  PRIMARY KEY (node, child));
CREATE TABLE IF NOT EXISTS sessions (
  hash TEXT PRIMARY KEY, account TEXT NOT NULL, display_name TEXT NOT NULL, provider TEXT NOT NULL,
  expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (account, expires_at);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires_at);
CREATE TABLE IF NOT EXISTS used_tokens (id TEXT PRIMARY KEY, expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS used_tokens_by_expiry ON used_tokens (expires_at);
)";

// Changes of one writer transaction at most; the rest wait for the next.
constexpr size_t kMaxGroup = 256;

// A prepared statement bound from texts and numbers, finalized when it goes.
class Statement {
 public:
  // A failed prepare leaves _ok false, and each later Bind and Row then does nothing, so callers
  // can chain calls and test only the last result.
  Statement(sqlite3* db, const char* sql) {
    _ok = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) == SQLITE_OK;
  }
  // Finalizing null is harmless, so a failed prepare needs no special case. The statement must go
  // before its connection is closed or lent to another thread.
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Fills placeholders in call order; SQLite numbers them from 1, hence the increment before use.
  // The size is passed because a view need not end in a zero byte, and SQLITE_TRANSIENT makes
  // SQLite copy the text, so the view may die after the call.
  Statement& Bind(std::string_view text) {
    _ok = _ok && sqlite3_bind_text(_statement, ++_index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
  }
  // An absent text still uses up its placeholder, so the binds that follow stay aligned.
  Statement& BindOrNull(const std::optional<std::string>& text) {
    if (text) return Bind(std::string_view(*text));
    _ok = _ok && sqlite3_bind_null(_statement, ++_index) == SQLITE_OK;
    return *this;
  }
  Statement& Bind(int64_t number) {
    _ok = _ok && sqlite3_bind_int64(_statement, ++_index, number) == SQLITE_OK;
    return *this;
  }
  // True while a row is there.
  bool Row() {
    if (!_ok) return false;
    int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    // SQLITE_DONE is a normal end and keeps _ok true; a constraint failure, a lock timeout or a
    // disk error clears it. That is how Run tells success from failure once the rows stop.
    _ok = result == SQLITE_DONE;
    return false;
  }
  // Runs a statement that returns no rows.
  bool Run() {
    while (Row()) {
    }
    return _ok;
  }
  bool Ok() const { return _ok; }
  // Columns count from 0, unlike placeholders. The text is fetched before its length, since
  // fetching may convert the value and change the byte count. SQL NULL comes back as empty text,
  // so a caller that must tell them apart asks IsNull first.
  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(_statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(_statement, column)))
                : std::string();
  }
  bool IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
  int64_t Number(int column) const { return sqlite3_column_int64(_statement, column); }

 private:
  sqlite3_stmt* _statement = nullptr;
  int _index = 0;
  bool _ok = false;
};

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Returns null on failure with nothing left open. SQLITE_OPEN_NOMUTEX turns off SQLite's own
// locking, so one thread at a time may use a connection. Only the writer may create the file; a
// reader fails if it is absent.
sqlite3* OpenConnection(const std::string& path, bool writer, std::string* error) {
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (writer ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    if (error != nullptr) *error = path + " cannot be opened: " + (db ? sqlite3_errmsg(db) : "out of memory");
    // SQLite can hand out a handle even when opening fails, so it is closed here, after its
    // message has been read.
    sqlite3_close(db);
    return nullptr;
  }
  // Waits up to 5 seconds for a lock before reporting busy. Below, negative cache sizes are in
  // KiB: 8 MiB for the writer, 1 MiB for a reader. WAL mode is recorded in the file, so readers
  // need not set it.
  sqlite3_busy_timeout(db, 5000);
  // Readers keep a small page cache: there may be one per worker.
  const char* setup = writer ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA cache_size=-8192;"
                             : "PRAGMA synchronous=FULL; PRAGMA cache_size=-1024;";
  // Opening reads nothing from the file yet, so for the writer a file of another format is first
  // noticed here.
  if (!Exec(db, setup)) {
    if (error != nullptr) *error = path + " is not a database file: " + sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

// Shared by the thread waiting in Write and the writer thread, which must answer the promise
// exactly once.
struct DatabaseStore::Job {
  Change change;
  std::promise<bool> done;
};

struct DatabaseStore::ReadConnection {
  sqlite3* db = nullptr;
  ~ReadConnection() { sqlite3_close(db); }
};

// The path is built from the member because the parameter has been moved from; _folder must
// therefore stay declared before _path.
DatabaseStore::DatabaseStore(std::string folder)
    : _folder(std::move(folder)), _path(engine::Paths::Combine(_folder, std::string(kFileName))) {}

DatabaseStore::~DatabaseStore() {
  Close();
}

// Closes first, so an open store can be reopened. The writer thread starts last, and any failure
// goes through Close, leaving no connection behind.
bool DatabaseStore::Open(std::string* error, const Log& log, const LinkOf& linkOf) {
  Close();
  auto fail = [&](std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    Close();
    return false;
  };
  engine::Files::CreateDirectories(_folder);
  int stale = engine::Files::RemoveStaleTemporaries(_folder);
  if (stale > 0 && log) log("Removed " + std::to_string(stale) + " unfinished temporary files in " + _folder);
  // Owner-only from the start; SQLite gives its journal files the same mode.
  int fd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // The mode applies only to a file made here; an existing one keeps its own. The descriptor is
  // closed before SQLite opens the file, because closing any descriptor of a file drops the
  // process's POSIX locks on it.
  if (fd < 0) return fail(_path + " cannot be opened");
  ::close(fd);
  std::string reason;
  _writer = OpenConnection(_path, true, &reason);
  if (_writer == nullptr) return fail(reason);
  if (!Exec(_writer, kSchema)) return fail(_path + " is not a database file: " + sqlite3_errmsg(_writer));
  if (!Migrate(&reason, log, linkOf)) return fail(reason);
  // Close leaves this flag true; unless it is cleared before the thread starts, RunWriter would
  // return at once on an empty queue.
  _stopping = false;
  _writerThread = std::thread([this] { RunWriter(); });
  return true;
}

// Can be called repeatedly. Setting the flag under the mutex keeps the writer from missing it
// between its check and its sleep. Jobs queued earlier are still run and answered before the join
// returns, and only then is their connection closed.
void DatabaseStore::Close() {
  if (_writerThread.joinable()) {
    {
      std::lock_guard lock(_jobsMutex);
      _stopping = true;
    }
    _jobsReady.notify_all();
    _writerThread.join();
  }
  {
    std::lock_guard lock(_readersMutex);
    // Only idle connections are in the pool; one on loan is not closed here, so lookups must have
    // ended by now.
    _readers.clear();
  }
  sqlite3_close(_writer);
  _writer = nullptr;
}

// Having no old file is the usual case and succeeds. The import is one transaction, all or
// nothing, and uses _writer directly because the writer thread is not running yet. The error
// pointer must not be null.
bool DatabaseStore::Migrate(std::string* error, const Log& log, const LinkOf& linkOf) {
  std::string oldPath = engine::Paths::Combine(_folder, std::string(kOldFileName));
  if (!engine::Files::Exists(oldPath)) return true;
  std::optional<std::string> text = engine::Files::ReadText(oldPath);
  // The false argument makes bad JSON yield a discarded value instead of an exception, so it is
  // caught by the test below.
  nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!text || root.is_discarded() || !root.is_object()) {
    *error = oldPath + " is not a database file";
    return false;
  }
  size_t values = 0;
  size_t sessions = 0;
  bool stored = Exec(_writer, "BEGIN IMMEDIATE");
  try {
    const nlohmann::json nodes = root.value("nodes", nlohmann::json::object());
    for (const auto& [node, children] : nodes.items()) {
      for (const auto& [child, value] : children.items()) {
        std::string text = value.get<std::string>();
        Statement put(_writer,
                      "INSERT OR REPLACE INTO nodes (node, child, value, linked_user) VALUES (?, ?, ?, ?)");
        // After one failure, or a failed BEGIN, stored stays false and the remaining inserts are
        // skipped; the whole import is then rolled back. A value that is not text throws and ends
        // in the catch block.
        stored = stored && put.Bind(node)
                               .Bind(child)
                               .Bind(text)
                               .BindOrNull(linkOf ? linkOf(node, text) : std::nullopt)
                               .Run();
        ++values;
      }
    }
    const nlohmann::json records = root.value("sessions", nlohmann::json::object());
    for (const auto& [hash, record] : records.items()) {
      Statement put(_writer,
                    "INSERT OR REPLACE INTO sessions (hash, account, display_name, provider, expires_at) "
                    "VALUES (?, ?, ?, ?, ?)");
      stored = stored && put.Bind(hash)
                             .Bind(record.at("account").get<std::string>())
                             .Bind(record.at("displayName").get<std::string>())
                             .Bind(record.at("provider").get<std::string>())
                             .Bind(record.at("expiresAt").get<int64_t>())
                             .Run();
      ++sessions;
    }
  } catch (const nlohmann::json::exception& e) {
    Exec(_writer, "ROLLBACK");
    *error = oldPath + " is not a database file: " + e.what();
    return false;
  }
  if (!stored || !Exec(_writer, "COMMIT")) {
    Exec(_writer, "ROLLBACK");
    *error = "the data of " + oldPath + " could not be stored in " + _path;
    return false;
  }
  // Kept aside, never deleted; taken over again should the rename not land.
  std::string aside = oldPath + "." + UtcStamp() + ".migrated";
  std::error_code renameError;
  // Renamed only after the commit. If the process dies in between, the next Open imports the same
  // rows again, replacing equal ones; no newer value can be lost, since the store accepts no
  // changes until the rename has landed.
  std::filesystem::rename(oldPath, aside, renameError);
  if (renameError) {
    *error = oldPath + " could not be moved aside: " + renameError.message();
    return false;
  }
  if (log) {
    log("Took over " + std::to_string(values) + " values and " + std::to_string(sessions) +
        " sessions from " + oldPath + " into " + _path + "; the old file is kept as " + aside);
  }
  return true;
}

// The lock covers only the pop, so opening a new connection holds up nobody. The pool grows to the
// largest number of lookups that ran at once. Null means that no connection could be opened.
std::unique_ptr<DatabaseStore::ReadConnection> DatabaseStore::TakeReader() const {
  {
    std::lock_guard lock(_readersMutex);
    if (!_readers.empty()) {
      std::unique_ptr<ReadConnection> reader = std::move(_readers.back());
      _readers.pop_back();
      return reader;
    }
  }
  auto reader = std::make_unique<ReadConnection>();
  reader->db = OpenConnection(_path, false, nullptr);
  return reader->db ? std::move(reader) : nullptr;
}

void DatabaseStore::GiveBack(std::unique_ptr<ReadConnection> reader) const {
  if (!reader) return;
  std::lock_guard lock(_readersMutex);
  _readers.push_back(std::move(reader));
}

std::optional<std::string> DatabaseStore::Value(std::string_view node, std::string_view child) const {
  std::unique_ptr<ReadConnection> reader = TakeReader();
  if (!reader) return std::nullopt;
  std::optional<std::string> value;
  {
    // The inner scope finalizes the statement before the connection is given back. Otherwise
    // another thread could take it while its read was still open, and an open read also holds back
    // WAL checkpoints. The other lookups do the same.
    Statement read(reader->db, "SELECT value FROM nodes WHERE node = ? AND child = ?");
    if (read.Bind(node).Bind(child).Row()) value = read.Text(0);
  }
  GiveBack(std::move(reader));
  return value;
}

std::optional<std::string> DatabaseStore::LinkedUserId(std::string_view node, std::string_view child) const {
  std::unique_ptr<ReadConnection> reader = TakeReader();
  if (!reader) return std::nullopt;
  std::optional<std::string> id;
  {
    Statement read(reader->db, "SELECT linked_user FROM nodes WHERE node = ? AND child = ?");
    // A missing row and a row without a link both give nullopt.
    if (read.Bind(node).Bind(child).Row() && !read.IsNull(0)) id = read.Text(0);
  }
  GiveBack(std::move(reader));
  return id;
}

std::optional<DatabaseStore::SessionRecord> DatabaseStore::LiveSession(std::string_view hash,
                                                                       int64_t now) const {
  std::unique_ptr<ReadConnection> reader = TakeReader();
  if (!reader) return std::nullopt;
  std::optional<SessionRecord> record;
  {
    // The comparison is strict: a session with expires_at 1000 is live at 999 and gone at 1000,
    // matching the <= in RemoveExpired.
    Statement read(reader->db,
                   "SELECT account, display_name, provider, expires_at FROM sessions WHERE hash = ? AND "
                   "expires_at > ?");
    if (read.Bind(hash).Bind(now).Row())
      record = SessionRecord{read.Text(0), read.Text(1), read.Text(2), read.Number(3)};
  }
  GiveBack(std::move(reader));
  return record;
}

size_t DatabaseStore::SessionCount() const {
  std::unique_ptr<ReadConnection> reader = TakeReader();
  if (!reader) return 0;
  size_t count = 0;
  {
    // Expired sessions are counted until RemoveExpired deletes them.
    Statement read(reader->db, "SELECT COUNT(*) FROM sessions");
    if (read.Row()) count = static_cast<size_t>(read.Number(0));
  }
  GiveBack(std::move(reader));
  return count;
}

bool DatabaseStore::Put(std::string_view node, std::string_view child, std::string_view value,
                        std::optional<std::string> linkedUserId) {
  // Capturing by reference works because Write does not return before the change has run or been
  // refused. The whole row is replaced, so storing a value without a link also clears the earlier
  // linked id.
  return Write([&](sqlite3* db) {
    Statement put(db, "INSERT OR REPLACE INTO nodes (node, child, value, linked_user) VALUES (?, ?, ?, ?)");
    return put.Bind(node).Bind(child).Bind(value).BindOrNull(linkedUserId).Run();
  });
}

bool DatabaseStore::Erase(std::string_view node, std::string_view child) {
  return Write([&](sqlite3* db) {
    Statement erase(db, "DELETE FROM nodes WHERE node = ? AND child = ?");
    // Deleting a row that does not exist counts as success.
    return erase.Bind(node).Bind(child).Run();
  });
}

DatabaseStore::SignIn DatabaseStore::AddSession(std::string_view hash, const SessionRecord& record,
                                                std::string_view tokenId, int64_t tokenExpiresAt,
                                                size_t maxPerAccount) {
  bool used = false;
  bool stored = Write([&](sqlite3* db) {
    // The token is marked in the same change as the session, so if a later step fails the mark is
    // undone too.
    Statement mark(db, "INSERT OR IGNORE INTO used_tokens (id, expires_at) VALUES (?, ?)");
    if (!mark.Bind(tokenId).Bind(tokenExpiresAt).Run()) return false;
    // OR IGNORE turns a duplicate id into zero changed rows. The count describes the latest insert
    // on this connection, so it must be read before another statement runs.
    if (sqlite3_changes(db) == 0) {
      used = true;
      return false;
    }
    Statement put(db,
                  "INSERT OR REPLACE INTO sessions (hash, account, display_name, provider, expires_at) "
                  "VALUES (?, ?, ?, ?, ?)");
    if (!put.Bind(hash)
             .Bind(record.accountId)
             .Bind(record.displayName)
             .Bind(record.provider)
             .Bind(record.expiresAt)
             .Run())
      return false;
    // Every session lives as long, so the oldest expire first.
    Statement trim(db,
                   "DELETE FROM sessions WHERE account = ?1 AND hash NOT IN (SELECT hash FROM sessions WHERE "
                   "account = ?1 ORDER BY expires_at DESC, rowid DESC LIMIT ?2)");
    // With a limit of 2 and expiries 100, 200 and 300, the rows for 300 and 200 stay and 100 goes;
    // on a tie the higher rowid stays. ?1 appears twice but is bound once.
    return trim.Bind(record.accountId).Bind(static_cast<int64_t>(maxPerAccount)).Run();
  });
  // Tested first, because Write also returns false for a used token.
  if (used) return SignIn::TokenUsed;
  return stored ? SignIn::Made : SignIn::Failed;
}

bool DatabaseStore::RemoveSession(std::string_view hash) {
  return Write([&](sqlite3* db) {
    Statement erase(db, "DELETE FROM sessions WHERE hash = ?");
    return erase.Bind(hash).Run();
  });
}

bool DatabaseStore::RemoveExpired(int64_t now) {
  return Write([&](sqlite3* db) {
    // Both deletes are one change: if the second fails, the first is undone.
    Statement sessions(db, "DELETE FROM sessions WHERE expires_at <= ?");
    Statement tokens(db, "DELETE FROM used_tokens WHERE expires_at <= ?");
    return sessions.Bind(now).Run() && tokens.Bind(now).Run();
  });
}

// Blocks until the change is committed or undone. It must not be called from inside a change, as
// the writer thread would then wait for itself.
bool DatabaseStore::Write(Change change) {
  auto job = std::make_shared<Job>();
  job->change = std::move(change);
  std::future<bool> done = job->done.get_future();
  {
    std::lock_guard lock(_jobsMutex);
    // Checked under the queue's lock: a job added after the writer had left would never be
    // answered, and its caller would wait forever.
    if (!_writerThread.joinable() || _stopping) return false;
    _jobs.push_back(job);
  }
  _jobsReady.notify_one();
  return done.get();
}

// Takes a batch under the lock but runs its SQL outside it, so callers can queue the next batch
// meanwhile. With 300 jobs waiting, the first round takes 256 and the next the other 44.
void DatabaseStore::RunWriter() {
  while (true) {
    std::vector<std::shared_ptr<Job>> group;
    {
      std::unique_lock lock(_jobsMutex);
      _jobsReady.wait(lock, [this] { return _stopping || !_jobs.empty(); });
      if (_jobs.empty()) return;  // stopping, and every job answered
      while (!_jobs.empty() && group.size() < kMaxGroup) {
        group.push_back(std::move(_jobs.front()));
        _jobs.pop_front();
      }
    }
    std::vector<bool> results(group.size(), false);
    bool open = Exec(_writer, "BEGIN IMMEDIATE");
    for (size_t i = 0; open && i < group.size(); ++i) {
      // Of three changes where the second fails, the first and third are kept. ROLLBACK TO undoes
      // the work but leaves the savepoint in place, so RELEASE is needed either way before the
      // name is used again.
      Exec(_writer, "SAVEPOINT change");
      results[i] = group[i]->change(_writer);
      if (!results[i]) Exec(_writer, "ROLLBACK TO change");
      Exec(_writer, "RELEASE change");
    }
    // A write that the disk refuses (or a test makes fail) fails the group.
    bool committed = open && !engine::Files::TakeFailedWriteForTests() && Exec(_writer, "COMMIT");
    // Without this the connection could stay inside the transaction and the next BEGIN would fail.
    if (open && !committed) Exec(_writer, "ROLLBACK");
    // Answers come only after the commit, and every job gets one even if BEGIN failed; a promise
    // left unset would block its caller.
    for (size_t i = 0; i < group.size(); ++i) group[i]->done.set_value(committed && results[i]);
  }
}

}  // namespace tools
