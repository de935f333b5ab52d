#pragma once
// The shop upgrade popup's view of one kitchen item: title, name, its level
// as stars, the item's picture, the rows of values the next level changes
// (current and next), the upgrade price and the buy button; at the top level
// the finished mark in place of rows and button.
//
// Template fields, beside the window view's: "_titleText", "_itemNameText",
// "_priceText", "_priceItemText", "_amountItemText", "_timeItemText" (texts),
// "_levelSprites" ([0] a reached level, [1] one to come), "_levelImages"
// (the stars), "_parameters" (rows by ShopParameters), "_position" ([0] the
// picture's parent when finished, [1] otherwise), "_complete", "_buyBtn",
// "_starsBackground", "_centerBottomStarsPosition", "_coinsImgs",
// "ParametersRectTransform".
#include <memory>
#include <string>
#include <vector>

#include "Main/UI/Shop/ShopItemModel.h"
#include "Main/UI/Shop/ShopParameters.h"
#include "Main/UI/Shop/ShopUpgradeInput.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Object.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {

class ImageOverride;
class PrefabManager;
class ShopUpgradeParametersView;
class TextOverride;

class ShopUpgradePopupView : public BaseWindowViewWithModel<ShopItemModel, ShopUpgradeInput> {
 public:
  static void DeclareFields(engine::FieldList& f);

  // A value as the rows show it: "1.5", "6".
  static std::string ValueText(float value);

  PrefabManager* GetPrefabManager() const { return _prefabManager; }
  void SetPrefabManager(PrefabManager* prefabManager) { _prefabManager = prefabManager; }
  engine::RectTransform* ParametersRect() const { return ParametersRectTransform; }
  engine::Button* BuyButton() const { return _buyBtn; }
  ShopUpgradeParametersView* Parameter(ShopParameters row) const;
  TextOverride* Title() const { return _titleText; }
  TextOverride* ItemName() const { return _itemNameText; }
  TextOverride* PriceText() const { return _priceText; }
  engine::GameObject* Complete() const { return _complete; }
  // How many stars show the reached sprite.
  int ReachedStars() const;
  engine::GameObject* Picture() const { return _item.Get(); }

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(ShopItemModel* model) override;
  void OnReleaseResources() override { ReleasePicture(); }

 private:
  void Awake() override;
  void SetStars(int level);
  void SetRows(const ShopItemModel& model);
  void PlacePicture(const ShopItemModel& model, engine::RectTransform* parent);
  void ReleasePicture();
  void MoveStars(engine::RectTransform* target);

  TextOverride* _titleText = nullptr;
  TextOverride* _itemNameText = nullptr;
  TextOverride* _priceText = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> _levelSprites;
  std::vector<engine::Image*> _levelImages;
  std::vector<ShopUpgradeParametersView*> _parameters;
  std::vector<engine::RectTransform*> _position;
  engine::GameObject* _complete = nullptr;
  engine::Button* _buyBtn = nullptr;
  engine::RectTransform* _starsBackground = nullptr;
  engine::RectTransform* _centerBottomStarsPosition = nullptr;
  TextOverride* _priceItemText = nullptr;
  TextOverride* _amountItemText = nullptr;
  TextOverride* _timeItemText = nullptr;
  std::vector<ImageOverride*> _coinsImgs;
  engine::RectTransform* ParametersRectTransform = nullptr;

  engine::Vector2 _startStarsPosition;
  engine::WeakRef<engine::GameObject> _item;
  PrefabManager* _prefabManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopUpgradePopupView, "Game.UI.ShopUpgradePopupView")
