/*
 * Draws the currency counters and coin picture, and turns a tap on any bank button into OPEN_BANK.
 * Applying a model hands its currency model to the counters, and a model change updates the
 * picture. Jelly and OnComponentDisabled work as a pair: the first tags its tween with the
 * transform, and the second uses that tag to stop it.
 */
#include "Main/UI/Hud/Lobby/LobbyBankHudView.h"

#include "Main/UI/CurrencyView.h"
#include "Main/UI/Hud/Lobby/LobbyButtonLivesHudView.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/MoveableBehaviour.h"
#include "Main/Utils/TweenRecipes.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace game {

void LobbyBankHudView::DeclareFields(engine::FieldList& f) {
  f.Add("_currencyView", &LobbyBankHudView::_currencyView);
  f.Add("_banksBtn", &LobbyBankHudView::_banksBtn);
  f.Add("_coinsImg", &LobbyBankHudView::_coinsImg);
  f.Add("_gemsImg", &LobbyBankHudView::_gemsImg);
  f.Add("_bankTransform", &LobbyBankHudView::_bankTransform);
  f.Add("_coinsHolder", &LobbyBankHudView::_coinsHolder);
  f.Add("_gemsHolder", &LobbyBankHudView::_gemsHolder);
  f.Add("_moveableObjects", &LobbyBankHudView::_moveableObjects);
}

void LobbyBankHudView::OnComponentEnabled() {
  for (engine::Button* button : _banksBtn)
    if (engine::Object::IsAlive(button)) button->OnClick().AddListener([this] { OPEN_BANK.Invoke(); }, this);
}

void LobbyBankHudView::OnComponentDisabled() {
  for (engine::Transform* transform : {_coinsHolder, _gemsHolder, _bankTransform}) {
    if (!engine::Object::IsAlive(transform)) continue;
    // Killing a tween leaves the scale where it was, for instance at 1.03, so the reset to 1 must
    // come after it or the part would stay distorted.
    engine::Tweens::Kill(transform);
    transform->SetLocalScale(engine::Vector3(1, 1, 1));
  }
  for (engine::Button* button : _banksBtn)
    if (engine::Object::IsAlive(button)) button->OnClick().RemoveListeners(this);
}

// Only the counters are set here; the coin picture follows in OnModelChanged.
void LobbyBankHudView::OnApplyModel(LobbyBankHudModel* model) {
  if (model != nullptr && engine::Object::IsAlive(_currencyView)) _currencyView->SetModel(model->CurrencyModel);
}

void LobbyBankHudView::OnModelChanged(LobbyBankHudModel* model) {
  // Skips the assignment when the picture already uses this sprite.
  if (engine::Object::IsAlive(_coinsImg) && _coinsImg->GetAsyncSprite() != model->CoinsIcon)
    _coinsImg->SetAsyncSprite(model->CoinsIcon);
}

// The transform as id keeps the holders independent, so coins landing do not disturb a shake of
// the gems holder. A part that is not alive is ignored. The strengths and time are shared with the
// lives button.
void LobbyBankHudView::Jelly(engine::Transform* transform) {
  if (!engine::Object::IsAlive(transform)) return;
  TweenRecipes::JellyYoyo(transform, LobbyButtonLivesHudView::kJellyOut, LobbyButtonLivesHudView::kJellyIn,
                          LobbyButtonLivesHudView::kJellyTime)
      .SetId(transform);
}

}  // namespace game
