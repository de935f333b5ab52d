#pragma once
// engine::Object: the base of everything that lives in a scene (GameObject and
// every Component). Each object has an id that is never reused in the
// process, a name, and can hand out weak references.
//
// Destruction (Object::Destroy) is two-staged:
//  1. At the call: the object counts as destroyed. IsDestroyed() turns true,
//     every WeakRef to it (and, for a game object, to its children and all
//     their components) reads null, a game object is detached from its parent
//     and deactivated (OnDisable runs on its enabled components, its routines
//     stop), a component is disabled (OnDisable if it was enabled) and no
//     longer found by GetComponent. The memory stays valid, so raw pointers
//     held by code further up the current call stack may still be touched.
//  2. At the end of the frame (the loop's destroy phase; outside a frame at
//     the next frame's end, at Scene::FlushDestroyed, or when the scene is
//     destroyed): OnDestroy runs once on every component whose Awake ran,
//     children before parents, and then the memory is freed.
// Destroying an object twice does nothing the second time. DestroyImmediate
// runs both stages at once (for teardown code and tools, not for game code
// that is inside a frame).
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared between an object and its weak references; nulled at destruction.
struct ObjectLink {
  Object* object = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Positive, unique for the whole process run, never reused.
  int64_t InstanceId() const { return _instanceId; }

  // A component's name is its game object's name.
  virtual const std::string& Name() const;
  virtual void SetName(std::string name);

  // True from the moment Destroy is called (see the top of this file).
  bool IsDestroyed() const { return _destroyed; }

  // Deferred destruction of a game object (with its children) or a
  // component; null is ignored. A Transform cannot be destroyed on its own:
  // destroy its game object.
  static void Destroy(Object* object);
  static void DestroyImmediate(Object* object);
  // Not null and not destroyed.
  static bool IsAlive(const Object* object) { return object != nullptr && !object->_destroyed; }

  // The link shared with weak references (created on first use).
  const std::shared_ptr<detail::ObjectLink>& Link() const;

 protected:
  Object();
  // Marks destroyed and nulls the weak references.
  void MarkDestroyed();
  // Implemented by GameObject and Component.
  virtual void RequestDestroy(bool immediate) = 0;

 private:
  int64_t _instanceId;
  bool _destroyed = false;
  std::string _name;
  mutable std::shared_ptr<detail::ObjectLink> _link;
};

// A reference that reads null once its object is destroyed (from the Destroy
// call on, not only once the memory is gone). Copyable; compares by object.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}  // NOLINT: implicit on purpose
  WeakRef(T* object) {        // NOLINT: implicit on purpose
    if (object != nullptr && !object->IsDestroyed()) {
      _link = static_cast<const Object*>(object)->Link();
      _object = object;
    }
  }

  // The object, or null once it is destroyed.
  T* Get() const { return (_link && _link->object != nullptr) ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() {
    _link.reset();
    _object = nullptr;
  }
  // True when it was set to an object that has been destroyed since.
  bool IsExpired() const { return _link && _link->object == nullptr; }

  friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }
  friend bool operator==(const WeakRef& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<detail::ObjectLink> _link;
  T* _object = nullptr;
};

}  // namespace engine
