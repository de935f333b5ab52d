#pragma once
// A presenter of one view: it makes the view from a template result under a
// parent node, shows and hides it, and gives it back when it is done.
// Mediator<> is the base every presenter is held as; Mediator<T> knows its
// view type T (a component that implements IHud).
//
//   class ExitPopupMediator : public Mediator<ExitPopupView> {
//     void Show() override { ... }
//     void Hide() override { ... }
//   };
//   mediator->Mediate(_prefabManager->Get("Popups/Exit", true, PrefabPriority::Normal), parent);
//   mediator->InternalShow();      // IsActive true, then Show()
//   mediator->InternalHide();      // IsActive false, then Hide()
//   mediator->Unmediate();         // the copy goes back to its template; Hide() is not called
//
// Owners create and inject mediators and drive these calls; a mediator never
// loads its own template. Before mediating, owners (the window and HUD
// managers) ask IsTemplateOfView whether the template's root carries the view
// class (or a subclass of it; a root that nests another template carries that
// file's components): a template without its view would leave the mediator
// showing nothing. Tweens can be tagged with a mediator (SetId(this)) through
// its handle.
#include <memory>
#include <string>

#include "Main/Core/IInjectable.h"
#include "Main/Core/Mediator/IHud.h"
#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "engine/Core/TypeNames.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/Template.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace game {

template <class T = void>
class Mediator;

template <>
class Mediator<void> : public virtual IInjectable, public engine::TweenHandle {
 public:
  ~Mediator() override = default;
  // The simple class name of the view (no namespace).
  virtual std::string ViewType() const = 0;
  // Whether the loaded template's root carries this mediator's view class
  // (or a subclass of it); owners mediate nothing else.
  virtual bool IsTemplateOfView(const PrefabResult& handle) const = 0;
  virtual void Mediate(std::shared_ptr<PrefabResult> prefab, engine::Transform* parent) = 0;
  virtual void Unmediate() = 0;
  virtual void InternalShow() = 0;
  virtual void InternalHide() = 0;
};

// Mediator<> is a virtual base, so a presenter base that derives from it
// (a window mediator) can be combined with Mediator<T>.
template <class T>
class Mediator : public virtual Mediator<void> {
 public:
  std::string ViewType() const override { return engine::TypeNames::SimpleOf<T>(); }

  bool IsTemplateOfView(const PrefabResult& handle) const override {
    auto prefabTemplate = std::dynamic_pointer_cast<engine::Template>(handle.Asset);
    if (!prefabTemplate || prefabTemplate->IsDestroyed() || prefabTemplate->Roots().empty()) return false;
    for (const engine::TemplateComponent& component : prefabTemplate->Root().components) {
      if (component.entry != nullptr && dynamic_cast<const T*>(component.entry->Prototype()) != nullptr)
        return true;
    }
    return false;
  }

  // The view while its scene object lives; null before Mediate and after Unmediate.
  T* View() const { return _viewObject ? _view : nullptr; }
  const std::shared_ptr<PrefabResult>& Prefab() const { return _prefab; }

  void Mediate(std::shared_ptr<PrefabResult> prefab, engine::Transform* parent) override {
    _prefab = std::move(prefab);
    _view = nullptr;
    _viewObject.Reset();
    if (!_prefab) return;
    engine::GameObject* copy = _prefab->Instantiate(parent);
    if (copy == nullptr) return;
    _view = copy->GetComponent<T>();
    _viewObject = copy;
  }

  void Unmediate() override {
    if (engine::GameObject* object = _viewObject.Get()) {
      if (_prefab) _prefab->Destroy(object);
    }
    _view = nullptr;
    _viewObject.Reset();
  }

  void InternalShow() override {
    if (T* view = View()) view->SetIsActive(true);
    Show();
  }

  void InternalHide() override {
    if (T* view = View()) view->SetIsActive(false);
    Hide();
  }

 protected:
  virtual void Show() = 0;
  virtual void Hide() = 0;

  T* _view = nullptr;

 private:
  engine::WeakRef<engine::GameObject> _viewObject;
  std::shared_ptr<PrefabResult> _prefab;
};

}  // namespace game
