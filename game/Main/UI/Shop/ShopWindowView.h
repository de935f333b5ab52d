#pragma once
// The kitchen shop window: the currency bar, the bank buttons and, under
// "_background", the restaurant's layout of slots (a ShopToolsView the
// mediator creates). Binding the model binds every slot to the model of its
// own type and hooks its two upgrade buttons to UpgradeClicked with the
// slot's group: Arguments(std::vector<std::shared_ptr<ShopItemModel>>, ShopItemView*).
//
// Template fields, beside the window view's: "_currencyView", "_background"
// (the layout's parent), "_bankButtons", "_imgBackground", "_coinsImg".
#include <memory>
#include <vector>

#include "Main/UI/Shop/ShopInput.h"
#include "Main/UI/Shop/ShopModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
class Image;
class Transform;
}  // namespace engine

namespace game {

class CurrencyView;
class ImageOverride;
class PrefabManager;
class ShopItemView;
class ShopToolsView;

class ShopWindowView : public BaseWindowViewWithModel<ShopModel, ShopInput> {
 public:
  using Group = std::vector<std::shared_ptr<ShopItemModel>>;

  static void DeclareFields(engine::FieldList& f);

  engine::Transform* LayoutParent() const { return _background; }
  CurrencyView* Currency() const { return _currencyView; }
  const std::vector<engine::Button*>& BankButtons() const { return _bankButtons; }
  ShopToolsView* Tools() const { return _shopToolsView; }
  void SetTools(ShopToolsView* tools) { _shopToolsView = tools; }
  void SetPrefabManager(PrefabManager* prefabManager) { _prefabManager = prefabManager; }
  // Unbinds every slot and drops its upgrade listeners.
  void UnbindSlots();

  // The group of a slot: the model of each of its types, in the slot's order.
  static Group GroupOf(const ShopModel& model, const ShopItemView& slot);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(ShopModel* model) override;

 private:
  CurrencyView* _currencyView = nullptr;
  engine::Transform* _background = nullptr;
  std::vector<engine::Button*> _bankButtons;
  engine::Image* _imgBackground = nullptr;
  ImageOverride* _coinsImg = nullptr;
  ShopToolsView* _shopToolsView = nullptr;
  PrefabManager* _prefabManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopWindowView, "Game.UI.ShopWindowView")
