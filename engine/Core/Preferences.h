#pragma once
// Key-value preferences kept in "preferences.json" in the persistent folder,
// loaded when first used and written atomically by Save. A corrupt file is
// logged and the preferences start empty. A value read with the wrong type
// gives the default. Thread safe.
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the file when something changed since the last load or save.
  // Text that is not valid UTF-8 is written with U+FFFD in place of the bad
  // bytes.
  static bool Save();
  // Forgets what is loaded without saving; the next use reads the file again
  // (tests, or after the persistent folder changed).
  static void Unload();
  static std::string FilePath();
};

}  // namespace engine
