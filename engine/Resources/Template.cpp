/*
 * Turns JSON text or a live object tree into a tree of nodes, and turns that tree into live game
 * objects. Parsing reads nodes, copies nested templates in, renumbers their reference scopes, then
 * checks each value and reference against the finished tree, so a broken file is refused before
 * any object exists. Instantiation builds an inactive copy, reads in field values, binds
 * references, and only then activates objects and enables components. Copying a live object takes
 * the same second half, with a field context carrying what was gathered while writing. Scope
 * numbers link the halves: a value's scope tells from which object its reference paths start.
 */
#include "engine/Resources/Template.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/JsonDepth.h"
#include "engine/Resources/Resources.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {

using nlohmann::json;

// A reference text split up: "@Panel/[2]#Button" gives the segments "Panel" and "[2]" and the type
// name "Button". With no segments it means the scope's root object itself.
struct RefParts {
  std::vector<std::string> segments;
  std::string typeName;
  // Set by the "#~n" form, which names a component by its index on the object that was copied; -1
  // when the text has no such part.
  int componentIndex = -1;
};

// Returns false for text that is no reference: no leading '@', nothing after '#', or an empty
// segment as in "@A//B". `out` may be partly filled by then, so it must not be used after a
// failure.
bool ParseRef(const std::string& text, RefParts& out) {
  if (text.empty() || text[0] != '@') return false;
  std::string body = text.substr(1);
  size_t hash = body.find('#');
  std::string path = hash == std::string::npos ? body : body.substr(0, hash);
  if (hash != std::string::npos) {
    std::string type = body.substr(hash + 1);
    if (type.empty()) return false;
    if (type[0] == '~')
      out.componentIndex = std::atoi(type.c_str() + 1);
    else
      out.typeName = type;
  }
  // "@." and "@" mean the same, the scope root, so both leave the segment list empty.
  if (path == ".") path.clear();
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (seg.empty()) return false;
    out.segments.push_back(seg);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

// "[3]" gives 3; any other segment gives -1.
int IndexSegment(const std::string& seg) {
  // Three characters is the shortest form, "[0]". A child whose own name has this bracketed shape
  // can be reached only by index, since callers try the index first.
  if (seg.size() < 3 || seg.front() != '[' || seg.back() != ']') return -1;
  return std::atoi(seg.c_str() + 1);
}

// What one Parse call shares with its recursive ParseNode calls and the checks after them.
// `scopeCount` is the next free scope number; it starts at 1 because 0 belongs to the file itself.
struct ParseState {
  std::string file;
  std::string error;
  int scopeCount = 1;
  std::vector<std::string> nesting;  // resource paths being parsed (cycles)
  bool Fail(const std::string& path, const std::string& message) {
    // The first message wins, as it is the one nearest the cause. Returning false lets callers
    // write `return st.Fail(...)`.
    if (error.empty()) error = file + ": " + path + ": " + message;
    return false;
  }
};

// The full list of keys an object may have. ParseNode refuses others, so a misspelt key is an
// error and not a silently ignored setting; a new key must be added here too.
const std::set<std::string>& NodeKeys() {
  static const std::set<std::string> keys = {"name",       "active",   "rect",     "transform",
                                             "components", "children", "template", "overrides"};
  return keys;
}

// Field values are copied and written out recursively: their own nesting is
// held to the same limit as the tree.
bool CheckValueDepth(const json& value, const std::string& where, ParseState& st) {
  if (JsonDepth::Within(value)) return true;
  return st.Fail(where, "a value " + JsonDepth::TooDeepMessage());
}

// Levels of a parsed tree (a lone root is 1); the tree was checked already.
int TreeDepth(const TemplateNode& node) {
  int deepest = 0;
  for (const auto& child : node.children) deepest = std::max(deepest, TreeDepth(child));
  return deepest + 1;
}

// Keeps the raw JSON of each field together with the scope it was written in. Only names and
// nesting depth are checked here; the values wait for CheckTree, because references can point to
// objects not parsed yet.
bool ParseComponent(const json& j, TemplateComponent& out, const std::string& path, int scope,
                    ParseState& st) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
    return st.Fail(path, "component without a \"type\"");
  out.type = j["type"].get<std::string>();
  out.entry = ComponentRegistry::Find(out.type);
  if (!out.entry) return st.Fail(path, "unknown component type '" + out.type + "'");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type") continue;
    if (it.key() == "enabled") {
      if (!it.value().is_boolean())
        return st.Fail(path + "#" + out.type, "\"enabled\" must be true or false");
      out.enabled = it.value().get<bool>();
      continue;
    }
    // Later code looks the field up again by name; CheckTree uses the result without a null check
    // and so depends on this test.
    if (!out.entry->FindField(it.key()))
      return st.Fail(path + "#" + out.type, "unknown field '" + it.key() + "'");
    if (!CheckValueDepth(it.value(), path + "#" + out.type + "." + it.key(), st)) return false;
    out.values.push_back({it.key(), {it.value(), scope}});
  }
  return true;
}

// Replaces the value together with its scope, or appends it, so a field has one entry and a later
// override of the same field wins.
void SetValue(TemplateComponent& c, const std::string& field, TemplateValue v) {
  for (auto& [name, value] : c.values) {
    if (name == field) {
      value = std::move(v);
      return;
    }
  }
  c.values.push_back({field, std::move(v)});
}

// Moves a copied nested tree to scope numbers unused in the outer file. If the outer file has used
// 0 to 2, the offset is 3, and the nested scopes 0 and 1 become 3 and 4.
void RemapScopes(TemplateNode& node, int offset) {
  // A negative number means the node roots no scope and must stay negative.
  if (node.scopeRoot >= 0) node.scopeRoot += offset;
  for (int& more : node.moreScopeRoots) more += offset;
  for (auto& c : node.components)
    for (auto& [name, v] : c.values) v.scope += offset;
  for (auto& child : node.children) RemapScopes(child, offset);
}

// Follows the segments down from `root`, by index or by the first child of that name; null as soon
// as one step fails. The pointer goes into the `children` vectors and is invalid once a vector on
// the way grows. ResolveLive is the counterpart for live objects and must follow the same rules.
TemplateNode* FindByPath(TemplateNode& root, const std::vector<std::string>& segments) {
  TemplateNode* node = &root;
  for (const std::string& seg : segments) {
    int index = IndexSegment(seg);
    TemplateNode* next = nullptr;
    if (index >= 0) {
      if (static_cast<size_t>(index) < node->children.size())
        next = &node->children[static_cast<size_t>(index)];
    } else {
      for (auto& child : node->children)
        if (child.name == seg) {
          next = &child;
          break;
        }
    }
    if (!next) return nullptr;
    node = next;
  }
  return node;
}

// `depth`: the level of this object in the whole tree (a root is 1).
bool ParseNode(const json& j, TemplateNode& out, const std::string& parentPath, int scope, ParseState& st,
               const std::string* forcedName, int depth) {
  if (depth > Template::kMaxNesting) {
    return st.Fail(parentPath,
                   "objects nested deeper than " + std::to_string(Template::kMaxNesting) + " levels");
  }
  if (!j.is_object()) return st.Fail(parentPath, "an object must be a JSON object");
  std::string name;
  if (j.contains("name")) {
    if (!j["name"].is_string()) return st.Fail(parentPath, "\"name\" must be a text");
    name = j["name"].get<std::string>();
  }
  if (forcedName) {
    // The root of a template file carries the file's name. For a file "UI/Button" the name may be
    // left out or be "Button"; anything else fails.
    if (!name.empty() && name != *forcedName)
      return st.Fail(*forcedName,
                     "the root is named '" + name + "', not after its file '" + *forcedName + "'");
    name = *forcedName;
  }
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!NodeKeys().count(it.key())) return st.Fail(path, "unknown key '" + it.key() + "'");
  if (j.contains("template")) {
    if (!j["template"].is_string()) return st.Fail(path, "\"template\" must be a resource name");
    std::string nestedPath = j["template"].get<std::string>();
    // `nesting` includes the file being parsed, so a template that names itself directly is caught
    // here, before a load is tried.
    for (const auto& p : st.nesting)
      if (p == nestedPath) return st.Fail(path, "template '" + nestedPath + "' nests itself");
    auto nested = Resources::Load<Template>(nestedPath);
    if (!nested) {
      std::string why = Resources::LastError();
      return st.Fail(
          path, "nested template '" + nestedPath + "' cannot be loaded" + (why.empty() ? "" : ": " + why));
    }
    // The nested root takes the level of this object, hence the minus one: at depth 3, a nested
    // tree of 2 levels fills levels 3 and 4, and 3 - 1 + 2 = 4 is compared with the limit.
    if (depth - 1 + TreeDepth(nested->Root()) > Template::kMaxNesting) {
      return st.Fail(path, "nested template '" + nestedPath + "' takes the objects deeper than " +
                               std::to_string(Template::kMaxNesting) + " levels");
    }
    // A copy, so that the renumbering, renaming and overrides below leave the loaded template as
    // it was for its other users.
    out = nested->Root();
    RemapScopes(out, st.scopeCount);
    // Reserves the whole range the nested tree now uses, so that the next nested template starts
    // after it.
    st.scopeCount += nested->ScopeCount();
    if (!name.empty()) out.name = name;
    // The name may have come from the nested root, so the path for messages is built again.
    path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
    if (j.contains("overrides")) {
      if (!j["overrides"].is_array()) return st.Fail(path, "\"overrides\" must be a list");
      for (const json& o : j["overrides"]) {
        if (!o.is_object() || !o.contains("type") || !o["type"].is_string())
          return st.Fail(path, "an override needs a component \"type\"");
        if (o.contains("path") && !o["path"].is_string())
          return st.Fail(path, "an override \"path\" must be a text");
        std::string opath = o.contains("path") ? o["path"].get<std::string>() : std::string();
        RefParts parts;
        if (!ParseRef("@" + opath, parts)) return st.Fail(path, "bad override path '" + opath + "'");
        // Paths start at the nested root and are looked up before this object's own "components"
        // and "children" are added, so an override reaches only what came with the nested
        // template.
        TemplateNode* target = FindByPath(out, parts.segments);
        if (!target) return st.Fail(path, "override path '" + opath + "' not found");
        std::string type = o["type"].get<std::string>();
        TemplateComponent* comp = nullptr;
        for (auto& c : target->components)
          if (c.type == type) {
            comp = &c;
            break;
          }
        std::string where = path + (opath.empty() ? "" : "/" + opath);
        if (!comp) return st.Fail(where, "override of a missing component '" + type + "'");
        if (o.contains("values")) {
          if (!o["values"].is_object()) return st.Fail(where, "override \"values\" must be an object");
          for (auto it = o["values"].begin(); it != o["values"].end(); ++it) {
            if (!comp->entry->FindField(it.key()))
              return st.Fail(where + "#" + type, "unknown field '" + it.key() + "'");
            if (!CheckValueDepth(it.value(), where + "#" + type + "." + it.key(), st)) return false;
            // The value gets the outer file's scope, not the nested one: a reference written in an
            // override is resolved from the root of the file that holds the override.
            SetValue(*comp, it.key(), {it.value(), scope});
          }
        }
        if (o.contains("active")) {
          if (!o["active"].is_boolean()) return st.Fail(where, "\"active\" must be true or false");
        }
      }
    }
  } else {
    if (j.contains("overrides")) return st.Fail(path, "\"overrides\" without a \"template\"");
    out.name = name;
    if (name.empty()) return st.Fail(path, "an object needs a \"name\"");
  }
  if (forcedName) {
    // A root that is a nested template keeps rooting the nested file's scope.
    if (out.scopeRoot >= 0 && out.scopeRoot != scope) out.moreScopeRoots.push_back(out.scopeRoot);
    // One object can root several scopes. If a file's root is itself a nested template whose scope
    // became 1, then 1 moves to `moreScopeRoots` and 0 is set here, so references of both files
    // start at this object.
    out.scopeRoot = scope;
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) return st.Fail(path, "\"active\" must be true or false");
    out.active = j["active"].get<bool>();
  }
  if (j.contains("rect") && j.contains("transform")) return st.Fail(path, "both \"rect\" and \"transform\"");
  for (const char* key : {"rect", "transform"}) {
    if (!j.contains(key)) continue;
    if (!j[key].is_object()) return st.Fail(path, std::string("\"") + key + "\" must be an object");
    out.isRect = std::string(key) == "rect";
    if (!CheckValueDepth(j[key], path, st)) return false;
    // Keys are merged one by one over a placement taken from a nested template: giving only
    // "position" here keeps the nested "scale".
    if (!out.placement.is_object()) out.placement = json::object();
    for (auto it = j[key].begin(); it != j[key].end(); ++it) out.placement[it.key()] = it.value();
  }
  if (j.contains("components")) {
    if (!j["components"].is_array()) return st.Fail(path, "\"components\" must be a list");
    for (const json& c : j["components"]) {
      TemplateComponent comp;
      if (!ParseComponent(c, comp, path, scope, st)) return false;
      // Appended after the components a nested template brought. Children below are appended
      // likewise, so with two nested children the first one added here is "[2]".
      out.components.push_back(std::move(comp));
    }
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) return st.Fail(path, "\"children\" must be a list");
    for (const json& c : j["children"]) {
      TemplateNode child;
      if (!ParseNode(c, child, path, scope, st, nullptr, depth + 1)) return false;
      out.children.push_back(std::move(child));
    }
  }
  // Paths find a child by its name, so siblings must differ; this also catches a child added here
  // that has the name of a nested one.
  std::set<std::string> names;
  for (const auto& child : out.children)
    if (!names.insert(child.name).second) return st.Fail(path, "duplicate child name '" + child.name + "'");
  return true;
}

// Runs on the merged placement, with `isRect` final. ReadVec3 and ApplyPlacement convert elements
// to float without checking and rely on this: each value is a number or a list of one to three
// numbers.
bool CheckPlacement(const json& p, bool isRect, const std::string& path, ParseState& st) {
  if (!p.is_object()) return true;
  static const std::set<std::string> rectKeys = {"anchorMin", "anchorMax", "pivot", "position",
                                                 "size",      "rotation",  "scale", "z"};
  static const std::set<std::string> keys = {"position", "rotation", "scale"};
  for (auto it = p.begin(); it != p.end(); ++it) {
    if (!(isRect ? rectKeys : keys).count(it.key()))
      return st.Fail(path, "unknown placement key '" + it.key() + "'");
    const json& v = it.value();
    bool ok = v.is_number() || (v.is_array() && v.size() >= 1 && v.size() <= 3);
    if (v.is_array())
      for (const json& x : v) ok = ok && x.is_number();
    if (!ok) return st.Fail(path, "bad value for placement key '" + it.key() + "'");
  }
  return true;
}

// Checks every value and reference of a parsed tree.
bool CheckTree(TemplateNode& node, const std::string& parentPath, std::vector<TemplateNode*>& scopes,
               ParseState& st) {
  std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
  if (!CheckPlacement(node.placement, node.isRect, path, st)) return false;
  for (auto& comp : node.components) {
    // No live object exists yet, so the prototype serves as the target of `read`, with `checking`
    // set to mark the call as a check. References the call gathers in `ctx` are then looked up in
    // the parsed tree.
    const Component* proto = comp.entry->Prototype();
    for (auto& [field, value] : comp.values) {
      const FieldDecl* decl = comp.entry->FindField(field);
      FieldContext ctx;
      ctx.checking = true;
      std::string where = path + "#" + comp.type + "." + field;
      if (!decl->read(const_cast<Component&>(*proto), value.value, ctx)) {
        if (!ctx.error.empty()) return st.Fail(where, ctx.error);
        return st.Fail(where, "bad value " + value.value.dump());
      }
      for (const auto& ref : ctx.references) {
        RefParts parts;
        // The scope of the value, not the node it sits on, decides where the path starts.
        TemplateNode* scopeRoot =
            value.scope < static_cast<int>(scopes.size()) ? scopes[value.scope] : nullptr;
        TemplateNode* target = nullptr;
        if (ParseRef(ref.text, parts) && scopeRoot) target = FindByPath(*scopeRoot, parts.segments);
        bool ok = false;
        if (target) {
          const std::string& t = parts.typeName;
          // These names are not in a node's component list: an object has its transform without
          // one being listed. They are therefore matched by name, and "RectTransform" only where
          // the node is a rect.
          if (t == "GameObject" || t == "Transform" || (t == "RectTransform" && target->isRect)) {
            ok = ref.accepts(nullptr, t);
          } else if (!t.empty()) {
            for (auto& c : target->components)
              if (c.type == t) {
                ok = ref.accepts(c.entry->Prototype(), t);
                break;
              }
          } else {
            // Without a type name the reference holds if the field accepts the object itself or at
            // least one of its components.
            ok = ref.accepts(nullptr, "");
            for (auto& c : target->components) ok = ok || ref.accepts(c.entry->Prototype(), c.type);
          }
        }
        if (!ok) return st.Fail(where, "unresolved reference '" + ref.text + "'");
      }
    }
  }
  for (auto& child : node.children)
    if (!CheckTree(child, path, scopes, st)) return false;
  return true;
}

// Fills the table from scope number to root node. A scene's roots share one numbering but are
// collected separately, so a root's table can have null gaps; users must test for null. It holds
// pointers into the tree, which must not change while the table is in use.
void CollectScopes(TemplateNode& node, std::vector<TemplateNode*>& scopes) {
  auto root = [&](int scope) {
    if (scope < 0) return;
    if (scopes.size() <= static_cast<size_t>(scope)) scopes.resize(static_cast<size_t>(scope) + 1);
    scopes[static_cast<size_t>(scope)] = &node;
  };
  root(node.scopeRoot);
  for (int more : node.moreScopeRoots) root(more);
  for (auto& child : node.children) CollectScopes(child, scopes);
}

// --- Instantiation ---

Vector3 ReadVec3(const json& v, Vector3 fallback) {
  // A lone number sets z and keeps the fallback's x and y. A short list keeps the fallback for the
  // rest: [5] over (1, 1, 1) gives (5, 1, 1).
  if (v.is_number()) return {fallback.x, fallback.y, v.get<float>()};
  if (!v.is_array()) return fallback;
  Vector3 out = fallback;
  if (v.size() > 0) out.x = v[0].get<float>();
  if (v.size() > 1) out.y = v[1].get<float>();
  if (v.size() > 2) out.z = v[2].get<float>();
  return out;
}

// For a rect, a missing key keeps the current value of the new transform. Rotation and scale go
// through the plain Transform for both kinds.
void ApplyPlacement(GameObject* go, const TemplateNode& node) {
  const json& p = node.placement;
  if (!p.is_object()) return;
  Transform* t = go->GetTransform();
  if (RectTransform* r = go->GetRectTransform()) {
    auto v2 = [&](const char* key, Vector2 fallback) {
      if (!p.contains(key)) return fallback;
      Vector3 v = ReadVec3(p[key], {fallback.x, fallback.y, 0});
      return Vector2(v.x, v.y);
    };
    r->SetAnchorMin(v2("anchorMin", r->AnchorMin()));
    r->SetAnchorMax(v2("anchorMax", r->AnchorMax()));
    r->SetPivot(v2("pivot", r->Pivot()));
    r->SetSizeDelta(v2("size", r->SizeDelta()));
    // The x and y come from "position" and the depth from the separate "z" key; they are joined so
    // that one call sets all three.
    Vector2 pos = v2("position", r->AnchoredPosition());
    float z = p.contains("z") && p["z"].is_number() ? p["z"].get<float>() : r->AnchoredPosition3D().z;
    r->SetAnchoredPosition3D({pos.x, pos.y, z});
  } else if (p.contains("position")) {
    t->SetLocalPosition(ReadVec3(p["position"], {}));
  }
  if (p.contains("rotation")) {
    const json& rot = p["rotation"];
    // A lone number turns about z: 90 gives (0, 0, 90). A lone number for "scale" below is used on
    // all three axes: 2 gives (2, 2, 2).
    Vector3 e = rot.is_number() ? Vector3(0, 0, rot.get<float>()) : ReadVec3(rot, {});
    t->SetLocalEulerAngles(e);
  }
  if (p.contains("scale")) {
    const json& s = p["scale"];
    if (s.is_number())
      t->SetLocalScale({s.get<float>(), s.get<float>(), s.get<float>()});
    else
      t->SetLocalScale(ReadVec3(s, {1, 1, 1}));
  }
}

// Ties a new component to the parsed data its fields are read from. `source` points into the
// template's nodes, so the template must outlive the build.
struct Created {
  const TemplateComponent* source;
  Component* component;
  GameObject* owner;
};

// Gathered by Build for one root and used up by InstantiateWith. `created` lists a parent's
// components before those of its children, which fixes the order of reading and enabling.
// `byOriginal` maps each new object to its components by their index on the copied object, for
// "#~n" references.
struct BuildState {
  std::vector<GameObject*> scopes;
  std::vector<Created> created;
  std::vector<std::pair<GameObject*, bool>> activity;  // set after values and references
  std::map<const GameObject*, std::vector<std::pair<int, Component*>>> byOriginal;
};

// Creates the objects and components of one subtree but reads no field values, so that references
// can later point anywhere in the copy, forwards or backwards.
GameObject* Build(const TemplateNode& node, Transform* parent, BuildState& bs, bool isRoot) {
  GameObject* go =
      node.isRect ? GameObject::CreateWithRect(node.name, parent) : GameObject::Create(node.name, parent);
  if (isRoot) go->SetActive(false);  // nothing wakes until the whole copy is built
  ApplyPlacement(go, node);
  auto root = [&](int scope) {
    if (scope < 0) return;
    if (bs.scopes.size() <= static_cast<size_t>(scope)) bs.scopes.resize(static_cast<size_t>(scope) + 1);
    bs.scopes[static_cast<size_t>(scope)] = go;
  };
  root(node.scopeRoot);
  for (int more : node.moreScopeRoots) root(more);
  auto& originals = bs.byOriginal[go];
  // The transform is not among the node's components, so it is entered by hand under index 0.
  originals.push_back({0, go->GetTransform()});
  for (const auto& comp : node.components) {
    Component* c = go->AddComponent(comp.entry->create());
    // Enabled again once every Awake of the copy has run.
    c->SetEnabled(false);
    bs.created.push_back({&comp, c, go});
    // Only copies of live objects have an original index; components from a file keep a negative
    // one and are found by type name.
    if (comp.originalIndex >= 0) originals.push_back({comp.originalIndex, c});
  }
  for (const auto& child : node.children) Build(child, go->GetTransform(), bs, false);
  // The root is left out: InstantiateWith activates it last, as that is what wakes the copy.
  if (!isRoot) bs.activity.push_back({go, node.active});
  return go;
}

// FindByPath for live objects: the same segments, with null when a step finds no child. An empty
// path returns `root`.
GameObject* ResolveLive(GameObject* root, const RefParts& parts) {
  GameObject* go = root;
  for (const std::string& seg : parts.segments) {
    if (!go) return nullptr;
    Transform* t = go->GetTransform();
    int index = IndexSegment(seg);
    Transform* next = nullptr;
    if (index >= 0) {
      if (static_cast<size_t>(index) < t->ChildCount()) next = t->GetChild(static_cast<size_t>(index));
    } else {
      for (Transform* c : t->Children())
        if (c->GetGameObject()->Name() == seg) {
          next = c;
          break;
        }
    }
    go = next ? next->GetGameObject() : nullptr;
  }
  return go;
}

// Looks for a "template" key on the top object, and stops there.
class TemplateKeySax : public json::json_sax_t {
 public:
  bool found = false;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(json::number_integer_t) override { return true; }
  bool number_unsigned(json::number_unsigned_t) override { return true; }
  bool number_float(json::number_float_t, const json::string_t&) override { return true; }
  bool string(json::string_t&) override { return true; }
  bool binary(json::binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    ++_depth;
    return true;
  }
  bool end_object() override {
    --_depth;
    return true;
  }
  bool start_array(std::size_t) override {
    ++_depth;
    return _depth > 1;  // a top-level array is no template
  }
  bool end_array() override {
    --_depth;
    return true;
  }
  bool key(json::string_t& name) override {
    // Depth 1 is the top object, so a "template" key of a nested object does not count.
    if (_depth == 1 && name == "template") {
      found = true;
      return false;  // no need to read on
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  int _depth = 0;
};

}  // namespace

bool Template::IsTemplateText(std::string_view text) {
  TemplateKeySax sax;
  // The return value is ignored on purpose: parsing also stops with false when the key is found.
  // Text that is broken after the key still counts, and broken text before it gives false.
  json::sax_parse(text.begin(), text.end(), &sax);
  return sax.found;
}

std::shared_ptr<Template> Template::Parse(const std::string& resourcePath, const std::string& file,
                                          const std::string& text, std::string* error) {
  ParseState st;
  st.file = file;
  // With exceptions off, bad JSON comes back as a discarded value, tested below.
  json j = json::parse(text, nullptr, false);
  auto fail = [&](const std::string& message) -> std::shared_ptr<Template> {
    if (error) *error = message;
    return nullptr;
  };
  if (j.is_discarded()) return fail(file + ": invalid JSON");
  if (!j.is_object()) return fail(file + ": not a JSON object");
  bool isScene = j.contains("scene");
  if (!isScene && !j.contains("template")) return fail(file + ": neither a template nor a scene");
  // Lives across calls because loading a nested template can enter Parse again on the same thread.
  // The stack holds the files being parsed right now, which reveals loops that pass through
  // several files, such as A to B to A.
  static thread_local std::vector<std::string> nesting;
  for (const auto& p : nesting)
    if (p == resourcePath) return fail(file + ": template nests itself");
  if (nesting.size() >= static_cast<size_t>(kMaxNesting)) {
    return fail(file + ": templates nested in each other deeper than " + std::to_string(kMaxNesting) +
                " files");
  }
  // Every return between here and the common pop has to pop by itself; a path left behind would
  // make the next parse of that file on this thread fail as nesting itself.
  nesting.push_back(resourcePath);
  st.nesting = nesting;
  auto tmpl = std::shared_ptr<Template>(new Template());
  tmpl->_isScene = isScene;
  std::string baseName = resourcePath.substr(resourcePath.find_last_of('/') + 1);
  bool ok = true;
  if (isScene) {
    if (!j.contains("roots") || !j["roots"].is_array()) {
      nesting.pop_back();
      return fail(file + ": a scene needs \"roots\"");
    }
    std::set<std::string> names;
    for (const json& r : j["roots"]) {
      TemplateNode node;
      ok = ParseNode(r, node, "", 0, st, nullptr, 1);
      if (!ok) break;
      if (!names.insert(node.name).second) {
        ok = st.Fail(node.name, "duplicate root name '" + node.name + "'");
        break;
      }
      node.scopeRoot = node.scopeRoot >= 0 ? node.scopeRoot : -1;
      tmpl->_roots.push_back(std::move(node));
    }
  } else {
    if (!j.contains("root")) {
      nesting.pop_back();
      return fail(file + ": a template needs a \"root\"");
    }
    tmpl->_roots.emplace_back();
    ok = ParseNode(j["root"], tmpl->_roots.back(), "", 0, st, &baseName, 1);
  }
  nesting.pop_back();
  if (!ok) return fail(st.error);
  // Kept for outer files: ParseNode advances its own count by this much when it nests this
  // template.
  tmpl->_scopeCount = st.scopeCount;
  // In a scene each root is the scope of its own references.
  for (auto& root : tmpl->_roots) {
    std::vector<TemplateNode*> scopes;
    if (isScene && root.scopeRoot < 0) root.scopeRoot = 0;
    CollectScopes(root, scopes);
    if (!CheckTree(root, "", scopes, st)) return fail(st.error);
  }
  tmpl->SetName(baseName);
  tmpl->SetResourcePath(resourcePath);
  return tmpl;
}

// `resourcePath` has no extension; `isScene` decides which one is added. On failure the result is
// null and, if `error` is given, it holds the reason.
std::shared_ptr<Template> Template::LoadFile(const std::string& resourcePath, bool isScene,
                                             std::string* error) {
  std::string file = resourcePath + (isScene ? kSceneExtension : ".json");
  auto text = Files::ReadText(Resources::FullPath(file));
  if (!text) {
    if (error) *error = file + ": no such file";
    return nullptr;
  }
  return Parse(resourcePath, file, *text, error);
}

namespace {

// The live counterpart of ParseNode: writes an object and its children into nodes. All values get
// scope 0, as the whole copy is a single scope rooted at the copied object.
void WriteNode(const GameObject& go, TemplateNode& node, FieldContext& ctx) {
  node.name = go.Name();
  node.active = go.ActiveSelf();
  node.placement = json::object();
  Transform* t = go.GetTransform();
  auto arr3 = [](Vector3 v) { return json::array({v.x, v.y, v.z}); };
  auto arr2 = [](Vector2 v) { return json::array({v.x, v.y}); };
  if (RectTransform* r = go.GetRectTransform()) {
    node.isRect = true;
    node.placement["anchorMin"] = arr2(r->AnchorMin());
    node.placement["anchorMax"] = arr2(r->AnchorMax());
    node.placement["pivot"] = arr2(r->Pivot());
    node.placement["size"] = arr2(r->SizeDelta());
    node.placement["position"] = arr2(r->AnchoredPosition());
    node.placement["z"] = r->AnchoredPosition3D().z;
  } else {
    node.placement["position"] = arr3(t->LocalPosition());
  }
  node.placement["rotation"] = arr3(t->LocalEulerAngles());
  node.placement["scale"] = arr3(t->LocalScale());
  for (size_t i = 0; i < go.ComponentCount(); ++i) {
    Component* c = go.ComponentAt(i);
    if (c == t || c->IsDestroyed()) continue;
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(std::type_index(typeid(*c)));
    if (!entry) {
      Console::Warning("Copy of " + go.Name() + " leaves out a component of an unregistered type", &go);
      continue;
    }
    TemplateComponent comp;
    comp.type = entry->name;
    comp.entry = entry;
    // The index on the live object, not the place in the node's list. If the component at 1 is
    // left out above, the one at 2 still keeps 2, and "#~2" finds it.
    comp.originalIndex = static_cast<int>(i);
    comp.enabled = c->Enabled();
    for (const FieldDecl& f : entry->fields) comp.values.push_back({f.name, {f.write(*c, ctx), 0}});
    node.components.push_back(std::move(comp));
  }
  for (Transform* child : t->Children()) {
    if (child->GetGameObject()->IsDestroyed()) continue;
    node.children.emplace_back();
    // The reference to `back()` stays valid, since the recursion adds only to that child's own
    // list.
    WriteNode(*child->GetGameObject(), node.children.back(), ctx);
  }
}

}  // namespace

// Skips the checks that Parse makes, since the values come from live components. The caller has to
// hand the same context on to InstantiateWith, as what it gathered is not stored in the template.
std::shared_ptr<Template> Template::FromLive(const GameObject& root, FieldContext& context) {
  auto tmpl = std::shared_ptr<Template>(new Template());
  // Must be set before WriteNode, which passes the context to each field's `write`.
  context.writeRoot = &root;
  tmpl->_roots.emplace_back();
  WriteNode(root, tmpl->_roots.back(), context);
  tmpl->_roots.back().scopeRoot = 0;
  tmpl->SetName(root.Name());
  return tmpl;
}

// Each root is finished, including waking, before the next is built. Within a root the order is
// fixed: build, values, references, activity, enabling. Errors in values or references are logged
// and the rest of the copy goes on.
std::vector<GameObject*> Template::InstantiateWith(Transform* parent, bool cloneName,
                                                   FieldContext* copyContext) const {
  std::vector<GameObject*> out;
  for (const TemplateNode& root : _roots) {
    BuildState bs;
    GameObject* go = Build(root, parent, bs, true);
    if (cloneName) go->SetName(root.name + "(Clone)");
    FieldContext ctx;
    if (copyContext) {
      ctx.externals = copyContext->externals;
      ctx.assets = copyContext->assets;
    }
    std::vector<std::pair<PendingReference, int>> refs;
    for (const Created& c : bs.created) {
      for (const auto& [field, value] : c.source->values) {
        const FieldDecl* decl = c.source->entry->FindField(field);
        // `ctx.references` grows over all fields; only the entries from here on belong to this
        // value and get its scope.
        size_t before = ctx.references.size();
        ctx.error.clear();
        if (!decl || !decl->read(*c.component, value.value, ctx)) {
          Console::Error("Template " + ResourcePath() + ": " + c.owner->GetTransform()->Path() + "#" +
                             c.source->type + "." + field + ": " +
                             (ctx.error.empty() ? "bad value" : ctx.error),
                         c.owner);
        }
        for (size_t i = before; i < ctx.references.size(); ++i)
          refs.push_back({ctx.references[i], value.scope});
      }
    }
    for (auto& [ref, scope] : refs) {
      RefParts parts;
      GameObject* scopeRoot =
          scope < static_cast<int>(bs.scopes.size()) ? bs.scopes[static_cast<size_t>(scope)] : go;
      // A scope number without a recorded object falls back to the root of this copy.
      if (!scopeRoot) scopeRoot = go;
      GameObject* target = ParseRef(ref.text, parts) ? ResolveLive(scopeRoot, parts) : nullptr;
      Component* named = nullptr;
      if (target && parts.componentIndex >= 0) {
        for (auto& [index, comp] : bs.byOriginal[target])
          if (index == parts.componentIndex) named = comp;
      } else if (target && !parts.typeName.empty() && parts.typeName != "GameObject" &&
                 parts.typeName != "Transform" && parts.typeName != "RectTransform") {
        for (size_t i = 0; i < target->ComponentCount(); ++i) {
          Component* c = target->ComponentAt(i);
          if (!c->IsDestroyed() && ComponentRegistry::NameOf(*c) == parts.typeName) {
            named = c;
            break;
          }
        }
      }
      // `named` stays null when the reference names the object or its transform, gives no type, or
      // no component matched; `bind` then decides from the target alone.
      if (!target || !ref.bind(target, named))
        Console::Error("Template " + ResourcePath() + ": unresolved reference '" + ref.text + "'", go);
    }
    // The root is still inactive, so setting these flags wakes nothing yet.
    for (auto& [object, active] : bs.activity) object->SetActive(active);
    // Every Awake first (activation), then every OnEnable, each in tree order.
    go->SetActive(root.active);
    for (const Created& c : bs.created)
      if (c.source->enabled && Object::IsAlive(c.component)) c.component->SetEnabled(true);
    out.push_back(go);
  }
  return out;
}

GameObject* Template::Instantiate(Transform* parent, bool keepName) const {
  // All roots are created, though only the first is returned. Roots of a scene keep their names,
  // whatever `keepName` says.
  auto all = InstantiateWith(parent, !keepName && !_isScene, nullptr);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Template::InstantiateAll(Transform* parent) const {
  return InstantiateWith(parent, false, nullptr);
}

GameObject* Instantiate(const Template& original, Transform* parent) {
  return original.Instantiate(parent);
}

// The original is written out completely before the first new object is created, so a `parent`
// inside the original does not lead to a copy of the copy. One context serves both halves and
// carries `externals` and `assets` across.
GameObject* Instantiate(const GameObject& original, Transform* parent) {
  FieldContext ctx;
  auto tmpl = Template::FromLive(original, ctx);
  auto all = tmpl->InstantiateWith(parent, true, &ctx);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
