/*
 * Holds the preferences as one JSON object in memory, shared by all callers under one mutex.
 * Getters and setters reach it through Values, which reads the file on first use; setters change
 * only the memory and mark it dirty. Nothing reaches the preferences file until Save, which writes
 * the whole object. Unload drops the memory copy, so changes not saved before it are lost.
 */
#include "engine/Core/Preferences.h"

#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace engine {

namespace {

using Json = nlohmann::json;

struct PrefsState {
  std::recursive_mutex mutex;
  bool loaded = false;
  bool dirty = false;
  Json values = Json::object();
};

PrefsState& State() {
  static PrefsState* state = new PrefsState();  // outlives every static user
  return *state;
}

// Loads the file on first use. Caller holds the mutex.
Json& Values() {
  PrefsState& s = State();
  if (s.loaded) return s.values;
  // Set before reading, so a missing or corrupt file is tried once and not again at every access;
  // Unload allows another try.
  s.loaded = true;
  s.dirty = false;
  s.values = Json::object();
  const std::string path = Preferences::FilePath();
  auto text = Files::ReadText(path);
  if (!text) return s.values;
  // The false turns exceptions off: bad JSON comes back as a discarded value, tested next. Valid
  // JSON that is not an object, such as a list, is refused too, since the lookups need keys.
  Json parsed = Json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    // Keep the unreadable file aside rather than overwrite it at the next save.
    Files::WriteAtomic(path + ".corrupt", *text, false);
    Console::Error("Preferences: " + path + " is not a valid preferences file; starting with no preferences");
    return s.values;
  }
  s.values = std::move(parsed);
  return s.values;
}

void Put(std::string_view key, Json value) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // Loads the file before the change. Otherwise a set made before any read would leave the file's
  // other keys out of the next save.
  Json& values = Values();
  values[std::string(key)] = std::move(value);
  s.dirty = true;
}

}  // namespace

std::string Preferences::FilePath() {
  return Paths::Combine(Paths::PersistentFolder(), std::string(kFileName));
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  std::lock_guard lock(State().mutex);
  const Json& values = Values();
  auto it = values.find(std::string(key));
  if (it == values.end() || !it->is_number_integer()) return defaultValue;
  const int64_t v = it->get<int64_t>();
  // A whole number outside int's range, such as 3000000000, gives the default rather than a
  // truncated value.
  if (v < INT32_MIN || v > INT32_MAX) return defaultValue;
  return static_cast<int>(v);
}

void Preferences::SetInt(std::string_view key, int value) {
  Put(key, Json(static_cast<int64_t>(value)));
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  std::lock_guard lock(State().mutex);
  const Json& values = Values();
  auto it = values.find(std::string(key));
  // Only numbers stored as floating point pass. SetFloat's values survive a save, because the JSON
  // library writes 2 as "2.0", which parses as floating point again; a value from SetInt gives the
  // default here.
  if (it == values.end() || !it->is_number_float()) return defaultValue;
  return static_cast<float>(it->get<double>());
}

void Preferences::SetFloat(std::string_view key, float value) {
  // JSON has no infinities or NaN; such a value is kept as null, so the key
  // exists but reads back as the default.
  if (!std::isfinite(value)) {
    Put(key, Json(nullptr));
    return;
  }
  Put(key, Json(static_cast<double>(value)));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  std::lock_guard lock(State().mutex);
  const Json& values = Values();
  auto it = values.find(std::string(key));
  if (it == values.end() || !it->is_string()) return std::string(defaultValue);
  return it->get<std::string>();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Put(key, Json(std::string(value)));
}

bool Preferences::HasKey(std::string_view key) {
  std::lock_guard lock(State().mutex);
  return Values().contains(std::string(key));
}

void Preferences::DeleteKey(std::string_view key) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // Deleting an absent key leaves the dirty flag alone, so it causes no write.
  if (Values().erase(std::string(key)) > 0) s.dirty = true;
}

void Preferences::DeleteAll() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // Going through Values also marks the file as loaded; Save skips preferences that aren't loaded,
  // and the old file would then survive the deletion.
  Values() = Json::object();
  s.dirty = true;
}

bool Preferences::Save() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // Having nothing to write counts as success.
  if (!s.loaded || !s.dirty) return true;
  // Bytes that are not UTF-8 are written as U+FFFD, so one bad value never
  // stops the others from being saved.
  std::string text = s.values.dump(-1, ' ', false, Json::error_handler_t::replace);
  // On failure the dirty flag stays set, so a later Save tries again.
  if (!Files::WriteAtomic(FilePath(), text)) return false;
  s.dirty = false;
  return true;
}

void Preferences::Unload() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
  s.dirty = false;
  s.values = Json::object();
}

}  // namespace engine
