/*
 * Draws the pause popup from its model and turns taps into inputs. Enabling wires the fixed
 * buttons and shrinks the booster slots to nothing; a model change then fills texts and switch
 * pictures, wires the slots and starts their growth. The slot tweens carry the popup's own
 * transform as id, so one kill on that transform stops them together. Disabling undoes the wiring
 * and ends those tweens.
 */
#include "Restaurant/Level/UI/Popups/LevelPause/LevelPausePopupView.h"

#include <string>

#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Restaurant/Level/UI/Popups/LevelPause/DiscardView.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace game {

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (engine::Object::IsAlive(text)) text->SetText(value);
}

}  // namespace

void LevelPausePopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_lobbyBtn", &LevelPausePopupView::_lobbyBtn);
  f.Add("_continueBtn", &LevelPausePopupView::_continueBtn);
  f.Add("_soundBtn", &LevelPausePopupView::_soundBtn);
  f.Add("_musicBtn", &LevelPausePopupView::_musicBtn);
  f.Add("_vibrationBtn", &LevelPausePopupView::_vibrationBtn);
  f.Add("_backgroundSprites", &LevelPausePopupView::_backgroundSprites);
  f.Add("_soundBackgroundImage", &LevelPausePopupView::_soundBackgroundImage);
  f.Add("_musicBackgroundImage", &LevelPausePopupView::_musicBackgroundImage);
  f.Add("_vibrationBackgroundImage", &LevelPausePopupView::_vibrationBackgroundImage);
  f.Add("_levelTitle", &LevelPausePopupView::_levelTitle);
  f.Add("_exitText", &LevelPausePopupView::_exitText);
  f.Add("_continueText", &LevelPausePopupView::_continueText);
  f.Add("_recommendedTexts", &LevelPausePopupView::_recommendedTexts);
  f.Add("Boosters", &LevelPausePopupView::_boosters);
  f.Add("DiscardView", &LevelPausePopupView::_discardView);
}

void LevelPausePopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_lobbyBtn, PauseInput::LobbyClicked);
  AddListener(_soundBtn, PauseInput::SoundClicked);
  AddListener(_musicBtn, PauseInput::MusicClicked);
  AddListener(_vibrationBtn, PauseInput::VibrationClicked);
  // Continue is the close action: not while the window animates.
  if (engine::Object::IsAlive(_continueBtn))
    _continueBtn->OnClick().AddListener(
        [this] {
          if (!IsAnimating()) CLOSE_CLICKED.Invoke();
        },
        this);
  // Slots stay at zero scale until a model change reaches SetBoosters, so the view has to be
  // enabled before the change meant to show them.
  for (SelectBoosterView* slot : _boosters)
    if (engine::Object::IsAlive(slot)) slot->GetTransform()->SetLocalScale(engine::Vector3::Zero());
}

void LevelPausePopupView::OnComponentDisabled() {
  for (engine::Button* button : {_lobbyBtn, _soundBtn, _musicBtn, _vibrationBtn}) RemoveListener(button);
  // This listener was added directly with the view as owner, so it is removed by owner.
  if (engine::Object::IsAlive(_continueBtn)) _continueBtn->OnClick().RemoveListeners(this);
  for (SelectBoosterView* slot : _boosters)
    if (engine::Object::IsAlive(slot)) RemoveListener(slot->ChooseButton());
  BaseWindowViewWithModel::OnComponentDisabled();
  engine::Tweens::Kill(GetTransform());
}

void LevelPausePopupView::OnApplyModel(LevelPauseModel* model) {
  BaseWindowViewWithModel::OnApplyModel(model);
  engine::Tweens::Kill(GetTransform());
}

void LevelPausePopupView::OnModelChanged(LevelPauseModel* model) {
  SetText(_levelTitle, model->LocalizationTitle);
  SetText(_exitText, model->LocalizationExit);
  SetText(_continueText, model->LocalizationContinue);
  for (engine::Text* text : _recommendedTexts) SetText(text, model->LocalizationRecommended);
  SetBoosters();
  SetSoundsButtons(*model);
  // Each booster slot has its own model, so the popup's change is passed on to them here; null
  // entries are skipped.
  for (const auto& slot : model->BoosterModels)
    if (slot) slot->SetChanged();
}

// Runs at every model change. A slot already at kMaxBoosterSize is tweened to the size it has and
// shows no second pop; one caught halfway waits out its delay again and grows on from there.
void LevelPausePopupView::SetBoosters() {
  engine::Tweens::Kill(GetTransform());
  for (size_t i = 0; i < _boosters.size(); ++i) {
    SelectBoosterView* slot = _boosters[i];
    if (!engine::Object::IsAlive(slot)) continue;
    if (engine::Button* choose = slot->ChooseButton()) {
      // Removing first keeps repeated model changes from piling up registrations, which would make
      // one tap send BoosterClicked several times.
      RemoveListener(choose);
      AddListener(choose, PauseInput::BoosterClicked, slot);
    }
    // The first slot starts after 0.1 s and the fifth after 0.5 s, ending at 0.8 s. A missing slot
    // still uses up its step of the delay.
    engine::TransformTweens::Scale(slot->GetTransform(), kMaxBoosterSize, kTime)
        .SetDelay(static_cast<float>(i + 1) / kTimeDivider)
        .SetEase(engine::Ease::OutBack)
        .SetId(GetTransform());
  }
}

void LevelPausePopupView::SetSoundsButtons(const LevelPauseModel& model) {
  // On pictures have even indexes and off pictures odd ones: music off takes sprite 3. An index
  // past the end of the list gives a null sprite instead of an invalid read.
  auto sprite = [this](size_t index) {
    return index < _backgroundSprites.size() ? _backgroundSprites[index] : nullptr;
  };
  if (engine::Object::IsAlive(_soundBackgroundImage))
    _soundBackgroundImage->SetSprite(sprite(model.IsSound ? 0 : 1));
  if (engine::Object::IsAlive(_musicBackgroundImage))
    _musicBackgroundImage->SetSprite(sprite(model.IsMusic ? 2 : 3));
  if (engine::Object::IsAlive(_vibrationBackgroundImage))
    _vibrationBackgroundImage->SetSprite(sprite(model.IsVibration ? 4 : 5));
}

}  // namespace game

PD_COMPONENT(game::LevelPausePopupView, "LevelPausePopupView")
