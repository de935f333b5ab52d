#pragma once
// Where files live.
// - DataFolder: the shipped data. Set by the app's --data option, else the
//   environment variable PANTRYDASH_DATA, else "<executable folder>/data",
//   else (a build tree) the "data" folder one level above the executable.
// - PersistentFolder: the player's writable folder. Set explicitly (tests),
//   else PANTRYDASH_PERSISTENT, else $XDG_DATA_HOME/pantrydash, else
//   ~/.local/share/pantrydash. Created when first asked for.
// Paths are UTF-8 texts without a trailing slash.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Paths {
 public:
  static std::string DataFolder();
  static void SetDataFolder(std::string folder);
  static std::string PersistentFolder();
  static void SetPersistentFolder(std::string folder);
  // Back to the defaults above (tests).
  static void Reset();
  static std::string ExecutableFolder();
  // a + "/" + b, without doubling the slash.
  static std::string Combine(const std::string& a, const std::string& b);
  // folder + "/" + fileName for a plain file name; nothing when the name is
  // empty, ".", "..", or holds a separator ("/" or "\\") or a control
  // character, so a name from outside never leaves the folder.
  static std::optional<std::string> JoinFileName(const std::string& folder, std::string_view fileName);
  // The test JoinFileName makes of a name.
  static bool IsPlainFileName(std::string_view fileName);
  // Whether a relative path has a ".." segment (between "/" or "\\"), which
  // would lead out of the folder it is taken in.
  static bool HasParentSegment(std::string_view path);
};

}  // namespace engine
