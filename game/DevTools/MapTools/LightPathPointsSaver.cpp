/*
 * Converts the saved path points to JSON text and back. ToJson writes each coordinate through
 * ShortestDecimal to keep the file readable, and FromJson takes all points or none: one malformed
 * point rejects the whole text.
 */
#include "DevTools/MapTools/LightPathPointsSaver.h"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

namespace game::DevTools {

namespace {
nlohmann::ordered_json Vector(const engine::Vector3& v) {
  return nlohmann::ordered_json::array({ShortestDecimal(v.x), ShortestDecimal(v.y), ShortestDecimal(v.z)});
}
std::optional<engine::Vector3> VectorOf(const nlohmann::json& j) {
  if (!j.is_array() || j.size() != 3) return std::nullopt;
  for (const auto& n : j)
    if (!n.is_number()) return std::nullopt;
  return engine::Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}
}  // namespace

double ShortestDecimal(float value) {
  char text[32];
  // Widening -14.4f directly would give about -14.3999996. Going through the float's shortest text
  // and parsing that as a double gives -14.4, which still reads back as the same float.
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

std::string LightPathPointsSaver::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Pointer& p : pointers) {
    nlohmann::ordered_json pointer;
    pointer["main"] = Vector(p.main);
    pointer["left"] = Vector(p.left);
    pointer["right"] = Vector(p.right);
    list.push_back(std::move(pointer));
  }
  nlohmann::ordered_json asset;
  asset["pointers"] = std::move(list);
  return asset.dump(1);
}

std::optional<LightPathPointsSaver> LightPathPointsSaver::FromJson(const std::string& text) {
  // With exceptions turned off, a syntax error yields a discarded value, which the is_object test
  // below rejects.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("pointers") || !j["pointers"].is_array()) return std::nullopt;
  LightPathPointsSaver saver;
  for (const auto& p : j["pointers"]) {
    if (!p.is_object()) return std::nullopt;
    // A missing member becomes a null value, which VectorOf refuses like any other non-array.
    auto main = VectorOf(p.value("main", nlohmann::json()));
    auto left = VectorOf(p.value("left", nlohmann::json()));
    auto right = VectorOf(p.value("right", nlohmann::json()));
    if (!main || !left || !right) return std::nullopt;
    saver.pointers.push_back({*main, *left, *right});
  }
  return saver;
}

}  // namespace game::DevTools
