/*
 * Holds component types in two maps, entries by name and names by C++ type, so a lookup by type
 * goes through the name to the same entry. Registration just fills the maps; the first lookup also
 * brings in the engine's own types. An entry carries its field declarations and makes its
 * prototype on first demand.
 */
#include "engine/Resources/ComponentRegistry.h"

#include <algorithm>

namespace engine {
namespace {

struct RegistryData {
  std::map<std::string, ComponentRegistry::Entry, std::less<>> byName;
  std::map<std::type_index, std::string> names;
};

RegistryData& Data() {
  // Built on first call, so registrations run by static initialisers in other files work in
  // whatever order they come.
  static RegistryData data;
  return data;
}

// Prototypes are made once and kept for the whole run.
std::vector<Component*>& Prototypes() {
  static auto* list = new std::vector<Component*>();
  return *list;
}

void EnsureEngineTypes() {
  static bool done = false;
  if (done) return;
  // Set before registering, so a lookup made during registration does not start it again.
  done = true;
  RegisterEngineComponents();
}

}  // namespace

void FieldList::Replace(FieldDecl d) {
  for (auto& f : _fields) {
    if (f.name == d.name) {
      // A derived class that declares a base's field name again takes over its place in the order.
      f = std::move(d);
      return;
    }
  }
  _fields.push_back(std::move(d));
}

const FieldDecl* ComponentRegistry::Entry::FindField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const Component* ComponentRegistry::Entry::Prototype() const {
  if (!prototype) {
    prototype = create().release();
    Prototypes().push_back(prototype);
  }
  return prototype;
}

void ComponentRegistry::Add(Entry entry) {
  RegistryData& d = Data();
  d.names[entry.type] = entry.name;
  std::string name = entry.name;
  d.byName.insert_or_assign(std::move(name), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
  EnsureEngineTypes();
  auto& map = Data().byName;
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
  EnsureEngineTypes();
  auto it = Data().names.find(type);
  if (it == Data().names.end()) return nullptr;
  return Find(it->second);
}

std::string ComponentRegistry::NameOf(const Component& component) {
  // typeid on a reference gives the object's real class, not Component.
  const Entry* e = Find(std::type_index(typeid(component)));
  return e ? e->name : std::string();
}

std::vector<std::string> ComponentRegistry::Names() {
  EnsureEngineTypes();
  std::vector<std::string> out;
  for (const auto& [name, entry] : Data().byName) out.push_back(name);
  return out;
}

}  // namespace engine
