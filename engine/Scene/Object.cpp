/*
 * Hands out object ids and weak-reference links: a link is made when first asked for, and
 * MarkDestroyed or the destructor, whichever runs first, nulls it for its holders.
 */
#include "engine/Scene/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int64_t> g_nextInstanceId{1};
}  // namespace

Object::Object() : _instanceId(g_nextInstanceId.fetch_add(1)) {}

Object::~Object() {
  if (_link) _link->object = nullptr;
}

const std::string& Object::Name() const {
  return _name;
}

void Object::SetName(std::string name) {
  _name = std::move(name);
}

const std::shared_ptr<detail::ObjectLink>& Object::Link() const {
  if (!_link) {
    _link = std::make_shared<detail::ObjectLink>();
    // A link first requested after destruction starts out null, so late references read null too.
    _link->object = _destroyed ? nullptr : const_cast<Object*>(this);
  }
  return _link;
}

void Object::MarkDestroyed() {
  _destroyed = true;
  if (_link) _link->object = nullptr;
}

void Object::Destroy(Object* object) {
  if (object != nullptr) object->RequestDestroy(false);
}

void Object::DestroyImmediate(Object* object) {
  if (object != nullptr) object->RequestDestroy(true);
}

}  // namespace engine
