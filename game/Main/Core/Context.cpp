#include "Main/Core/Context.h"

#include "Main/Core/Injector.h"

namespace game {

namespace {
constexpr size_t kInitialCapacity = 100;
}

Context::Context() {
  _entries.reserve(kInitialCapacity);
  _index.reserve(kInitialCapacity);
  Install(*this);
}

Context::Context(const Context& parent) : IDisposable(), _entries(parent._entries), _index(parent._index) {
  _entries.reserve(kInitialCapacity);
  Install(*this);
}

Context::~Context() {
  // Release the handles last-installed first, so that objects go in the
  // reverse of the order they came in.
  while (!_entries.empty()) _entries.pop_back();
}

void Context::PutConcrete(std::type_index key, std::shared_ptr<const Entry> entry,
                          std::type_index staticType) {
  // Installed through a base-class handle: Get of the concrete class must be
  // able to reach the object from one of its roots.
  if (key != staticType && entry->Injectable() == nullptr && entry->Disposable() == nullptr) {
    throw std::invalid_argument("Context::Install: install this object under its own class (InstallByType)");
  }
  Put(key, std::move(entry));
}

void Context::Put(std::type_index key, std::shared_ptr<const Entry> entry) {
  auto it = _index.find(key);
  if (it != _index.end()) {
    _entries[it->second].second = std::move(entry);
    return;
  }
  _index.emplace(key, _entries.size());
  _entries.emplace_back(key, std::move(entry));
}

const Context::Entry& Context::Find(std::type_index key) const {
  auto it = _index.find(key);
  if (it == _index.end()) throw KeyNotFoundError(key);
  return *_entries[it->second].second;
}

void Context::ApplyInstall() {
  Injector* injector = Get<Injector>();
  // A snapshot: injection may install or replace objects.
  auto entries = _entries;
  for (const auto& [key, entry] : entries) {
    if (IInjectable* object = entry->Injectable()) {
      injector->InjectObject(*object);
    } else {
      injector->InjectWithoutFields(entry->ObjectType());
    }
  }
}

void Context::UninstallByType(std::type_index key) {
  auto it = _index.find(key);
  if (it == _index.end()) return;
  const size_t position = it->second;
  _index.erase(it);
  _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
  for (auto& [k, index] : _index) {
    if (index > position) --index;
  }
}

std::vector<std::type_index> Context::Keys() const {
  std::vector<std::type_index> keys;
  keys.reserve(_entries.size());
  for (const auto& [key, entry] : _entries) keys.push_back(key);
  return keys;
}

void Context::Dispose() {
  const std::vector<std::type_index> keys = Keys();
  for (const auto& key : keys) {
    auto it = _index.find(key);
    if (it == _index.end()) continue;
    // Hold the handle: the Dispose may uninstall its own key.
    std::shared_ptr<const Entry> entry = _entries[it->second].second;
    if (entry->IsContext()) continue;
    if (IDisposable* disposable = entry->Disposable()) disposable->Dispose();
  }
  _entries.clear();
  _index.clear();
}

}  // namespace game
