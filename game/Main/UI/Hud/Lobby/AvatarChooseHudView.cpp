/*
 * Splits the button's model between an avatar view and a set of level texts. The avatar view
 * receives its own nested model, so it can refresh by itself, and its click is passed on as this
 * button's CLICK while the component is enabled.
 */
#include "Main/UI/Hud/Lobby/AvatarChooseHudView.h"

#include "Main/UI/Avatar/AvatarView.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Text.h"

namespace game {

void AvatarChooseHudView::DeclareFields(engine::FieldList& f) {
  BaseLobbyHudView::DeclareFields(f);
  f.Add("_avatarView", &AvatarChooseHudView::_avatarView);
  f.Add("_txtCurrentIndexes", &AvatarChooseHudView::_txtCurrentIndexes);
}

void AvatarChooseHudView::OnComponentEnabled() {
  BaseLobbyHudView::OnComponentEnabled();
  if (engine::Object::IsAlive(_avatarView)) _avatarView->BUTTON_CLICK.Add({this, &AvatarChooseHudView::OnAvatarClick});
}

void AvatarChooseHudView::OnComponentDisabled() {
  BaseLobbyHudView::OnComponentDisabled();
  if (engine::Object::IsAlive(_avatarView))
    _avatarView->BUTTON_CLICK.Remove({this, &AvatarChooseHudView::OnAvatarClick});
}

void AvatarChooseHudView::OnApplyModel(AvatarChooseModel* model) {
  // Handles null as well, so that clearing this view's model also detaches the avatar view from
  // the nested one.
  if (engine::Object::IsAlive(_avatarView)) _avatarView->SetModel(model != nullptr ? model->AvatarModel : nullptr);
}

void AvatarChooseHudView::OnModelChanged(AvatarChooseModel* model) {
  for (engine::Text* text : _txtCurrentIndexes)
    if (engine::Object::IsAlive(text)) text->SetText(model->CurrentIndex);
}

// The avatar event carries a string that CLICK has no use for, so it is dropped.
void AvatarChooseHudView::OnAvatarClick(std::string) {
  CLICK.Invoke();
}

}  // namespace game
