#pragma once
// One slot of a kitchen shop layout: the picture of its item at the item's
// level, the upgrade price, the recommendation mark, and the locked box while
// no item of its group is unlocked. A slot can stand for several item types
// (its own type first, then the additional ones); it shows the model of its
// own type.
//
// Template fields: "_type", "_additionalTypes" (item types), "_upgradeBtn",
// "_upgradeUiLinkBtn", "_buttonBox" (buttons), "_price", "_recommendedText"
// (texts), "_recommendedPanel", "_background", "_endBackground" (scene
// objects), "_place" (the picture's parent), "_coinsImg" (image).
//
// The picture is the template "{restaurant}/ShopUpgrade/{item}/{item}_{level}";
// one that does not load is logged once per name and none is shown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Main/Config/ItemUpgradeType.h"
#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/Event.h"
#include "Main/UI/Shop/PriceBackgroundType.h"
#include "Main/UI/Shop/ShopItemModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class ImageOverride;
class PrefabManager;
class TextOverride;

class ShopItemView : public BehaviourWithModel<ShopItemModel> {
 public:
  static constexpr std::string_view kPath = "{0}/ShopUpgrade/{1}/{2}_{3}";
  static constexpr int kMinPrice = 0;
  static constexpr float kTime = 0.5f;
  static constexpr float kScale = 1.2f;
  static constexpr int kCountLoop = 2;
  // The interval before the pulse refreshes the slot.
  static constexpr float kRefreshDelay = 0.25f;

  // A tap on the locked box: the item's type and the slot's transform.
  Event<ItemUpgradeType, engine::Transform*> CLICK_LOCKED_ITEM;

  static void DeclareFields(engine::FieldList& f);
  // The picture path of an item at a level.
  static std::string PicturePath(RestaurantType restaurant, ItemUpgradeType item, int level);

  ItemUpgradeType Type() const { return _type; }
  // The own type followed by the additional ones.
  const std::vector<ItemUpgradeType>& Types() const { return _types; }
  void SetPrefabManager(PrefabManager* prefabManager) { _prefabManager = prefabManager; }

  engine::Button* UpgradeButton() const { return _upgradeBtn; }
  engine::Button* UpgradeUiLinkButton() const { return _upgradeUiLinkBtn; }
  engine::Button* ButtonBox() const { return _buttonBox; }
  TextOverride* PriceText() const { return _price; }
  engine::GameObject* RecommendedPanel() const { return _recommendedPanel; }
  engine::GameObject* Background(PriceBackgroundType type) const {
    return type == PriceBackgroundType::Default ? _background : _endBackground;
  }
  engine::Transform* Place() const { return _place; }
  // The picture shown now (null while none).
  engine::GameObject* Picture() const;
  const std::string& PictureName() const { return _pictureName; }

 protected:
  void Awake() override { BuildTypes(); }
  void BuildTypes();
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(ShopItemModel* model) override;
  void OnReleaseResources() override { ReleasePicture(); }

 private:
  void OnLockedClicked();
  void Refresh();
  void ReleasePicture();
  void ShowBackground(PriceBackgroundType type);

  ItemUpgradeType _type = ItemUpgradeType::None;
  std::vector<ItemUpgradeType> _additionalTypes;
  std::vector<ItemUpgradeType> _types;
  engine::Button* _upgradeBtn = nullptr;
  engine::Button* _upgradeUiLinkBtn = nullptr;
  TextOverride* _price = nullptr;
  engine::GameObject* _recommendedPanel = nullptr;
  engine::GameObject* _background = nullptr;
  engine::GameObject* _endBackground = nullptr;
  engine::Transform* _place = nullptr;
  engine::Button* _buttonBox = nullptr;
  TextOverride* _recommendedText = nullptr;
  ImageOverride* _coinsImg = nullptr;

  PrefabManager* _prefabManager = nullptr;
  engine::WeakRef<engine::GameObject> _picture;
  std::string _pictureName;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShopItemView, "Game.UI.ShopItemView")
