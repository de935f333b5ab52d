/*
 * Binds the template's objects to fields, turns the two buttons into inputs and writes the model's
 * values into the texts and the picture. Data comes in through OnModelChanged, which rewrites all
 * of these widgets on a change, and clicks go out as BuyBoosterInput values; nothing is bought or
 * decided here.
 */
#include "Main/UI/Popups/BuyBooster/BuyBoosterPopupView.h"

#include <string>

#include "Main/UI/ImageOverride.h"
#include "Main/UI/TextOverride.h"
#include "Main/UI/ViewWrites.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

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
  // The key has no leading underscore, unlike the others: it must match the template's own name
  // for the object.
  f.Add("BottomRightCorner", &BuyBoosterPopupView::_bottomRightCorner);
}

void BuyBoosterPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_upgradeButton, BuyBoosterInput::BuyClicked);
  AddListener(_gemsPanel, BuyBoosterInput::GemsPanelClicked);
}

void BuyBoosterPopupView::OnModelChanged(BuyBoosterModel* model) {
  ViewWrites::Text(_txtTitle, model->TitleName);
  ViewWrites::Text(_txtDescription, model->Description);
  // A Count of 3 is shown as "X3".
  ViewWrites::Text(_txtCount, "X" + std::to_string(model->Count));
  ViewWrites::Text(_txtPrice, std::to_string(model->Price));
  ViewWrites::Text(_txtGems, std::to_string(model->CountGems));
  // The image is called directly here, so it is checked first; a template without it still gets
  // its texts.
  if (engine::Object::IsAlive(_image)) _image->SetAsyncSprite(model->Sprite);
}

}  // namespace game

PD_COMPONENT(game::BuyBoosterPopupView, "BuyBoosterPopupView")
