/*
 * Shows one shop slot from its item model, either as a locked box or as an open slot with price,
 * background and picture. OnModelChanged sets the parts that do not depend on the level; a locked
 * slot stops there, a level rise schedules Refresh inside a pulse, and other changes refresh at
 * once. The picture is a copy obtained through the prefab manager and handed back by
 * ReleasePicture, so SetPrefabManager must come before the Refresh that is to show one.
 */
#include "Main/UI/Shop/ShopItemView.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/TextOverride.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/UI/Button.h"

namespace game {

void ShopItemView::DeclareFields(engine::FieldList& f) {
  f.Add("_type", &ShopItemView::_type);
  f.Add("_additionalTypes", &ShopItemView::_additionalTypes);
  f.Add("_upgradeBtn", &ShopItemView::_upgradeBtn);
  f.Add("_upgradeUiLinkBtn", &ShopItemView::_upgradeUiLinkBtn);
  f.Add("_price", &ShopItemView::_price);
  f.Add("_recommendedPanel", &ShopItemView::_recommendedPanel);
  f.Add("_background", &ShopItemView::_background);
  f.Add("_endBackground", &ShopItemView::_endBackground);
  f.Add("_place", &ShopItemView::_place);
  f.Add("_buttonBox", &ShopItemView::_buttonBox);
  f.Add("_recommendedText", &ShopItemView::_recommendedText);
  f.Add("_coinsImg", &ShopItemView::_coinsImg);
}

// The item name fills both {1} and {2}, so level 2 ends in "{item}/{item}_2".
std::string ShopItemView::PicturePath(RestaurantType restaurant, ItemUpgradeType item, int level) {
  const std::string itemName = engine::EnumName(item);
  return StringUtil::Format(kPath, {engine::EnumName(restaurant), itemName, itemName, std::to_string(level)});
}

void ShopItemView::BuildTypes() {
  // The own type first, then the additional ones (without repeats).
  _types.clear();
  _types.push_back(_type);
  for (const ItemUpgradeType type : _additionalTypes)
    if (type != _type) _types.push_back(type);
}

void ShopItemView::OnComponentEnabled() {
  BehaviourWithModel::OnComponentEnabled();
  // Covers a slot enabled while its list is still empty; BuildTypes adds at least the own type, so
  // later enables skip it.
  if (_types.empty()) BuildTypes();
  if (_buttonBox != nullptr) _buttonBox->OnClick().AddListener([this] { OnLockedClicked(); }, this);
}

void ShopItemView::OnComponentDisabled() {
  // The listener was added with this view as its owner; removing it here keeps the next enable
  // from stacking a second one.
  if (_buttonBox != nullptr) _buttonBox->OnClick().RemoveListeners(this);
  ReleasePicture();
  // Stops the pulse together with its delayed Refresh, which would otherwise put a picture into a
  // disabled slot.
  engine::Tweens::Kill(engine::TweenId(this));
  BehaviourWithModel::OnComponentDisabled();
}

void ShopItemView::OnLockedClicked() {
  if (ShopItemModel* model = Model()) CLICK_LOCKED_ITEM.Invoke(model->ItemType(), GetTransform());
}

engine::GameObject* ShopItemView::Picture() const { return _picture.Get(); }

void ShopItemView::OnModelChanged(ShopItemModel* model) {
  if (_recommendedText != nullptr) _recommendedText->SetText(model->LocalizationRecommended);
  // The value -1 matches neither background, so both are hidden until Refresh chooses one; a
  // locked slot keeps them hidden.
  ShowBackground(static_cast<PriceBackgroundType>(-1));
  const bool open = model->IsUnlock;
  for (engine::Button* button : {_upgradeBtn, _upgradeUiLinkBtn})
    if (button != nullptr) button->SetEnabled(open);
  if (_place != nullptr) _place->GetGameObject()->SetActive(open);
  if (_buttonBox != nullptr) _buttonBox->GetGameObject()->SetActive(!open);
  if (_coinsImg != nullptr) _coinsImg->SetAsyncSprite(model->CoinsIcon);
  if (!open) {
    ReleasePicture();
    if (_price != nullptr) _price->SetText("");
    if (_recommendedPanel != nullptr) _recommendedPanel->SetActive(false);
    return;
  }
  if (model->Level > model->OldLevel && _place != nullptr) {
    // The upgrade pulse: the picture and price change a moment into it.
    if (_recommendedPanel != nullptr) _recommendedPanel->GetTransform()->SetLocalScale(engine::Vector3::One());
    // Finishes a pulse still running under this id; the scale is then set to one so the new pulse
    // grows from normal size.
    engine::Tweens::Complete(engine::TweenId(this));
    _place->SetLocalScale(engine::Vector3::One());
    engine::Tweens::CreateSequence()
        .AppendInterval(kRefreshDelay)
        .AppendCallback([this] { Refresh(); })
        .SetId(engine::TweenId(this));
    // Two yoyo loops of 0.5 s take the place up to 1.2 and back in 1 s; the refresh at 0.25 s
    // falls midway through the growth.
    engine::TransformTweens::Scale(_place, kScale, kTime)
        .SetLoops(kCountLoop, engine::LoopType::Yoyo)
        .SetId(engine::TweenId(this));
    // Records the level as shown, so another notification at the same level refreshes directly
    // instead of pulsing again.
    model->OldLevel = model->Level;
    return;
  }
  Refresh();
}

void ShopItemView::Refresh() {
  ShopItemModel* model = Model();
  // A pulse calls this after a delay, so the model is checked again: it may have gone or been
  // locked since.
  if (model == nullptr || !model->IsUnlock) return;
  // The old picture goes first, so a load that fails leaves the place empty rather than showing
  // the previous level.
  ReleasePicture();
  const int price = model->UpgradePrice();
  // A price of zero or below leaves the label blank.
  if (_price != nullptr) _price->SetText(price > kMinPrice ? std::to_string(price) : std::string());
  if (_recommendedPanel != nullptr)
    _recommendedPanel->SetActive(model->IsRecommended && model->Level < ShopItemModel::kMaxLevel);
  // Level 2 takes the finished background; levels 0 and 1, and -1 for a locked item, take the
  // default one.
  ShowBackground(model->Level > 1 ? PriceBackgroundType::EndBackground : PriceBackgroundType::Default);
  if (_prefabManager == nullptr || _place == nullptr) return;
  // The slot can be open through another item of its group while its own item is at -1; ShownLevel
  // then selects picture 0.
  _pictureName = PicturePath(model->RestaurantType(), model->ItemType(), model->ShownLevel());
  auto result = _prefabManager->Get(_pictureName, true, PrefabPriority::Normal);
  engine::GameObject* copy = nullptr;
  if (result->IsCompleted && !result->IsError()) copy = result->Instantiate(_place);
  if (copy == nullptr) {
    // A failed load is logged by the template service, naming the picture.
    if (!result->IsError()) Log::Error(Channel::UI, "The shop has no picture " + _pictureName);
    return;
  }
  _picture = copy;
}

void ShopItemView::ReleasePicture() {
  // The weak reference reads null once the picture is destroyed, so only a live one is released.
  // The field is cleared before the release, and a repeated call does nothing.
  engine::GameObject* picture = _picture.Get();
  _picture = nullptr;
  if (picture != nullptr && _prefabManager != nullptr) _prefabManager->Release(picture);
}

void ShopItemView::ShowBackground(PriceBackgroundType type) {
  if (_background != nullptr) _background->SetActive(type == PriceBackgroundType::Default);
  if (_endBackground != nullptr) _endBackground->SetActive(type == PriceBackgroundType::EndBackground);
}

}  // namespace game

PD_COMPONENT(game::ShopItemView, "ShopItemView")
