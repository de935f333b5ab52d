#pragma once
// What the database server keeps: the children of each top-level node (texts)
// and the sessions it handed out, in one JSON file ("database.json" in the
// server's folder, owner-only). Every change is written to a copy, the copy
// replaces the file atomically, and only then does the change count: a write
// that fails leaves both the file and the store as they were.
//
// Sessions are kept by the SHA-256 of their token, never the token itself.
// Not thread safe: the server holds a lock around it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

class DatabaseStore {
 public:
  static constexpr std::string_view kFileName = "database.json";

  struct SessionRecord {
    std::string accountId;
    std::string displayName;
    std::string provider;
    int64_t expiresAt = 0;  // unix seconds
  };
  using Children = std::map<std::string, std::string, std::less<>>;
  struct State {
    std::map<std::string, Children, std::less<>> nodes;
    std::map<std::string, SessionRecord, std::less<>> sessions;  // by token hash
  };

  explicit DatabaseStore(std::string folder);

  // Reads the file; a missing file is an empty store. False (with the
  // reason) when the file exists but is unreadable: the server must not
  // start over someone's data.
  bool Load(std::string* error);

  const State& Current() const { return _state; }
  std::optional<std::string> Value(std::string_view node, std::string_view child) const;

  // Applies `change` to a copy, writes it, and keeps it when the write
  // succeeded.
  bool Commit(const std::function<void(State& state)>& change);

  const std::string& FilePath() const { return _path; }

 private:
  std::string _path;
  State _state;
};

}  // namespace tools
