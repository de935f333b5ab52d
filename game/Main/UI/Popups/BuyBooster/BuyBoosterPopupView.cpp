#include "Main/UI/Popups/BuyBooster/BuyBoosterPopupView.h"

#include <string>

#include "Main/UI/ImageOverride.h"
#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

namespace {

void Write(TextOverride* label, const std::string& text) {
  if (engine::Object::IsAlive(label)) label->SetText(text);
}

}  // namespace

void BuyBoosterPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_upgradeButton", &BuyBoosterPopupView::_upgradeButton);
  f.Add("_gemsPanel", &BuyBoosterPopupView::_gemsPanel);
  f.Add("_image", &BuyBoosterPopupView::_image);
  f.Add("_txtTitle", &BuyBoosterPopupView::_txtTitle);
  f.Add("_txtPrice", &BuyBoosterPopupView::_txtPrice);
  f.Add("_txtCount", &BuyBoosterPopupView::_txtCount);
  f.Add("_txtDescription", &BuyBoosterPopupView::_txtDescription);
  f.Add("_txtGems", &BuyBoosterPopupView::_txtGems);
  f.Add("BottomRightCorner", &BuyBoosterPopupView::_bottomRightCorner);
}

void BuyBoosterPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_upgradeButton, BuyBoosterInput::BuyClicked);
  AddListener(_gemsPanel, BuyBoosterInput::GemsPanelClicked);
}

void BuyBoosterPopupView::OnModelChanged(BuyBoosterModel* model) {
  Write(_txtTitle, model->TitleName);
  Write(_txtDescription, model->Description);
  Write(_txtCount, "X" + std::to_string(model->Count));
  Write(_txtPrice, std::to_string(model->Price));
  Write(_txtGems, std::to_string(model->CountGems));
  if (engine::Object::IsAlive(_image)) _image->SetAsyncSprite(model->Sprite);
}

}  // namespace game

PD_COMPONENT(game::BuyBoosterPopupView, "BuyBoosterPopupView")
