#pragma once
// The model binding shared by the views bound to an Observable model
// (BehaviourWithModel, BaseHudWithModel): `Base` is the view base class (a
// BehaviourComponent), `T` the model.
//
// Setting a model: the view leaves the old model's observers, OnApplyModel
// gets the new value (the old one is still in place), the value is stored,
// and a present model gets the view as observer and is drawn with
// OnModelChanged. Setting the same model again does all of it again; setting
// none stops observing and leaves the view as it is. The view shares
// ownership of its model. Destroying the view releases its resources once and
// unbinds it.
#include <memory>
#include <type_traits>
#include <utility>

#include "Main/Core/IBehaviourWithModel.h"
#include "Main/Core/IObserver.h"
#include "Main/Core/Observable.h"

namespace game {

template <class Base, class T>
class ModelBoundView : public Base, public IBehaviourWithModel<T>, public IObserver {
  static_assert(std::is_base_of_v<Observable, T>, "models are Observables");

 public:
  T* Model() const { return _model.get(); }
  const std::shared_ptr<T>& SharedModel() const { return _model; }

  void SetModel(std::shared_ptr<T> model) override {
    if (_model) _model->RemoveObserver(this);
    OnApplyModel(model.get());
    _model = std::move(model);
    if (_model) {
      _model->AddObserver(this);
      OnModelChanged(_model.get());
    }
  }

  void OnObjectChanged(Observable* observable) override {
    T* model = dynamic_cast<T*>(observable);
    if (model == nullptr) model = _model.get();
    if (model != nullptr) OnModelChanged(model);
  }

 protected:
  // Draws the model; called with a present model only.
  virtual void OnModelChanged(T* model) = 0;
  // Called with the value being set (possibly absent) before it is stored.
  virtual void OnApplyModel(T* model) { (void)model; }

  void OnComponentDestroyed() override {
    if (!this->_released) this->OnReleaseResources();
    this->_released = true;
    if (!_unbound) SetModel(nullptr);
    _unbound = true;
  }

 private:
  std::shared_ptr<T> _model;
  bool _unbound = false;
};

}  // namespace game
