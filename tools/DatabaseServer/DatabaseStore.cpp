#include "DatabaseServer/DatabaseStore.h"

#include <nlohmann/json.hpp>

#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace tools {

DatabaseStore::DatabaseStore(std::string folder)
    : _path(engine::Paths::Combine(folder, std::string(kFileName))) {}

bool DatabaseStore::Load(std::string* error) {
  _state = State();
  if (!engine::Files::Exists(_path)) return true;
  std::optional<std::string> text = engine::Files::ReadText(_path);
  nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!text || root.is_discarded() || !root.is_object()) {
    if (error != nullptr) *error = _path + " is not a database file";
    return false;
  }
  try {
    const nlohmann::json nodes = root.value("nodes", nlohmann::json::object());
    const nlohmann::json sessions = root.value("sessions", nlohmann::json::object());
    for (const auto& [node, children] : nodes.items()) {
      for (const auto& [child, value] : children.items())
        _state.nodes[node][child] = value.get<std::string>();
    }
    for (const auto& [hash, record] : sessions.items()) {
      _state.sessions[hash] = {
          record.at("account").get<std::string>(), record.at("displayName").get<std::string>(),
          record.at("provider").get<std::string>(), record.at("expiresAt").get<int64_t>()};
    }
  } catch (const nlohmann::json::exception& e) {
    if (error != nullptr) *error = _path + " is not a database file: " + e.what();
    _state = State();
    return false;
  }
  return true;
}

std::optional<std::string> DatabaseStore::Value(std::string_view node, std::string_view child) const {
  auto n = _state.nodes.find(node);
  if (n == _state.nodes.end()) return std::nullopt;
  auto c = n->second.find(child);
  if (c == n->second.end()) return std::nullopt;
  return c->second;
}

bool DatabaseStore::Commit(const std::function<void(State& state)>& change) {
  State next = _state;
  change(next);
  nlohmann::json nodes = nlohmann::json::object();
  for (const auto& [node, children] : next.nodes) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [child, value] : children) entries[child] = value;
    nodes[node] = std::move(entries);
  }
  nlohmann::json sessions = nlohmann::json::object();
  for (const auto& [hash, record] : next.sessions) {
    sessions[hash] = {{"account", record.accountId},
                      {"displayName", record.displayName},
                      {"provider", record.provider},
                      {"expiresAt", record.expiresAt}};
  }
  nlohmann::json root = {{"nodes", std::move(nodes)}, {"sessions", std::move(sessions)}};
  std::string text;
  try {
    text = root.dump(1, '\t');
  } catch (const nlohmann::json::exception&) {
    return false;  // a text that is not UTF-8; the server checks before
  }
  if (!engine::Files::WriteAtomicOwnerOnly(_path, text)) return false;
  _state = std::move(next);
  return true;
}

}  // namespace tools
