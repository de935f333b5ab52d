/*
 * Hands a profile picture to the template's image; without a live image the sprite is dropped, not
 * kept for later.
 */
#include "Main/UI/Avatar/AvatarFacebookView.h"

#include <utility>

#include "Main/UI/ImageOverride.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void AvatarFacebookView::DeclareFields(engine::FieldList& f) {
  f.Add("_img", &AvatarFacebookView::_img);
}

void AvatarFacebookView::SetSprite(std::shared_ptr<AsyncSprite> sprite) {
  if (engine::Object::IsAlive(_img)) _img->SetAsyncSprite(std::move(sprite));
}

}  // namespace game
