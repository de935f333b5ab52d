#pragma once
// A callable with identity, for listener lists that must find, remove and
// compare what was added (a bare std::function cannot be compared).
//
//   Callback<int>(this, &HudView::OnCoins)          // object + member function: equal when both are
//   Callback<int>(&FreeFunction)                    // free or static function: equal when the function is
//   Callback<int>::Keyed(this, "coins", [this](int v) { ... })
//                                                   // lambda with an owner and a key: equal when both are
//   Callback<int>([](int v) { ... })                // lambda alone: equal only to copies of itself
//
// A default-constructed callback is empty (false); calling it is an error.
// Copies share the callable, so a copy stays valid while its list drops the
// original.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace game {

template <class... Args>
class Callback {
 public:
  Callback() = default;

  // A member function of an object; an absent object gives an empty callback.
  template <class C, class M>
  requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*, Args...> Callback(C* target,
                                                                                                M method) {
    if (target == nullptr || method == nullptr) return;
    using Owner = typename MethodOwner<M>::Type;
    Owner* owner = target;
    _impl = std::make_shared<const MemberImpl<Owner, M>>(owner, method);
  }

  // A free or static function; null gives an empty callback.
  Callback(void (*function)(Args...)) {  // NOLINT: implicit on purpose
    if (function != nullptr) _impl = std::make_shared<const FunctionImpl>(function);
  }

  // Any other callable: equal only to copies of this callback.
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && !std::is_pointer_v<std::remove_cvref_t<F>> &&
           std::is_invocable_v<std::remove_cvref_t<F>&, Args...>) explicit Callback(F&& function)
      : _impl(std::make_shared<const LambdaImpl<std::remove_cvref_t<F>>>(std::forward<F>(function))) {}

  // A callable identified by its owner and a key of the owner's choosing.
  template <class F>
  static Callback Keyed(const void* owner, std::string key, F&& function) {
    Callback callback;
    callback._impl = std::make_shared<const KeyedImpl<std::remove_cvref_t<F>>>(owner, std::move(key),
                                                                               std::forward<F>(function));
    return callback;
  }

  explicit operator bool() const { return _impl != nullptr; }

  void operator()(Args... args) const { _impl->Call(std::forward<Args>(args)...); }

  bool operator==(const Callback& other) const {
    if (_impl == other._impl) return true;
    if (!_impl || !other._impl) return false;
    return _impl->Equals(*other._impl);
  }

 private:
  template <class M>
  struct MethodOwner;
  template <class R, class C, class... A>
  struct MethodOwner<R (C::*)(A...)> {
    using Type = C;
  };
  template <class R, class C, class... A>
  struct MethodOwner<R (C::*)(A...) const> {
    using Type = const C;
  };
  template <class R, class C, class... A>
  struct MethodOwner<R (C::*)(A...) noexcept> {
    using Type = C;
  };
  template <class R, class C, class... A>
  struct MethodOwner<R (C::*)(A...) const noexcept> {
    using Type = const C;
  };

  struct Impl {
    virtual ~Impl() = default;
    virtual void Call(Args... args) const = 0;
    virtual bool Equals(const Impl& other) const = 0;
  };

  template <class C, class M>
  struct MemberImpl final : Impl {
    MemberImpl(C* t, M m) : target(t), method(m) {}
    void Call(Args... args) const override { (target->*method)(std::forward<Args>(args)...); }
    bool Equals(const Impl& other) const override {
      auto* same = dynamic_cast<const MemberImpl*>(&other);
      return same != nullptr && same->target == target && same->method == method;
    }
    C* target;
    M method;
  };

  struct FunctionImpl final : Impl {
    explicit FunctionImpl(void (*f)(Args...)) : function(f) {}
    void Call(Args... args) const override { function(std::forward<Args>(args)...); }
    bool Equals(const Impl& other) const override {
      auto* same = dynamic_cast<const FunctionImpl*>(&other);
      return same != nullptr && same->function == function;
    }
    void (*function)(Args...);
  };

  template <class F>
  struct LambdaImpl final : Impl {
    template <class G>
    explicit LambdaImpl(G&& f) : function(std::forward<G>(f)) {}
    void Call(Args... args) const override { function(std::forward<Args>(args)...); }
    bool Equals(const Impl& other) const override { return &other == this; }
    mutable F function;
  };

  struct KeyedBase : Impl {
    KeyedBase(const void* o, std::string k) : owner(o), key(std::move(k)) {}
    bool Equals(const Impl& other) const override {
      auto* same = dynamic_cast<const KeyedBase*>(&other);
      return same != nullptr && same->owner == owner && same->key == key;
    }
    const void* owner;  // compared only, never dereferenced
    std::string key;
  };

  template <class F>
  struct KeyedImpl final : KeyedBase {
    template <class G>
    KeyedImpl(const void* o, std::string k, G&& f)
        : KeyedBase(o, std::move(k)), function(std::forward<G>(f)) {}
    void Call(Args... args) const override { function(std::forward<Args>(args)...); }
    mutable F function;
  };

  std::shared_ptr<const Impl> _impl;
};

}  // namespace game
