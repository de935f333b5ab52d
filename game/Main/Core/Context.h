#pragma once
// The injection container: one object per type key.
//
//   auto context = std::make_shared<Context>();
//   context->Install(std::make_shared<Injector>(*context), timer, dataManager);  // shared ownership
//   context->Install(*component);                       // unowned: the caller keeps it alive
//   context->InstallByType<StorageManager>(extendedStorage);  // reachable under a base class too
//   context->ApplyInstall();                            // fills every object's service fields
//   Timer* timer = context->Get<Timer>();               // KeyNotFoundError when missing
//
// - The key of Install is the object's concrete (dynamic) class; InstallByType
//   names the key. Each key holds a typed handle, so Get<T>() returns the T
//   subobject whichever way the object was installed.
// - Keys are iterated (ApplyInstall, Dispose, FillLinks) in the order they were
//   first installed; replacing a key's object keeps its position.
// - Objects are held as std::shared_ptr; an object installed under two keys is
//   shared by both and freed once, when the last handle goes.
// - The context installs itself (unowned) under Context. A context made from
//   a parent starts with a snapshot of the parent's entries and then answers
//   Get<Context>() with itself.
// Main thread only.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/KeyNotFoundError.h"

namespace game {

class Injector;

class Context : public virtual IDisposable {
 public:
  Context();
  // A snapshot of the parent's entries; later changes of either side are not
  // seen by the other. (Explicit, and contexts are neither movable nor
  // assignable: the context refers to itself.)
  explicit Context(const Context& parent);
  Context& operator=(const Context&) = delete;
  ~Context() override;

  // Each argument is a std::shared_ptr<T> (shared ownership) or a T& (unowned:
  // the caller keeps it alive while it is installed). Stored under the
  // object's concrete class, replacing what was there. Every entry must be
  // present: a null pointer is std::invalid_argument.
  template <class... Objects>
  void Install(Objects&&... objects) {
    (InstallOne(std::forward<Objects>(objects)), ...);
  }

  // Stores the object under Key (a class of the object or the object's own).
  template <class Key, class Object>
  void InstallByType(Object&& object) {
    using D = std::remove_cvref_t<Object>;
    if constexpr (IsShared<D>::value) {
      static_assert(std::is_convertible_v<typename D::element_type*, Key*>,
                    "the key must be a class of the object");
      if (!object) throw std::invalid_argument("Context::InstallByType: absent object");
      std::shared_ptr<Key> handle = object;
      Put(typeid(Key), std::make_shared<const Holder<Key>>(std::move(handle)));
    } else {
      static_assert(!std::is_pointer_v<D>, "install a std::shared_ptr (shared) or a reference (unowned)");
      static_assert(!std::is_const_v<std::remove_reference_t<Object>>, "install a non-const object");
      static_assert(std::is_convertible_v<D*, Key*>, "the key must be a class of the object");
      Key* pointer = &object;
      Put(typeid(Key), std::make_shared<const Holder<Key>>(Unowned(pointer)));
    }
  }

  // Passes every stored object, in key order, to Get<Injector>()->Inject. A
  // context without an Injector raises KeyNotFoundError before injecting.
  void ApplyInstall();

  // The object stored under the key T; KeyNotFoundError when none. Never null.
  template <class T>
  T* Get() const {
    const Entry& entry = Find(typeid(T));
    if (T* object = Cast<T>(entry)) return object;
    throw std::bad_cast();
  }
  template <class T>
  std::shared_ptr<T> GetShared() const {
    auto it = _index.find(typeid(T));
    if (it == _index.end()) throw KeyNotFoundError(typeid(T));
    const std::shared_ptr<const Entry>& entry = _entries[it->second].second;
    if (auto* holder = dynamic_cast<const Holder<T>*>(entry.get())) return holder->Object();
    if (T* object = Cast<T>(*entry))
      return std::shared_ptr<T>(entry, object);  // keeps the entry's handle alive
    throw std::bad_cast();
  }

  bool Contains(std::type_index key) const { return _index.count(key) != 0; }
  template <class T>
  bool Contains() const {
    return Contains(typeid(T));
  }

  // Removes the key of each present object's concrete class; absent (null)
  // objects and keys that are not there are skipped.
  template <class... Objects>
  void Uninstall(Objects&&... objects) {
    (UninstallOne(std::forward<Objects>(objects)), ...);
  }
  template <class Key>
  void UninstallByType() {
    UninstallByType(typeid(Key));
  }
  void UninstallByType(std::type_index key);

  // Appends, in key order, every stored object that is a T (an object under
  // two keys is appended twice).
  template <class T>
  void FillLinks(std::vector<T*>& list) const {
    for (const auto& [key, entry] : _entries) {
      if (T* object = Cast<T>(*entry)) list.push_back(object);
    }
  }

  // The keys in iteration order.
  std::vector<std::type_index> Keys() const;
  size_t Size() const { return _entries.size(); }

  // Disposes every stored disposable object in key order, except Context
  // values (an object under two keys is disposed twice), then empties the
  // map. A Dispose that raises stops the loop: the rest stay, undisposed.
  void Dispose() override;

 private:
  // A typed handle to one stored object.
  class Entry {
   public:
    virtual ~Entry() = default;
    // Roots through which any class of the object can be reached.
    virtual IInjectable* Injectable() const = 0;
    virtual IDisposable* Disposable() const = 0;
    virtual bool IsContext() const = 0;
    // The object's concrete class.
    virtual std::type_index ObjectType() const = 0;
    // Throws the object's typed pointer, so a catch can convert it to a base.
    virtual void ThrowObject() const = 0;
  };

  template <class S>
  class Holder final : public Entry {
   public:
    explicit Holder(std::shared_ptr<S> object) : _object(std::move(object)) {}
    S* Get() const { return _object.get(); }
    const std::shared_ptr<S>& Object() const { return _object; }
    IInjectable* Injectable() const override { return RootCast<IInjectable>(_object.get()); }
    IDisposable* Disposable() const override { return RootCast<IDisposable>(_object.get()); }
    bool IsContext() const override { return RootCast<Context>(_object.get()) != nullptr; }
    std::type_index ObjectType() const override { return KeyOf(_object.get()); }
    void ThrowObject() const override { throw _object.get(); }

   private:
    std::shared_ptr<S> _object;
  };

  template <class T>
  struct IsShared : std::false_type {};
  template <class T>
  struct IsShared<std::shared_ptr<T>> : std::true_type {};

  template <class R, class S>
  static R* RootCast(S* object) {
    if constexpr (std::is_convertible_v<S*, R*>) {
      return object;
    } else if constexpr (std::is_polymorphic_v<S>) {
      return dynamic_cast<R*>(object);
    } else {
      return nullptr;
    }
  }

  template <class S>
  static std::type_index KeyOf(S* object) {
    if constexpr (std::is_polymorphic_v<S>) {
      return typeid(*object);
    } else {
      return typeid(S);
    }
  }

  // A handle that does not own its object.
  template <class S>
  static std::shared_ptr<S> Unowned(S* object) {
    return std::shared_ptr<S>(std::shared_ptr<S>(), object);
  }

  template <class T>
  static T* Cast(const Entry& entry) {
    if (auto* holder = dynamic_cast<const Holder<T>*>(&entry)) return holder->Get();
    if constexpr (std::is_polymorphic_v<T>) {
      if (IInjectable* root = entry.Injectable()) {
        if (T* object = dynamic_cast<T*>(root)) return object;
      }
      if (IDisposable* root = entry.Disposable()) {
        if (T* object = dynamic_cast<T*>(root)) return object;
      }
    }
    try {
      entry.ThrowObject();
    } catch (T* object) {
      return object;
    } catch (...) {
    }
    return nullptr;
  }

  template <class Object>
  void InstallOne(Object&& object) {
    using D = std::remove_cvref_t<Object>;
    if constexpr (IsShared<D>::value) {
      using S = typename D::element_type;
      static_assert(!std::is_const_v<S>, "install a non-const object");
      if (!object) throw std::invalid_argument("Context::Install: absent object");
      PutConcrete(KeyOf(object.get()), std::make_shared<const Holder<S>>(object), typeid(S));
    } else {
      static_assert(!std::is_pointer_v<D>, "install a std::shared_ptr (shared) or a reference (unowned)");
      static_assert(!std::is_const_v<std::remove_reference_t<Object>>, "install a non-const object");
      D* pointer = &object;
      PutConcrete(KeyOf(pointer), std::make_shared<const Holder<D>>(Unowned(pointer)), typeid(D));
    }
  }

  template <class Object>
  void UninstallOne(Object&& object) {
    using D = std::remove_cvref_t<Object>;
    if constexpr (IsShared<D>::value) {
      if (object) UninstallByType(KeyOf(object.get()));
    } else if constexpr (std::is_pointer_v<D>) {
      if (object) UninstallByType(KeyOf(object));
    } else {
      UninstallByType(KeyOf(&object));
    }
  }

  void PutConcrete(std::type_index key, std::shared_ptr<const Entry> entry, std::type_index staticType);
  void Put(std::type_index key, std::shared_ptr<const Entry> entry);
  const Entry& Find(std::type_index key) const;

  std::vector<std::pair<std::type_index, std::shared_ptr<const Entry>>> _entries;
  std::unordered_map<std::type_index, size_t> _index;
};

}  // namespace game
