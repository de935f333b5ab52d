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
// The binding rules are ModelBoundView's: setting the same model again
// unbinds, applies, binds and draws again; setting none stops observing and
// leaves the view as it is; destroying the view lets go of its model.
#include "Main/Core/ModelBoundView.h"
#include "Main/UI/BaseHud.h"

namespace game {

template <class T>
class BaseHudWithModel : public ModelBoundView<BaseHud, T> {};

}  // namespace game
