#pragma once
// A view bound to an Observable model: it observes the model and redraws in
// OnModelChanged whenever the model calls SetChanged().
//
//   class CoinsView : public BehaviourWithModel<CoinsModel> {
//    protected:
//     void OnModelChanged(CoinsModel* model) override { _text->SetText(...); }
//   };
//   view->SetModel(model);   // std::shared_ptr<CoinsModel>
//
// The view shares ownership of its model, so a model stays valid until every
// view bound to it is destroyed or rebound (the engine destroys views at the
// end of the frame, after their owners may have let go). The binding rules
// are ModelBoundView's: setting the same model again unbinds, applies, binds
// and draws again; destroying the view releases its resources once and
// unbinds it.
#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/ModelBoundView.h"

namespace game {

template <class T>
class BehaviourWithModel : public ModelBoundView<BehaviourComponent, T> {};

}  // namespace game
