#pragma once
// The device's store of credentials at rest (sessions, access tokens): named
// texts in one file that only its owner may read or write (mode 0600),
// "SecureStore" in the instance's persistent folder, apart from the profile
// and the preferences. Every read looks at the file, so stores on one file
// agree; every change replaces the file atomically. A missing file is an
// empty store; an unreadable one is logged (never its content), read as
// empty and replaced at the next change. Values are never logged.
//
//   engine::SecureStore store;                       // <persistent folder>/SecureStore
//   store.Set("SocialAccessToken", token);
//   std::optional<std::string> token = store.Get("SocialAccessToken");
//   store.Clear();                                   // removes the file
//
// Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SecureStore {
 public:
  static constexpr std::string_view kFileName = "SecureStore";

  // The file in the current persistent folder.
  SecureStore();
  explicit SecureStore(std::string filePath);
  SecureStore(const SecureStore&) = delete;
  SecureStore& operator=(const SecureStore&) = delete;

  static std::string DefaultPath();

  std::optional<std::string> Get(std::string_view key) const;
  // False (logged) when the file cannot be written; it then keeps what it
  // held.
  bool Set(std::string_view key, std::string value);
  bool Remove(std::string_view key);
  // Deletes the file, and with it every value.
  bool Clear();

  const std::string& FilePath() const { return _path; }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;
  Values Read() const;
  bool Write(const Values& values);

  std::string _path;
};

}  // namespace engine
