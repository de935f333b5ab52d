#pragma once
// A view template: a tree of scene objects with their rect transform or
// transform and their components with field values, kept as data and copied
// into scenes. One JSON file per template under the data folder, at its
// resource name ("Popups/Exit" -> data/Popups/Exit.json):
//
//   {"template": 1,
//    "root": {"name": "Exit", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
//      "components": [{"type": "ExitPopupView", "_btnClose": "@Panel/BtnClose#Button"}],
//      "children": [
//        {"name": "Panel", "rect": {"size": [600, 400]},
//         "components": [{"type": "Image", "sprite": "Sprites/UI/Panel", "type_": "Sliced"}],
//         "children": [{"name": "BtnClose", "template": "Widgets/CloseButton",
//                       "rect": {"position": [270, 170]},
//                       "overrides": [{"path": "Label", "type": "Text", "values": {"text": "X"}}]}]}]}}
//
// Node keys: "name", "active" (default true), "rect" (anchorMin, anchorMax,
// pivot, position, size, rotation, scale, z) or "transform" (position,
// rotation, scale), "components", "children", and for a nested template
// "template" (its resource name) with "overrides" (values set on the nested
// copy's components, by path from the nested root) and extra children and
// components. The root is named after the file. Object references are paths
// from the root of the file they are written in ("@" is the root itself,
// "@Panel/BtnClose#Button" a component of a descendant).
//
// Loading rejects duplicate sibling names, unknown component types, unknown
// fields, bad values, references that do not resolve and trees nested deeper
// than kMaxNesting, with an error that names the file and the object path.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources/Asset.h"
#include "engine/Resources/ComponentRegistry.h"

namespace engine {

class Transform;
class GameObject;

struct TemplateValue {
  nlohmann::json value;
  int scope = 0;  // which file's root references resolve from
};

struct TemplateComponent {
  std::string type;
  const ComponentRegistry::Entry* entry = nullptr;
  std::vector<std::pair<std::string, TemplateValue>> values;  // in file order
  int originalIndex = -1;  // deep copies: the component's index on the original
  bool enabled = true;     // "enabled": false in the file
};

struct TemplateNode {
  std::string name;
  bool active = true;
  bool isRect = false;
  nlohmann::json placement;  // the "rect" or "transform" object
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
  int scopeRoot = -1;  // >= 0: this node is the root of that scope
  // Further scopes rooted here: a file whose root is a nested template roots
  // both its own scope and the nested file's.
  std::vector<int> moreScopeRoots;
};

class Template : public Asset {
 public:
  // The scene-file extension.
  static constexpr const char* kSceneExtension = ".scene.json";
  // Deepest tree a template or scene may build (a root is level 1), nested
  // templates included, and the deepest chain of templates nested in each
  // other; deeper files are refused with the file and the object path named.
  static constexpr int kMaxNesting = 256;

  // Whether a JSON text is a view template: an object with a "template" key,
  // wherever the key stands. Reads no further than that key.
  static bool IsTemplateText(std::string_view text);

  // Parses and checks a template or scene text; null with `error` set.
  // `file` is what errors name ("Popups/Exit.json").
  static std::shared_ptr<Template> Parse(const std::string& resourcePath, const std::string& file,
                                         const std::string& text, std::string* error);
  // Loads the file of a resource path (a template, or with isScene a scene).
  static std::shared_ptr<Template> LoadFile(const std::string& resourcePath, bool isScene,
                                            std::string* error);
  // A template of a live object and its subtree (deep copies).
  static std::shared_ptr<Template> FromLive(const GameObject& root, FieldContext& context);

  bool IsScene() const { return _isScene; }
  const std::vector<TemplateNode>& Roots() const { return _roots; }
  const TemplateNode& Root() const { return _roots.front(); }
  int ScopeCount() const { return _scopeCount; }

  // A copy under the parent (null: a root of the active scene), named
  // "<name>(Clone)". Objects and components are created, values set,
  // references bound, and only then the hooks run: every Awake, then the
  // OnEnable of the active objects, each in tree order.
  GameObject* Instantiate(Transform* parent = nullptr, bool keepName = false) const;
  // Every root of a scene template, in order, with their original names.
  std::vector<GameObject*> InstantiateAll(Transform* parent = nullptr) const;

  // Instantiation with the values of a deep copy (externals, run-time assets).
  std::vector<GameObject*> InstantiateWith(Transform* parent, bool cloneName,
                                           FieldContext* copyContext) const;

 private:
  std::vector<TemplateNode> _roots;
  bool _isScene = false;
  int _scopeCount = 1;
};

// A copy of a template asset or of a live game object (its subtree, with
// references inside it pointing at the copy and references outside it kept).
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
