// pd_map_tools: the map authoring tools on a map template file, written back
// in place.
//
//   pd_map_tools --data build/dev/data number data/Maps/USA.json LevelDots 41
//
// "number OBJECT START": the level dots numerator on the object at that path
// (below the template's root) numbers its active world-space texts from
// START, in hierarchy order; their "text" fields are written into the file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevTools/MapTools/LevelDotsNumerator.h"
#include "Main/Start/StartComponents.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Render/WorldText.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

int Usage() {
  std::fputs("usage: pd_map_tools [--data DIR] number TEMPLATE.json OBJECT START\n", stderr);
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

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "--data") {
    engine::Paths::SetDataFolder(args[1]);
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 4 || args[0] != "number") return Usage();
  const std::string file = args[1];
  int start = 0;
  try {
    start = std::stoi(args[3]);
  } catch (const std::exception&) {
    return Usage();
  }
  std::optional<std::string> text = engine::Files::ReadText(file);
  if (!text) {
    std::fprintf(stderr, "pd_map_tools: cannot read %s\n", file.c_str());
    return 1;
  }
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!json.is_object() || !json.contains("root")) {
    std::fprintf(stderr, "pd_map_tools: %s is not a view template\n", file.c_str());
    return 1;
  }
  game::RegisterStartComponents();
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Scene scene("MapTools");
  scene.SetActive();
  std::string error;
  auto tmpl = engine::Template::Parse(std::filesystem::path(file).stem().string(), file, *text, &error);
  if (!tmpl) {
    std::fprintf(stderr, "pd_map_tools: %s\n", error.c_str());
    return 1;
  }
  engine::GameObject* root = tmpl->Instantiate(nullptr, true);
  engine::Transform* target = root->GetTransform()->Find(args[2]);
  if (target == nullptr) {
    std::fprintf(stderr, "pd_map_tools: no object %s in %s\n", args[2].c_str(), file.c_str());
    return 1;
  }
  nlohmann::ordered_json* targetNode = NodeAt(json["root"], PathBelow(root->GetTransform(), target));
  if (targetNode != nullptr) RestoreAuthoredActivity(*targetNode, target);
  auto* numerator = target->GetGameObject()->AddComponent<game::DevTools::LevelDotsNumerator>();
  numerator->startNumber = start;
  numerator->DoNumeration();
  int written = 0;
  for (engine::WorldText* label : target->GetGameObject()->GetComponentsInChildren<engine::WorldText>()) {
    if (!label->IsActiveAndEnabled()) continue;
    nlohmann::ordered_json* node = NodeAt(json["root"], PathBelow(root->GetTransform(), label->GetTransform()));
    if (node == nullptr || !node->contains("components")) continue;
    for (auto& component : (*node)["components"]) {
      if (component.contains("text")) {
        component["text"] = label->GetText();
        ++written;
      }
    }
  }
  if (!engine::Files::WriteAtomic(file, json.dump(1) + "\n")) {
    std::fprintf(stderr, "pd_map_tools: cannot write %s\n", file.c_str());
    return 1;
  }
  std::printf("numbered %d dots from %d in %s\n", written, start, file.c_str());
  return 0;
}
