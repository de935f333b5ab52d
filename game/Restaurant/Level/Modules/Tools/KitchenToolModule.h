#pragma once
// The base of every kitchen tool module: the module of one tool view, built
// by the level with the Kitchen of the view's station. Tools never call each
// other; they meet in that Kitchen (plates, cooking slots, drink makers) and
// in the level hub's events.
//
//   class CookerTool1Module : public KitchenToolModule<CookerTool1View> {
//    public:
//     CookerTool1Module(Kitchen& kitchen, CookerTool1View* view);
//     void Initialize() override;   // shop values, models into the Kitchen, taps, ticks, links
//     void Dispose() override;      // every step of Initialize undone
//   };
//
// A constructor only copies scene values of the view; the services are
// injected after it and before Initialize.
#include "Main/Core/Module.h"
#include "Restaurant/Domain/Kitchen.h"
#include "Restaurant/Level/Modules/Tools/IToolModule.h"

namespace game {

template <class TView>
class KitchenToolModule : public Module<TView>, public IToolModule {
 public:
  using View = TView;

  KitchenToolModule(Kitchen& kitchen, TView* view) : Module<TView>(view), _kitchen(&kitchen) {}

  TView* GetView() const { return this->_view; }

 protected:
  Kitchen* _kitchen;
};

}  // namespace game
