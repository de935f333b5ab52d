#include "DevTools/MapTools/LightPathPointsSaver.h"

#include <nlohmann/json.hpp>

namespace game::DevTools {

namespace {
nlohmann::json Vector(const engine::Vector3& v) {
  return nlohmann::json::array({v.x, v.y, v.z});
}
std::optional<engine::Vector3> VectorOf(const nlohmann::json& j) {
  if (!j.is_array() || j.size() != 3) return std::nullopt;
  for (const auto& n : j)
    if (!n.is_number()) return std::nullopt;
  return engine::Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}
}  // namespace

std::string LightPathPointsSaver::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Pointer& p : pointers) list.push_back({{"main", Vector(p.main)}, {"left", Vector(p.left)}, {"right", Vector(p.right)}});
  return nlohmann::json{{"pointers", list}}.dump(1);
}

std::optional<LightPathPointsSaver> LightPathPointsSaver::FromJson(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("pointers") || !j["pointers"].is_array()) return std::nullopt;
  LightPathPointsSaver saver;
  for (const auto& p : j["pointers"]) {
    if (!p.is_object()) return std::nullopt;
    auto main = VectorOf(p.value("main", nlohmann::json()));
    auto left = VectorOf(p.value("left", nlohmann::json()));
    auto right = VectorOf(p.value("right", nlohmann::json()));
    if (!main || !left || !right) return std::nullopt;
    saver.pointers.push_back({*main, *left, *right});
  }
  return saver;
}

}  // namespace game::DevTools
