#pragma once
// A HUD view bound to one Observable model: it observes the model and
// redraws in OnModelChanged whenever the model calls SetChanged().
//
//   class LivesHud : public BaseHudWithModel<LivesModel> {
//    protected:
//     void OnModelChanged(LivesModel* model) override { _count->SetText(...); }
//   };
//   hud->SetModel(model);   // std::shared_ptr<LivesModel>
//
// Setting a model: the view leaves the old model's observers, OnApplyModel
// gets the new value (the old one is still in place), the value is stored,
// and a present model gets the view as observer and is drawn. Setting the
// same model again does all of it again; setting none stops observing and
// leaves the view as it is. The view shares ownership of its model and lets
// go of it when it is destroyed.
#include <memory>
#include <type_traits>
#include <utility>

#include "Main/Core/IBehaviourWithModel.h"
#include "Main/Core/IObserver.h"
#include "Main/Core/Observable.h"
#include "Main/UI/BaseHud.h"

namespace game {

template <class T>
class BaseHudWithModel : public BaseHud, public IBehaviourWithModel<T>, public IObserver {
  static_assert(std::is_base_of_v<Observable, T>, "models are Observables");

 public:
  T* Model() const { return _model.get(); }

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
    BaseHud::OnComponentDestroyed();
    SetModel(nullptr);
  }

  std::shared_ptr<T> _model;
};

}  // namespace game
