// pd_map_tools: the map authoring tools on a map template file, written back
// in place with its keys in their order (objects are named by their path
// below the template's root).
//
//   pd_map_tools --data build/dev/data number data/Maps/USA.json LevelDots 41
//   pd_map_tools resize data/Maps/USA.json 1.2 Restaurants/FastFood Restaurants/Juices
//   pd_map_tools save-path data/Maps/USA.json Path USA-path.json
//   pd_map_tools build-path data/Maps/USA.json LevelDots Path
//
// "number OBJECT START": the level dots numerator on the object numbers its
// active world-space texts from START, in hierarchy order; their "text"
// fields are written into the file.
// "resize SCALE OBJECT...": the characters resizer gives the first child of
// each object the local scale SCALE (one number, or X,Y,Z); their transforms'
// "scale" fields are written into the file.
// "save-path OBJECT OUT": the light path helper reads the spline path on the
// object and its points saver writes them, as a JSON asset, to OUT (the map
// file is left as it is).
// "build-path DOTS OBJECT": the light path helper lays the spline path on
// OBJECT through the light path pointers of the children of DOTS (each one's
// "LightwayPointer/MainPoint" and its two tangent points); the path's
// "points" are written into the file. A map whose dots hold no pointer is
// left as it is (an error).
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevTools/MapTools/LevelDotsNumerator.h"
#include "DevTools/MapTools/LightwayHelper.h"
#include "DevTools/MapTools/MapCharactersResizer.h"
#include "Main/Start/StartComponents.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Render/SplinePath.h"
#include "engine/Render/WorldText.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

int Usage() {
  std::fputs(
      "usage: pd_map_tools [--data DIR] number TEMPLATE.json OBJECT START\n"
      "       pd_map_tools [--data DIR] resize TEMPLATE.json SCALE OBJECT...\n"
      "       pd_map_tools [--data DIR] save-path TEMPLATE.json OBJECT OUT.json\n"
      "       pd_map_tools [--data DIR] build-path TEMPLATE.json DOTS OBJECT\n",
      stderr);
  return 2;
}

// The names from below the root down to the object.
std::vector<std::string> PathBelow(const engine::Transform* root, const engine::Transform* object) {
  std::vector<std::string> names;
  for (const engine::Transform* t = object; t != nullptr && t != root; t = t->Parent())
    names.insert(names.begin(), t->GetGameObject()->Name());
  return names;
}

nlohmann::ordered_json* NodeAt(nlohmann::ordered_json& root, const std::vector<std::string>& names) {
  nlohmann::ordered_json* node = &root;
  for (const std::string& name : names) {
    nlohmann::ordered_json* next = nullptr;
    if (node->contains("children")) {
      for (auto& child : (*node)["children"])
        if (child.value("name", "") == name) next = &child;
    }
    if (next == nullptr) return nullptr;
    node = next;
  }
  return node;
}

// The objects as the file has them shown or hidden: the map's views hide
// parts of it while they have no level to show.
void RestoreAuthoredActivity(const nlohmann::ordered_json& node, engine::Transform* object) {
  object->GetGameObject()->SetActive(node.value("active", true));
  if (!node.contains("children")) return;
  for (const auto& child : node["children"]) {
    if (engine::Transform* live = object->Find(child.value("name", ""))) RestoreAuthoredActivity(child, live);
  }
}

// One number, or three separated by commas.
std::optional<engine::Vector3> ParseScale(const std::string& text) {
  std::vector<float> values;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t comma = std::min(text.find(',', from), text.size());
    const std::string part = text.substr(from, comma - from);
    float value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    values.push_back(value);
    from = comma + 1;
  }
  if (values.size() == 1) return engine::Vector3(values[0], values[0], values[0]);
  if (values.size() == 3) return engine::Vector3(values[0], values[1], values[2]);
  return std::nullopt;
}

nlohmann::ordered_json Array3(const engine::Vector3& v) {
  using game::DevTools::ShortestDecimal;
  return nlohmann::ordered_json::array({ShortestDecimal(v.x), ShortestDecimal(v.y), ShortestDecimal(v.z)});
}

// The map as loaded: the parsed file and the live objects made from it.
struct Map {
  std::string file;
  nlohmann::ordered_json json;
  engine::GameObject* root = nullptr;

  nlohmann::ordered_json* NodeOf(const engine::Transform* object) {
    return NodeAt(json["root"], PathBelow(root->GetTransform(), object));
  }
  engine::Transform* Find(const std::string& path) const {
    engine::Transform* target = root->GetTransform()->Find(path);
    if (target == nullptr) std::fprintf(stderr, "pd_map_tools: no object %s in %s\n", path.c_str(), file.c_str());
    return target;
  }
  bool Write() const {
    if (engine::Files::WriteAtomic(file, json.dump(1) + "\n")) return true;
    std::fprintf(stderr, "pd_map_tools: cannot write %s\n", file.c_str());
    return false;
  }
};

int Number(Map& map, const std::string& object, int start) {
  engine::Transform* target = map.Find(object);
  if (target == nullptr) return 1;
  if (nlohmann::ordered_json* targetNode = map.NodeOf(target)) RestoreAuthoredActivity(*targetNode, target);
  auto* numerator = target->GetGameObject()->AddComponent<game::DevTools::LevelDotsNumerator>();
  numerator->startNumber = start;
  numerator->DoNumeration();
  int written = 0;
  for (engine::WorldText* label : target->GetGameObject()->GetComponentsInChildren<engine::WorldText>()) {
    if (!label->IsActiveAndEnabled()) continue;
    nlohmann::ordered_json* node = map.NodeOf(label->GetTransform());
    if (node == nullptr || !node->contains("components")) continue;
    for (auto& component : (*node)["components"]) {
      if (component.contains("text")) {
        component["text"] = label->GetText();
        ++written;
      }
    }
  }
  if (!map.Write()) return 1;
  std::printf("numbered %d dots from %d in %s\n", written, start, map.file.c_str());
  return 0;
}

int Resize(Map& map, const engine::Vector3& scale, const std::vector<std::string>& objects) {
  auto* resizer = map.root->AddComponent<game::DevTools::MapCharactersResizer>();
  resizer->_scale = scale;
  for (const std::string& object : objects) {
    engine::Transform* target = map.Find(object);
    if (target == nullptr) return 1;
    if (target->ChildCount() == 0) {
      std::fprintf(stderr, "pd_map_tools: %s has no child to resize\n", object.c_str());
      return 1;
    }
    resizer->_charactersToChange.emplace_back(target->GetGameObject());
  }
  resizer->ChangeSize();
  for (const auto& character : resizer->_charactersToChange) {
    engine::Transform* child = character.Get()->GetTransform()->GetChild(0);
    nlohmann::ordered_json* node = map.NodeOf(child);
    if (node == nullptr) continue;
    (*node)["transform"]["scale"] = Array3(child->LocalScale());
  }
  if (!map.Write()) return 1;
  std::printf("resized %zu characters in %s\n", objects.size(), map.file.c_str());
  return 0;
}

engine::SplinePath* SplinePathOf(Map& map, const std::string& object) {
  engine::Transform* target = map.Find(object);
  if (target == nullptr) return nullptr;
  auto* path = target->GetGameObject()->GetComponent<engine::SplinePath>();
  if (path == nullptr) std::fprintf(stderr, "pd_map_tools: %s has no spline path\n", object.c_str());
  return path;
}

int BuildPath(Map& map, const std::string& dots, const std::string& object) {
  engine::Transform* dotsRoot = map.Find(dots);
  engine::SplinePath* path = SplinePathOf(map, object);
  if (dotsRoot == nullptr || path == nullptr) return 1;
  auto* helper = map.root->AddComponent<game::DevTools::LightwayHelper>();
  helper->splineController = path;
  for (size_t i = 0; i < dotsRoot->ChildCount(); ++i) helper->_levelDots.emplace_back(dotsRoot->GetChild(i)->GetGameObject());
  helper->Build();
  const engine::Spline& spline = path->GetSpline();
  if (spline.GetPointCount() == 0) {
    std::fprintf(stderr, "pd_map_tools: no dot under %s has a light path pointer; %s is left as it is\n", dots.c_str(),
                 map.file.c_str());
    return 1;
  }
  nlohmann::ordered_json* node = map.NodeOf(path->GetTransform());
  if (node == nullptr) return 1;
  for (auto& component : (*node)["components"]) {
    if (component.value("type", "") != "SplinePath") continue;
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (int i = 0; i < spline.GetPointCount(); ++i) {
      nlohmann::ordered_json point;
      point["position"] = Array3(spline.GetPosition(i));
      point["leftTangent"] = Array3(spline.GetLeftTangent(i));
      point["rightTangent"] = Array3(spline.GetRightTangent(i));
      point["mode"] = static_cast<int>(engine::SplineTangentMode::Continuous);
      points.push_back(std::move(point));
    }
    component["points"] = std::move(points);
  }
  if (!map.Write()) return 1;
  std::printf("laid %d path points through %s in %s\n", spline.GetPointCount(), dots.c_str(), map.file.c_str());
  return 0;
}

int SavePath(Map& map, const std::string& object, const std::string& out) {
  engine::SplinePath* path = SplinePathOf(map, object);
  if (path == nullptr) return 1;
  auto* helper = map.root->AddComponent<game::DevTools::LightwayHelper>();
  helper->splineController = path;
  helper->GetTangents();
  if (!engine::Files::WriteAtomic(out, helper->saver.ToJson() + "\n")) {
    std::fprintf(stderr, "pd_map_tools: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("saved %zu path points of %s to %s\n", helper->saver.pointers.size(), map.file.c_str(), out.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "--data") {
    engine::Paths::SetDataFolder(args[1]);
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2) return Usage();
  const std::string& operation = args[0];
  int start = 0;
  std::optional<engine::Vector3> scale;
  if (operation == "number") {
    if (args.size() != 4) return Usage();
    const std::string& number = args[3];
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), start);
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return Usage();
  } else if (operation == "resize") {
    if (args.size() < 4 || !(scale = ParseScale(args[2]))) return Usage();
  } else if (operation == "save-path" || operation == "build-path") {
    if (args.size() != 4) return Usage();
  } else {
    return Usage();
  }
  Map map;
  map.file = args[1];
  std::optional<std::string> text = engine::Files::ReadText(map.file);
  if (!text) {
    std::fprintf(stderr, "pd_map_tools: cannot read %s\n", map.file.c_str());
    return 1;
  }
  map.json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!map.json.is_object() || !map.json.contains("root")) {
    std::fprintf(stderr, "pd_map_tools: %s is not a view template\n", map.file.c_str());
    return 1;
  }
  game::RegisterStartComponents();
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("MapTools");
  scene.SetActive();
  std::string error;
  auto tmpl = engine::Template::Parse(std::filesystem::path(map.file).stem().string(), map.file, *text, &error);
  if (!tmpl) {
    std::fprintf(stderr, "pd_map_tools: %s\n", error.c_str());
    return 1;
  }
  map.root = tmpl->Instantiate(nullptr, true);
  if (operation == "number") return Number(map, args[2], start);
  if (operation == "resize") return Resize(map, *scale, std::vector<std::string>(args.begin() + 3, args.end()));
  if (operation == "build-path") return BuildPath(map, args[2], args[3]);
  return SavePath(map, args[2], args[3]);
}
