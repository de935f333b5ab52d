/*
 * Maps C++ types to dotted names and back through three tables behind one mutex. Register fills
 * all three; Full and Simple go from type to name, and the Find methods go from name to type. A
 * type that isn't registered still gets a name, demangled afresh at each call, but it is not
 * entered in the tables, so the Find methods don't know it.
 */
#include "engine/Core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::string> full;
  std::unordered_map<std::string, std::type_index> byFull;
  std::unordered_map<std::string, std::type_index> bySimple;
};

Registry& GetRegistry() {
  // Built on first use, because PD_TYPE_NAME registers during static initialization, when a global
  // in this file might not be constructed yet.
  static Registry registry;
  return registry;
}

std::string SimpleFromFull(const std::string& full) {
  // Ignore dots inside template arguments.
  size_t depth = 0;
  // Start of the last part found so far. For "A.B<C.D>" the dot after A moves it to B, while the
  // one inside the brackets is passed over, giving "B<C.D>".
  size_t start = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<')
      ++depth;
    else if (c == '>' && depth > 0)
      --depth;
    else if (c == '.' && depth == 0)
      start = i + 1;
  }
  return full.substr(start);
}

}  // namespace

std::string Demangle(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
  // mangled name is used.
  std::unique_ptr<char, void (*)(void*)> p(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                           std::free);
  return status == 0 && p ? std::string(p.get()) : std::string(type.name());
}

void TypeNames::Register(std::type_index type, std::string fullName) {
  auto& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  std::string simple = SimpleFromFull(fullName);
  r.byFull.insert_or_assign(fullName, type);
  // The last registration wins: after "X.View" and "Y.View", the simple name "View" finds the
  // second type, while both full names still work. Repeating the same registration changes
  // nothing.
  r.bySimple.insert_or_assign(simple, type);
  // The name is moved from only here, after its other uses.
  r.full.insert_or_assign(type, std::move(fullName));
}

std::string TypeNames::Full(std::type_index type) {
  auto& r = GetRegistry();
  {
    std::lock_guard lock(r.mutex);
    auto it = r.full.find(type);
    if (it != r.full.end()) return it->second;
  }
  // type_index keeps only the mangled name; demangle that.
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> p(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                           std::free);
  std::string name = status == 0 && p ? std::string(p.get()) : std::string(type.name());
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    // Only a double colon becomes a dot, so "a::B" gives "a.B"; a single one is kept.
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

std::string TypeNames::Simple(std::type_index type) {
  // Takes no lock itself, since Full locks the same non-recursive mutex.
  return SimpleFromFull(Full(type));
}

std::optional<std::type_index> TypeNames::FindByFull(std::string_view fullName) {
  auto& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.byFull.find(std::string(fullName));
  if (it == r.byFull.end()) return std::nullopt;
  return it->second;
}

std::optional<std::type_index> TypeNames::FindBySimple(std::string_view simpleName) {
  auto& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.bySimple.find(std::string(simpleName));
  if (it == r.bySimple.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
