/*
 * Draws one kitchen item in the upgrade popup and reports the buy tap as BuyClicked. Each model
 * change goes through OnModelChanged, which releases the old picture, fills the texts and stars,
 * then chooses between two looks: value rows, price and buy button below the top level, or the
 * finished mark at it. The prefab manager has to be set before the model, since both placing and
 * releasing the picture go through it.
 */
#include "Main/UI/Shop/ShopUpgradePopupView.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/Shop/ShopItemView.h"
#include "Main/UI/Shop/ShopUpgradeParametersView.h"
#include "Main/UI/TextOverride.h"
#include "Main/Utils/StringUtil.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace game {

// The strings are the keys the template's fields are bound by, so renaming a member is harmless
// but changing a string breaks the binding. The last key has no leading underscore.
void ShopUpgradePopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_titleText", &ShopUpgradePopupView::_titleText);
  f.Add("_itemNameText", &ShopUpgradePopupView::_itemNameText);
  f.Add("_priceText", &ShopUpgradePopupView::_priceText);
  f.Add("_levelSprites", &ShopUpgradePopupView::_levelSprites);
  f.Add("_levelImages", &ShopUpgradePopupView::_levelImages);
  f.Add("_parameters", &ShopUpgradePopupView::_parameters);
  f.Add("_position", &ShopUpgradePopupView::_position);
  f.Add("_complete", &ShopUpgradePopupView::_complete);
  f.Add("_buyBtn", &ShopUpgradePopupView::_buyBtn);
  f.Add("_starsBackground", &ShopUpgradePopupView::_starsBackground);
  f.Add("_centerBottomStarsPosition", &ShopUpgradePopupView::_centerBottomStarsPosition);
  f.Add("_priceItemText", &ShopUpgradePopupView::_priceItemText);
  f.Add("_amountItemText", &ShopUpgradePopupView::_amountItemText);
  f.Add("_timeItemText", &ShopUpgradePopupView::_timeItemText);
  f.Add("_coinsImgs", &ShopUpgradePopupView::_coinsImgs);
  f.Add("ParametersRectTransform", &ShopUpgradePopupView::ParametersRectTransform);
}

std::string ShopUpgradePopupView::ValueText(float value) { return StringUtil::FormatFloat(value); }

void ShopUpgradePopupView::Awake() {
  BaseWindowViewWithModel::Awake();
  // Remembers the template's place of the stars before MoveStars can shift them; OnModelChanged
  // returns them there for an unfinished item.
  if (_starsBackground != nullptr) _startStarsPosition = _starsBackground->AnchoredPosition();
}

void ShopUpgradePopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_buyBtn, ShopUpgradeInput::BuyClicked);
}

// The row's enum value is its index in _parameters. A template with fewer rows gives null, which
// callers must check.
ShopUpgradeParametersView* ShopUpgradePopupView::Parameter(ShopParameters row) const {
  const auto index = static_cast<size_t>(row);
  return index < _parameters.size() ? _parameters[index] : nullptr;
}

int ShopUpgradePopupView::ReachedStars() const {
  int reached = 0;
  const std::shared_ptr<engine::Sprite> on = _levelSprites.empty() ? nullptr : _levelSprites[0];
  // Counts by sprite identity, not by level: a star is reached when it holds the very sprite
  // object of _levelSprites[0]. Without level sprites the result is 0.
  for (const engine::Image* image : _levelImages)
    if (image != nullptr && on != nullptr && image->GetSprite() == on) ++reached;
  return reached;
}

void ShopUpgradePopupView::OnModelChanged(ShopItemModel* model) {
  // Done first, because PlacePicture overwrites _item and the previous picture could then no
  // longer be released.
  ReleasePicture();
  if (_priceItemText != nullptr) _priceItemText->SetText(model->LocalizationPriceItem);
  if (_amountItemText != nullptr) _amountItemText->SetText(model->LocalizationAmountItem);
  if (_timeItemText != nullptr) _timeItemText->SetText(model->LocalizationTimeItem);
  for (ImageOverride* coins : _coinsImgs)
    if (coins != nullptr) coins->SetAsyncSprite(model->CoinsIcon);
  const bool finished = model->Level >= ShopItemModel::kMaxLevel;
  if (_titleText != nullptr) _titleText->SetText(finished ? model->WellDoneLocalization : model->UpgradeLocalization);
  SetStars(model->ShownLevel());
  if (_itemNameText != nullptr) _itemNameText->SetText(model->Name);
  // Index into _position: 0 is the picture's parent for a finished item, 1 for one that can still
  // grow. A shorter list gives a null parent and no picture.
  const size_t parent = finished ? 0 : 1;
  if (!finished) {
    SetRows(*model);
    if (_priceText != nullptr) _priceText->SetText(std::to_string(model->UpgradePrice()));
    if (_starsBackground != nullptr) _starsBackground->SetAnchoredPosition(_startStarsPosition);
  } else {
    MoveStars(_centerBottomStarsPosition);
  }
  PlacePicture(*model, parent < _position.size() ? _position[parent] : nullptr);
  if (_buyBtn != nullptr) _buyBtn->GetGameObject()->SetActive(!finished);
  if (_complete != nullptr) _complete->SetActive(finished);
  // SetRows is skipped for a finished item, so rows left visible by an earlier model are hidden
  // here.
  if (finished)
    for (ShopUpgradeParametersView* row : _parameters)
      if (row != nullptr) row->SetActive(false);
}

void ShopUpgradePopupView::SetStars(int level) {
  // Both sprites are needed, the reached and the coming one; with fewer the stars keep what they
  // show.
  if (_levelSprites.size() < 2) return;
  for (size_t i = 0; i < _levelImages.size(); ++i) {
    if (_levelImages[i] == nullptr) continue;
    // Levels count from 0, so the comparison includes the level itself: level 0 lights one star,
    // level 2 lights the stars at 0, 1 and 2.
    _levelImages[i]->SetSprite(static_cast<int>(i) <= level ? _levelSprites[0] : _levelSprites[1]);
  }
}

void ShopUpgradePopupView::SetRows(const ShopItemModel& model) {
  struct Row {
    ShopParameters row;
    float current;
    float next;
  };
  const Row rows[] = {
      {ShopParameters::Price, static_cast<float>(model.Price()), static_cast<float>(model.NextPrice())},
      {ShopParameters::Amount, static_cast<float>(model.Amount()), static_cast<float>(model.NextAmount())},
      {ShopParameters::Time, model.Time(), model.NextTime()},
  };
  for (const Row& row : rows) {
    ShopUpgradeParametersView* view = Parameter(row.row);
    if (view == nullptr) continue;
    // A row appears only when the item has the value and the next level changes it. Going from 5
    // to 6 is shown; 5 to 5 and 0 to 3 are hidden.
    const bool shown = row.current != 0.0f && row.current != row.next;
    view->SetActive(shown);
    if (shown) view->SetParameters(ValueText(row.current), ValueText(row.next));
  }
}

void ShopUpgradePopupView::MoveStars(engine::RectTransform* target) {
  if (_starsBackground == nullptr || target == nullptr) return;
  // Sets the scene position, as the target may have another parent than the stars; the way back
  // uses the anchored position saved in Awake.
  _starsBackground->SetPosition(target->Position());
}

void ShopUpgradePopupView::PlacePicture(const ShopItemModel& model, engine::RectTransform* parent) {
  if (_prefabManager == nullptr || parent == nullptr) return;
  const std::string path = ShopItemView::PicturePath(model.RestaurantType(), model.ItemType(), model.ShownLevel());
  auto result = _prefabManager->Get(path, true, PrefabPriority::Normal);
  engine::GameObject* copy = nullptr;
  // The picture is taken only if the result is already complete; there is no waiting for a later
  // load, and a pending one ends in the error below.
  if (result->IsCompleted && !result->IsError()) copy = result->Instantiate(parent);
  if (copy == nullptr) {
    // A failed load is logged by the template service, naming the picture.
    if (!result->IsError()) Log::Error(Channel::UI, "The shop upgrade popup has no picture " + path);
    return;
  }
  _item = copy;
  engine::RectTransform* rect = copy->GetRectTransform();
  copy->GetTransform()->SetAsFirstSibling();
  if (rect == nullptr) return;
  // The parent takes the picture's size first; then pivot and anchors go to the bottom centre, so
  // the picture stands on the middle of the parent's lower edge.
  parent->SetSizeDelta(rect->SizeDelta());
  rect->SetPivot({0.5f, 0.0f});
  rect->SetAnchorMin({0.5f, 0.0f});
  rect->SetAnchorMax({0.5f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
}

void ShopUpgradePopupView::ReleasePicture() {
  engine::GameObject* picture = _item.Get();
  // The weak reference is cleared before the release, so Picture() no longer returns an object
  // that is being given back. A second call finds null and does nothing.
  _item = nullptr;
  if (picture != nullptr && _prefabManager != nullptr) _prefabManager->Release(picture);
}

}  // namespace game

PD_COMPONENT(game::ShopUpgradePopupView, "ShopUpgradePopupView")
