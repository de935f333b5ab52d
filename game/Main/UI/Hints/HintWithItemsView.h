#pragma once
// A hint bubble with a text and a row of reward tiles (PurchaseCompleteView,
// from the bubble's pool), one per entry of its model, in order. The count
// under a tile is "x{count}", "{count}min" for unlimited lives (minutes), and
// always "x1" for a key. A disabled bubble drops its model and gives every
// tile back to the pool.
#include <memory>
#include <string>

#include "Main/Core/ModelBoundView.h"
#include "Main/UI/Hints/HintView.h"
#include "Main/UI/Hints/HintWithItemsModel.h"

namespace engine {
class FieldList;
}

namespace game {

class ComponentPoolFactory;

class HintWithItemsView : public ModelBoundView<HintView, HintWithItemsModel> {
 public:
  static constexpr const char* kPattern = "x{0}";
  static constexpr const char* kUnlimitedLivesPattern = "{0}min";

  // The count text of a tile for that entity.
  static std::string CountText(const Entity& entity);

  ComponentPoolFactory* Pool() const { return _pool; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(HintWithItemsModel* model) override;
  void OnComponentDisabled() override;

 private:
  void ReleaseItems();

  ComponentPoolFactory* _pool = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::HintWithItemsView, "Game.UI.Hints.HintWithItemsView")
