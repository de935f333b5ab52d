#pragma once
// What the profile service needs of the realtime-database mirror: start a
// background write of a text, start a read, and wait for every operation
// started so far. The mirror itself (DatabaseProxy, with the sign-in
// session) implements this; a DataManager without one only writes the local
// file and its reads fail on a later frame.
//
// Nodes are addressed as a top-level node and one child name below it
// ("Users_6" / profile id, "Accounts_6" / account key); the implementation
// checks the child name, which may come from outside.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DataProxy;

class IDatabaseProxy {
 public:
  // Called on the main thread: no value when every write succeeded, else
  // the message of the first failure.
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  static constexpr int kNodeVersion = 6;
  // "Users_{0}" and "Accounts_{0}" with {0} = 6.
  static std::string UsersNode() { return "Users_" + std::to_string(kNodeVersion); }
  static std::string AccountsNode() { return "Accounts_" + std::to_string(kNodeVersion); }

  virtual ~IDatabaseProxy() = default;

  // Replaces the value of node/child by the text, in the background, and
  // remembers the operation. Raises std::invalid_argument when the child is
  // no name the node takes (nothing is sent), and may raise when the write
  // cannot be started.
  virtual void SetValueAsync(std::string_view node, std::string_view child, std::string text) = 0;

  // Starts a read of node/child; its SUCCESS is raised once on the main
  // thread, on a later frame.
  virtual std::shared_ptr<DataProxy> FetchAsync(std::string_view node, std::string_view child) = 0;

  // Waits, without blocking the main thread, until every operation started
  // so far has finished, then calls `done` (at once when there were none).
  virtual void Dispose(Completion done) = 0;
};

}  // namespace game
