/*
 * Binds the not-enough-coins popup's template fields, raises UpgradeClicked from its button and
 * draws the model. The mediator does the counting and paying; this view writes the finished
 * numbers and texts, again in full on each model change.
 */
#include "Main/UI/Popups/NotEnoughCoins/NotEnoughCoinsPopupView.h"

#include <string>

#include "Main/UI/ImageOverride.h"
#include "Main/UI/TextOverride.h"
#include "Main/UI/ViewWrites.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Button.h"

namespace game {

void NotEnoughCoinsPopupView::DeclareFields(engine::FieldList& f) {
  // Adds the window view's own fields, which the template sets alongside these.
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_upgradeButton", &NotEnoughCoinsPopupView::_upgradeButton);
  f.Add("_txtCoins", &NotEnoughCoinsPopupView::_txtCoins);
  f.Add("_txtGems", &NotEnoughCoinsPopupView::_txtGems);
  f.Add("_txtTitle", &NotEnoughCoinsPopupView::_txtTitle);
  f.Add("_txtDescription", &NotEnoughCoinsPopupView::_txtDescription);
  f.Add("_txtButton", &NotEnoughCoinsPopupView::_txtButton);
  f.Add("_coinsImage", &NotEnoughCoinsPopupView::_coinsImage);
}

void NotEnoughCoinsPopupView::OnComponentEnabled() {
  // The base runs first, then the button is tied to its input, which reaches the mediator through
  // INPUT_RECEIVED.
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_upgradeButton, NotEnoughCoinsInput::UpgradeClicked);
}

void NotEnoughCoinsPopupView::OnModelChanged(NotEnoughCoinsModel* model) {
  ViewWrites::Text(_txtCoins, std::to_string(model->Coins));
  ViewWrites::Text(_txtGems, std::to_string(model->NeedGems));
  ViewWrites::Text(_txtTitle, model->LocalizationTitle);
  ViewWrites::Text(_txtDescription, model->LocalizationDescription);
  ViewWrites::Text(_txtButton, model->LocalizationUpgradeButton);
  // The icon is handed over as an AsyncSprite rather than a finished sprite, and is skipped if the
  // image is gone.
  if (engine::Object::IsAlive(_coinsImage)) _coinsImage->SetAsyncSprite(model->CoinsIcon);
}

}  // namespace game

PD_COMPONENT(game::NotEnoughCoinsPopupView, "NotEnoughCoinsPopupView")
