/*
 * Runs the win popup's order of events: a model change fills the texts, hides the title and starts
 * a delay, the delay's end starts the title drop, and the end of the drop sets the bar model's
 * flag and announces a change so that the bar plays its move. The delay and the drop tweens share
 * the view's transform as id, so one Kill stops whichever stage is running. Awake has to store the
 * title's place before the first drop, since the drop ends there.
 */
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelWinPopupView.h"

#include "Restaurant/Level/UI/FoodTruck/FoodTruckProgressView.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinAnimator.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game {

void FoodTruckLevelWinPopupView::Awake() {
  if (engine::Object::IsAlive(_titleText)) _startTitlePosition = _titleText->GetTransform()->Position();
}

void FoodTruckLevelWinPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  AddListener(_continueBtn, FoodTruckLevelWinWinInput::ContinueInput);
}

void FoodTruckLevelWinPopupView::OnComponentDisabled() {
  BaseWindowViewWithModel::OnComponentDisabled();
  engine::Tweens::Kill(ID());
}

void FoodTruckLevelWinPopupView::OnApplyModel(FoodTruckLevelWinModel* model) {
  BaseWindowViewWithModel::OnApplyModel(model);
  if (model != nullptr && engine::Object::IsAlive(_progressBar))
    _progressBar->SetModel(model->ProgressBarModel);
  engine::Tweens::Kill(ID());
}

void FoodTruckLevelWinPopupView::OnModelChanged(FoodTruckLevelWinModel* model) {
  if (engine::Object::IsAlive(_titleText)) {
    _titleText->GetGameObject()->SetActive(false);
    _titleText->SetText(model->TitleText);
  }
  if (engine::Object::IsAlive(_continueText)) _continueText->SetText(model->LocalizationContinue);
  // A second model change within the 1.5 s restarts the wait instead of leaving two delays that
  // would each start a drop.
  engine::Tweens::Kill(ID());
  engine::Tweens::CreateSequence()
      .AppendInterval(kTitleDelay)
      .OnComplete([this] { SetStartAnimation(); })
      .SetId(ID());
}

void FoodTruckLevelWinPopupView::SetStartAnimation() {
  // Without a title there is no landing to wait for, so the bar is started straight away.
  if (!engine::Object::IsAlive(_titleText)) {
    UpdateProgressBar();
    return;
  }
  engine::Transform* title = _titleText->GetTransform();
  // Place and scale are set while the title is still inactive, so it is first shown raised and
  // enlarged: with a rest height of 2 it starts at 5 and comes down.
  title->SetPosition(_startTitlePosition + engine::Vector3(0.0f, kStartPosition, 0.0f));
  title->SetLocalScale(engine::Vector3(kStartScale, kStartScale, kStartScale));
  _titleText->GetGameObject()->SetActive(true);
  engine::TransformTweens::Move(title, _startTitlePosition, kTime).SetEase(kAnimationType).SetId(ID());
  // Both tweens last 0.48 s, so the end of this one stands for the landing as a whole.
  engine::TransformTweens::Scale(title, 1.0f, kTime)
      .SetEase(kAnimationType)
      .OnComplete([this] { UpdateProgressBar(); })
      .SetId(ID());
}

void FoodTruckLevelWinPopupView::UpdateProgressBar() {
  FoodTruckLevelWinModel* model = Model();
  if (model == nullptr || !model->ProgressBarModel) return;
  model->ProgressBarModel->IsTimeToAnimate = true;
  model->ProgressBarModel->SetChanged();
}

std::unique_ptr<WindowPopupAnimator> FoodTruckLevelWinPopupView::CreateAnimator() {
  return std::make_unique<LevelWinAnimator>(this, this, _moveableObjects);
}

void FoodTruckLevelWinPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("_titleText", &FoodTruckLevelWinPopupView::_titleText);
  f.Add("_continueText", &FoodTruckLevelWinPopupView::_continueText);
  f.Add("_continueBtn", &FoodTruckLevelWinPopupView::_continueBtn);
  f.Add("_progressBar", &FoodTruckLevelWinPopupView::_progressBar);
}

}  // namespace game

PD_COMPONENT(game::FoodTruckLevelWinPopupView, "FoodTruckLevelWinPopupView")
