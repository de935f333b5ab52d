/*
 * Stores named texts as one flat JSON object and keeps no copy of them in memory. Get reads the
 * whole file; Set and Remove read it, change the map and write all of it back, so the other keys
 * survive a change.
 */
#include "engine/Device/SecureStore.h"

#include <nlohmann/json.hpp>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace engine {

SecureStore::SecureStore() : SecureStore(DefaultPath()) {}

SecureStore::SecureStore(std::string filePath) : _path(std::move(filePath)) {}

std::string SecureStore::DefaultPath() {
  return Paths::Combine(Paths::PersistentFolder(), std::string(kFileName));
}

SecureStore::Values SecureStore::Read() const {
  Values values;
  std::optional<std::string> text = Files::ReadText(_path);
  if (!text) return values;
  // With exceptions switched off, a parse error comes back as a discarded value. Valid JSON that
  // is not an object, such as a list, is refused as well.
  nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Console::Warning("SecureStore: " + _path + " is not readable; the stored credentials are dropped");
    return values;
  }
  for (const auto& [key, value] : root.items()) {
    // Entries that are not text are left out, and so vanish from the file at the next write.
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

bool SecureStore::Write(const Values& values) {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values) root[key] = value;
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
  // throw.
  std::string text = root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!Files::WriteAtomicOwnerOnly(_path, text)) {
    Console::Error("SecureStore: the credentials could not be stored in " + _path);
    return false;
  }
  return true;
}

std::optional<std::string> SecureStore::Get(std::string_view key) const {
  Values values = Read();
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool SecureStore::Set(std::string_view key, std::string value) {
  Values values = Read();
  values[std::string(key)] = std::move(value);
  return Write(values);
}

bool SecureStore::Remove(std::string_view key) {
  Values values = Read();
  auto it = values.find(key);
  // A missing key counts as removed, without a write.
  if (it == values.end()) return true;
  values.erase(it);
  return Write(values);
}

bool SecureStore::Clear() {
  return Files::Delete(_path);
}

}  // namespace engine
