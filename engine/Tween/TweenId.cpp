#include "engine/Tween/TweenId.h"

namespace engine {

TweenId::TweenId(const Object* object) {
  if (object == nullptr) return;
  _kind = Kind::Object;
  _key = object->InstanceId();
  _object = WeakRef<Object>(const_cast<Object*>(object));
}

TweenId TweenId::FromPointer(const void* pointer) {
  TweenId id;
  if (pointer == nullptr) return id;
  id._kind = Kind::Pointer;
  id._key = static_cast<int64_t>(reinterpret_cast<intptr_t>(pointer));
  return id;
}

bool TweenId::IsAliveObject() const {
  return _kind == Kind::Object && _object.Get() != nullptr;
}

}  // namespace engine
