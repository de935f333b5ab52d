/*
 * Finds or collects the field list of an object's runtime class, then runs its entries in order
 * against the context. Lists are shared per class, so CollectInjectFields must give the same
 * fields for every instance.
 */
#include "Main/Core/Injector.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"

namespace game {

namespace {
constexpr size_t kInitialCacheCapacity = 100;
}

Injector::Injector(Context& context) : _context(&context) {
  _fields.reserve(kInitialCacheCapacity);
}

const game::Inject& Injector::FieldsOf(IInjectable& object) {
  const std::type_index type = typeid(object);
  auto it = _fields.find(type);
  if (it != _fields.end()) return it->second;
  game::Inject fields;
  object.CollectInjectFields(fields);
  // An unordered_map keeps references to its elements valid through a rehash, so the returned list
  // survives later insertions.
  return _fields.emplace(type, std::move(fields)).first->second;
}

void Injector::InjectObject(IInjectable& object) {
  try {
    // Collecting is inside the try as well: if it throws, nothing is cached and the next object of
    // the class collects again.
    const game::Inject& fields = FieldsOf(object);
    for (const auto& field : fields.Entries()) field.apply(object, *_context);
  } catch (const std::exception& e) {
    Log::Error(Channel::Core, "Can`t apply fields to " + object.ToString());
    Log::Exception(Channel::Core, e);
  } catch (...) {
    Log::Error(Channel::Core, "Can`t apply fields to " + object.ToString());
    Log::Exception(Channel::Core, std::runtime_error("unknown failure"));
  }
}

void Injector::InjectWithoutFields(std::type_index type) {
  // A list already cached for this type is left as it is.
  _fields.try_emplace(type);
}

}  // namespace game
