/*
 * Draws an avatar model and reports taps on it. The tap listener lives from enable to disable and
 * is registered under this view as owner, while the icon and check box are refreshed in
 * OnModelChanged.
 */
#include "Main/UI/Avatar/AvatarView.h"

#include "Main/UI/Avatar/AvatarFacebookView.h"
#include "Main/UI/ImageOverride.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

void AvatarView::DeclareFields(engine::FieldList& f) {
  f.Add("_objectCheckBox", &AvatarView::_objectCheckBox);
  f.Add("_imageIcon", &AvatarView::_imageIcon);
  f.Add("_button", &AvatarView::_button);
  f.Add("_avatarFacebookView", &AvatarView::_avatarFacebookView);
}

void AvatarView::Awake() {
  // Keeps the box hidden until a drawn model says it is selected.
  if (engine::Object::IsAlive(_objectCheckBox)) _objectCheckBox->SetActive(false);
}

void AvatarView::OnComponentEnabled() {
  // The name is read at the moment of the tap, so a model swapped in later needs no new listener;
  // without a model an empty string is sent.
  if (engine::Object::IsAlive(_button))
    _button->OnClick().AddListener(
        [this] { BUTTON_CLICK.Invoke(Model() != nullptr ? Model()->SpriteName : std::string()); }, this);
}

void AvatarView::OnComponentDisabled() {
  if (engine::Object::IsAlive(_button)) _button->OnClick().RemoveListeners(this);
}

void AvatarView::OnModelChanged(AvatarModel* model) {
  if (engine::Object::IsAlive(_imageIcon)) {
    _imageIcon->SetAsyncSprite(model->Sprite);
    _imageIcon->GetGameObject()->SetActive(true);
  }
  if (engine::Object::IsAlive(_avatarFacebookView)) _avatarFacebookView->GetGameObject()->SetActive(false);
  if (engine::Object::IsAlive(_objectCheckBox)) _objectCheckBox->SetActive(model->IsSelected);
}

}  // namespace game
