#pragma once
// What the profile service needs of the realtime-database mirror: start a
// background write of a text, and wait for every operation started so far.
// The mirror itself (with reads and the account links) implements this; a
// DataManager without one only writes the local file.
//
// Nodes are addressed as a top-level node and one child name below it
// ("Users_6" / profile id, "Accounts_6" / account key); the implementation
// checks or escapes the child name, which may come from outside.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class IDatabaseProxy {
 public:
  // Called on the main thread: no value when every operation succeeded, else
  // the message of the first failure.
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  static constexpr int kNodeVersion = 6;
  // "Users_{0}" and "Accounts_{0}" with {0} = 6.
  static std::string UsersNode() { return "Users_" + std::to_string(kNodeVersion); }
  static std::string AccountsNode() { return "Accounts_" + std::to_string(kNodeVersion); }

  virtual ~IDatabaseProxy() = default;

  // Replaces the value of node/child by the text, in the background, and
  // remembers the operation. May raise when the write cannot be started.
  virtual void SetValueAsync(std::string_view node, std::string_view child, std::string text) = 0;

  // Waits, without blocking the main thread, until every operation started
  // so far has finished, then calls `done` (at once when there were none).
  virtual void Dispose(Completion done) = 0;
};

}  // namespace game
