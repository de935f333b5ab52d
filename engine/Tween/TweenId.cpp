/*
 * Builds ids from pointers by storing an instance id or serial as the key; null leaves the default
 * members, the empty id.
 */
#include "engine/Tween/TweenId.h"

namespace engine {

TweenId::TweenId(const Object* object) {
  if (object == nullptr) return;
  _kind = Kind::Object;
  _key = object->InstanceId();
  _object = WeakRef<Object>(const_cast<Object*>(object));
}

TweenId::TweenId(const TweenHandle* handle) {
  if (handle == nullptr) return;
  _kind = Kind::Handle;
  _key = handle->TweenSerial();
}

bool TweenId::IsAliveObject() const {
  return _kind == Kind::Object && _object.Get() != nullptr;
}

}  // namespace engine
