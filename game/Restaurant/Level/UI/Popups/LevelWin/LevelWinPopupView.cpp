/*
 * Runs the win popup from the arrival of a model until the coin counter reaches its total. A model
 * change either builds the whole screen or, for a coin update, only flies and counts coins. A full
 * build is a chain of completion callbacks: a wait, the title sequence, then the rewards, so
 * killing one link also stops what follows it. Title tweens carry the view's transform as id and
 * reward tweens carry the view itself, and KillTweens clears both. The steps share _totalCoins,
 * the number now on the counter, which the counting tweens read and write.
 */
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinPopupView.h"

#include <string>

#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/AudioManager/SoundType.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/ImageOverride.h"
#include "Main/UI/Rewards/PurchaseCompleteView.h"
#include "Main/Utils/TweenRecipes.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinAnimator.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Resources/FontAsset.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace game {

namespace {

using engine::Object;

// Title timeline, seconds from the model being set.
constexpr float kTitleStart = 1.2f;
constexpr float kTitleFadeTime = 0.4f;
// Counted from the start of the title sequence, not from the model being set: 1.2 + 0.4 puts the
// pot's wobble at 1.6 s.
constexpr float kPotDelay = 0.4f;
constexpr float kTitleGrowTime = 0.8f;
constexpr float kTitleGrowScale = 1.2f;
constexpr float kLevelLineTime = 0.5f;
constexpr float kCutleryStart = 2.4f;
constexpr float kCutleryTime = 0.5f;
constexpr float kTitleUpStart = 3.4f;
constexpr float kTitleUpTime = 0.5f;
constexpr float kContinueTime = 0.8f;
constexpr float kWobbleAngle = 8.0f;
constexpr int kWobblePhases = 6;
constexpr float kWobbleTime = 1.5f;
// Rewards step, seconds after it starts.
constexpr float kBadgeDelay = 1.08f;
constexpr float kBadgeTextFade = 2.12f;
constexpr float kCoinFlyStart = 2.36f;
constexpr float kCoinFadeStart = 2.6f;
// The coin takes kTimeRewards to fly, so it lands at 2.36 + 0.24 = 2.6 s. The counting and the
// coin's fade both start at that moment; move the three values together.
constexpr float kCountDelay = 2.6f;
// Fly after a double-coins watch.
constexpr float kUpdateTextFade = 0.24f;
constexpr float kUpdateFlyStart = 0.6f;
// Again the landing time: 0.6 + 0.24 = 0.84 s.
constexpr float kUpdateFadeStart = 0.84f;

// Template references start as null and may stay unset, so a missing label is skipped and the rest
// of the screen still builds.
void SetText(engine::Text* text, const std::string& value) {
  if (Object::IsAlive(text)) text->SetText(value);
}

void SetScale(engine::Component* component, float scale) {
  if (Object::IsAlive(component)) component->GetTransform()->SetLocalScale(engine::Vector3::One() * scale);
}

std::string Plus(int amount) { return "+" + std::to_string(amount); }

}  // namespace

// The strings are the template's names for the fields and need not match the members:
// "ComboEffect" has no underscore while "_comboText" has one. Changing a string here breaks the
// link to the template, while renaming a member does not.
void LevelWinPopupView::DeclareFields(engine::FieldList& f) {
  BaseWindowViewWithModel::DeclareFields(f);
  f.Add("Factory", &LevelWinPopupView::_factory);
  f.Add("ComboEffect", &LevelWinPopupView::_comboEffect);
  f.Add("ComboCoinsEffect", &LevelWinPopupView::_comboCoinsEffect);
  f.Add("_titleTexts", &LevelWinPopupView::_titleTexts);
  f.Add("_comboText", &LevelWinPopupView::_comboText);
  f.Add("_comboLocalizationText", &LevelWinPopupView::_comboLocalizationText);
  f.Add("_continueText", &LevelWinPopupView::_continueText);
  f.Add("_comboTextEffect", &LevelWinPopupView::_comboTextEffect);
  f.Add("_coinEffect", &LevelWinPopupView::_coinEffect);
  f.Add("_particleComboEffect", &LevelWinPopupView::_particleComboEffect);
  f.Add("_rewardsGridLayoutGroup", &LevelWinPopupView::_rewardsGridLayoutGroup);
  f.Add("_continueBtn", &LevelWinPopupView::_continueBtn);
  f.Add("_coinsImg", &LevelWinPopupView::_coinsImg);
  f.Add("_levelText", &LevelWinPopupView::_levelText);
  f.Add("_levelCanvasGroup", &LevelWinPopupView::_levelCanvasGroup);
  f.Add("_titleRect", &LevelWinPopupView::_titleRect);
  f.Add("_titlePotRect", &LevelWinPopupView::_titlePotRect);
  f.Add("_titleForkRect", &LevelWinPopupView::_titleForkRect);
  f.Add("_titleSpoonRect", &LevelWinPopupView::_titleSpoonRect);
  f.Add("_titleCanvasGroup", &LevelWinPopupView::_titleCanvasGroup);
  f.Add("_liveOpsContainer", &LevelWinPopupView::_liveOpsContainer);
  f.Add("_canvas", &LevelWinPopupView::_canvas);
  f.Add("_chef", &LevelWinPopupView::_chef);
  f.Add("ButtonsContainer", &LevelWinPopupView::_buttonsContainer);
}

void LevelWinPopupView::Awake() {
  if (Object::IsAlive(_comboEffect)) _comboEffect->SetActive(false);
  // The template's own sizes are saved before any model is applied. Later code works from these
  // copies and not from the current values; otherwise each new model would multiply an already
  // changed title scale or shrink an already shrunk grid cell.
  if (Object::IsAlive(_rewardsGridLayoutGroup)) _defaultGridSize = _rewardsGridLayoutGroup->CellSize();
  if (Object::IsAlive(_titleRect)) _titleScale = _titleRect->LocalScale();
  if (Object::IsAlive(_levelText)) _levelScale = _levelText->GetTransform()->LocalScale();
}

// Matches by id, so it covers the initial wait, the title sequence and the tweens started from its
// callbacks. The reward tweens use the view as id and do not count, so this can be false while
// coins still fly.
bool LevelWinPopupView::IsAnimating() const {
  return engine::Tweens::IsTweening(GetTransform(), true, engine::TweenMatch::Id);
}

// Falls back to the view's own transform when the template has no container.
engine::Transform* LevelWinPopupView::LiveOpsContainer() const {
  return Object::IsAlive(_liveOpsContainer) ? _liveOpsContainer->GetTransform() : GetTransform();
}

void LevelWinPopupView::SetGridLayout(bool isEnabled) {
  if (Object::IsAlive(_rewardsGridLayoutGroup)) _rewardsGridLayoutGroup->SetEnabled(isEnabled);
}

void LevelWinPopupView::OnComponentEnabled() {
  BaseWindowViewWithModel::OnComponentEnabled();
  if (Object::IsAlive(_canvas)) _canvas->SetOverrideSorting(true);
  AddListener(_continueBtn, LevelWinInput::ContinueInput);
}

void LevelWinPopupView::OnComponentDisabled() {
  RemoveListener(_continueBtn);
  BaseWindowViewWithModel::OnComponentDisabled();
  KillTweens();
}

// Both ids are needed: the view for the rewards and its transform for the title. Many of these
// tweens have callbacks that capture this, so they must not run on after the view is disabled.
void LevelWinPopupView::KillTweens() {
  engine::Tweens::Kill(this);
  engine::Tweens::Kill(GetTransform());
}

void LevelWinPopupView::OnApplyModel(LevelWinModel* model) {
  BaseWindowViewWithModel::OnApplyModel(model);
  if (model != nullptr) {
    // Start pose of the title: invisible, at twice its size and at height 0, with the level line
    // at four times its size and the cutlery and Continue scaled to nothing. StartTitleAnimation
    // brings each of these back, so a part hidden here needs a matching tween there.
    if (Object::IsAlive(_titleCanvasGroup)) _titleCanvasGroup->SetAlpha(0);
    if (Object::IsAlive(_titleRect)) {
      _titleRect->SetLocalScale(_titleScale * 2.0f);
      _titleRect->SetAnchoredPosition(engine::Vector2(_titleRect->AnchoredPosition().x, 0));
    }
    SetScale(_titleForkRect, 0);
    SetScale(_titleSpoonRect, 0);
    if (Object::IsAlive(_levelText)) _levelText->GetTransform()->SetLocalScale(_levelScale * 4.0f);
    if (Object::IsAlive(_levelCanvasGroup)) _levelCanvasGroup->SetAlpha(0);
    SetScale(_continueBtn, 0);
  }
  // Outside the null check, so taking the model away also stops whatever is running.
  KillTweens();
}

void LevelWinPopupView::OnModelChanged(LevelWinModel* model) {
  // The flag picks the path. Without it the screen is rebuilt and the title plays from the start;
  // with it the screen stays and only the coins move. The model must not be null here.
  if (!model->PlayIncreaseCoinsAnimation) {
    BuildScreen(*model);
    return;
  }
  // A double-coins watch: its coins fly in and the counter goes on.
  SetText(_comboText, Plus(model->ComboCoins));
  // CountCoins is taken as the final total here, so the combo coins are not added again.
  // ShowRewards differs: there CountCoins is the starting number and the extras go on top.
  IncreaseCoinsAnimation(model->CountCoins, 0, model->IsFly, model->ComboPosition, true);
}

void LevelWinPopupView::BuildScreen(LevelWinModel& model) {
  const int height = engine::Screen::Height();
  // Both sizes are ints, so the division drops the fraction and the chef shows only when the
  // screen is at least twice as wide as high: 1920x1080 gives 1 and hides it, 2400x1080 gives 2
  // and shows it. The height check comes first to avoid dividing by zero.
  if (Object::IsAlive(_chef)) _chef->SetActive(height > 0 && engine::Screen::Width() / height > 1);
  SetText(_comboLocalizationText, model.ComboLocalization);
  // A language with its own main font draws the title's first label in that font's own style
  // elsewhere, so that label stays empty.
  const LocalizationManager* localization = LocalizationManager::Instance;
  // A missing manager or an unset main font counts as the default font, and then the first label
  // gets the title as well.
  const bool defaultFont = localization == nullptr || localization->MainFont == nullptr ||
                           localization->MainFont == engine::FontAsset::Default();
  for (size_t i = 0; i < _titleTexts.size(); ++i)
    SetText(_titleTexts[i], i == 0 && !defaultFont ? std::string() : model.TitleText);
  SetText(_continueText, model.LocalizationContinue);
  SetText(_levelText, model.LocalizationHardText);
  if (Object::IsAlive(_coinsImg)) _coinsImg->SetAsyncSprite(model.CoinsIcon);
  // The counter starts from the coins without combo or jar; ShowRewards later counts up from here.
  _totalCoins = model.CountCoins;
  // Up to three tiles keep the template's cell size. From four on the cells shrink by kGridSize,
  // so a 280 wide cell becomes 200.
  if (Object::IsAlive(_rewardsGridLayoutGroup))
    _rewardsGridLayoutGroup->SetCellSize(static_cast<int>(model.EntityViews.size()) < kMaxCountItems
                                             ? _defaultGridSize
                                             : _defaultGridSize / kGridSize);
  if (model.ComboCoins > 0) SetText(_comboText, Plus(model.ComboCoins));
  // A rebuild during a running title must drop the old chain first, or both would reach
  // ShowRewards.
  KillTweens();
  engine::Tweens::CreateSequence()
      .AppendInterval(kTitleStart)
      .OnComplete([this] { StartTitleAnimation(); })
      .SetId(GetTransform());
}

// Insert times are relative to this sequence, which starts 1.2 s into the timeline, hence the
// subtractions of kTitleStart below. Tweens placed in the sequence are covered by the id set on it
// at the end. Those created inside its callbacks are separate tweens and must set the id
// themselves, or IsAnimating and KillTweens would miss them.
void LevelWinPopupView::StartTitleAnimation() {
  engine::Transform* id = GetTransform();
  engine::Sequence title = engine::Tweens::CreateSequence();
  // t = 1.2 s
  if (Object::IsAlive(_titleCanvasGroup)) title.Insert(0, engine::UiTweens::Fade(_titleCanvasGroup, 1, kTitleFadeTime));
  if (Object::IsAlive(_titlePotRect)) {
    engine::RectTransform* pot = _titlePotRect;
    // Checked again inside the callback because the pot may be destroyed in the time before it
    // runs.
    title.InsertCallback(kPotDelay, [pot, id] {
      if (Object::IsAlive(pot)) TweenRecipes::JellyYoyo(pot, 0.9f, 1.05f, 0.8f, -1.0f).SetId(id);
    });
  }
  if (Object::IsAlive(_titleRect))
    title.Insert(0, engine::TransformTweens::Scale(_titleRect, _titleScale * kTitleGrowScale, kTitleGrowTime)
                        .SetEase(engine::Ease::OutElastic, 2.0f));
  // t = 2.0 s: the level line.
  const float levelLine = kTitleGrowTime;
  if (Object::IsAlive(_levelText))
    title.Insert(levelLine, engine::TransformTweens::Scale(_levelText->GetTransform(), _levelScale, kLevelLineTime)
                                .SetEase(engine::Ease::OutBack, 1.0f));
  if (Object::IsAlive(_levelCanvasGroup))
    title.Insert(levelLine, engine::UiTweens::Fade(_levelCanvasGroup, 1, kLevelLineTime));
  // t = 2.4 s: fork and spoon, during a pause of 1 s.
  const float cutlery = kCutleryStart - kTitleStart;
  for (engine::RectTransform* rect : {_titleForkRect, _titleSpoonRect})
    if (Object::IsAlive(rect))
      title.Insert(cutlery, engine::TransformTweens::Scale(rect, 1.0f, kCutleryTime).SetEase(engine::Ease::OutBack, 2.0f));
  // t = 3.4 s: the title goes up, Continue comes in, fork and spoon wobble.
  const float up = kTitleUpStart - kTitleStart;
  // The event fires even if there is no Continue button, so its listeners do not depend on the
  // template.
  title.InsertCallback(up, [this, id] {
    ANIMATIONS_BUTTON_START.Invoke();
    if (Object::IsAlive(_continueBtn))
      engine::TransformTweens::Scale(_continueBtn->GetTransform(), 1.0f, kContinueTime)
          .SetEase(engine::Ease::OutElastic, 1.5f)
          .SetId(id);
    if (Object::IsAlive(_titleForkRect))
      TweenRecipes::JellyRotation(_titleForkRect, kWobbleAngle, kWobblePhases, kWobbleTime).SetId(id);
    // The spoon's sequence also times the end of the animation. Without a spoon an equal pause
    // takes its place, so ANIMATIONS_FININSHED still comes at 3.4 + 1.5 = 4.9 s.
    engine::Sequence spoon = engine::Tweens::CreateSequence();
    if (Object::IsAlive(_titleSpoonRect))
      spoon.Append(TweenRecipes::JellyRotation(_titleSpoonRect, -kWobbleAngle, kWobblePhases, kWobbleTime));
    else
      spoon.AppendInterval(kWobbleTime);
    spoon.OnComplete([this] { ANIMATIONS_FININSHED.Invoke(); }).SetId(id);
  });
  if (Object::IsAlive(_titleRect)) {
    title.Insert(up, engine::TransformTweens::Scale(_titleRect, _titleScale, kTitleUpTime).SetEase(engine::Ease::OutBack, 3.0f));
    title.Insert(up, engine::TransformTweens::AnchorPosY(_titleRect, kTitlePositionY, kTitleUpTime).SetEase(engine::Ease::OutExpo));
  } else {
    // An empty callback that keeps the sequence at its full length of 2.2 + 0.5 = 2.7 s. Without
    // it the rewards would show too early when the title is missing.
    title.InsertCallback(up + kTitleUpTime, [] {});
  }
  title.OnComplete([this] { ShowRewards(); }).SetId(id);
}

void LevelWinPopupView::ShowRewards() {
  // Fetched anew because this runs seconds after the build, when the model may be gone.
  LevelWinModel* model = Model();
  if (model == nullptr) return;
  for (PurchaseCompleteView* tile : model->EntityViews)
    if (Object::IsAlive(tile)) tile->GetGameObject()->SetActive(true);
  const int jar = model->CoinJarModel ? model->CoinJarModel->Count : 0;
  if (model->ComboCoins > 0) {
    if (Object::IsAlive(_comboEffect)) {
      _comboEffect->SetActive(true);
      _comboEffect->GetTransform()->SetLocalScale(engine::Vector3::Zero());
      engine::TransformTweens::Scale(_comboEffect->GetTransform(), kComboScale, kTimeRewards)
          .SetEase(engine::Ease::OutBack)
          .SetDelay(kBadgeDelay)
          .OnComplete([this] { OnComboShowed(); })
          .SetId(this);
    }
    if (Object::IsAlive(_comboTextEffect)) {
      _comboTextEffect->SetAlpha(1);
      engine::UiTweens::Fade(_comboTextEffect, 0, kTimeRewards).SetDelay(kBadgeTextFade).SetId(this);
    }
    // No new start position is set, so the coin flies from where it stands. The sounds and
    // particles wait for the landing at 2.6 s.
    FlyComboToCoins(kCoinFlyStart, [this] { PlaySoundsAndCompleteAllAnimation(); });
    if (Object::IsAlive(_coinEffect)) engine::UiTweens::Fade(_coinEffect, 0, kTimeRewards).SetDelay(kCoinFadeStart).SetId(this);
    // With 100 coins, 20 from the combo and 5 from the jar the counter runs from 100 to 125. Sound
    // is off here because the landing callback plays it.
    IncreaseCoinsAnimation(model->CountCoins + model->ComboCoins + jar, kCountDelay, false);
  } else if (model->CoinJarModel) {
    // Jar coins alone have no badge and no flight: the counter waits the same 2.6 s and then runs
    // silently, for example from 100 to 105. With neither combo coins nor a jar it stays as built.
    IncreaseCoinsAnimation(model->CountCoins + jar, kCountDelay, false);
  }
}

// Calls onLanded after delay plus kTimeRewards in both branches. If there is no coin to move or no
// model, a plain pause stands in for the flight, so the steps that hang on the landing still
// happen.
void LevelWinPopupView::FlyComboToCoins(float delay, const std::function<void()>& onLanded) {
  LevelWinModel* model = Model();
  if (!Object::IsAlive(_coinEffect) || model == nullptr) {
    if (onLanded) engine::Tweens::CreateSequence().AppendInterval(delay + kTimeRewards).OnComplete(onLanded).SetId(this);
    return;
  }
  engine::Transform* coin = _coinEffect->GetTransform();
  // The target is read when the flight is scheduled, so a tile that moves during the delay is not
  // followed. Without a coins tile the target is the coin's own place and it only grows there.
  const engine::Vector3 target = Object::IsAlive(model->CoinView) ? model->CoinView->GetTransform()->Position()
                                                                   : coin->Position();
  engine::TransformTweens::Scale(coin, kCoinEffectScale, kTimeRewards).SetDelay(delay).SetId(this);
  engine::TransformTweens::Move(coin, target, kTimeRewards).SetDelay(delay).OnComplete(onLanded).SetId(this);
}

// Ends the canvas's own sorting, which OnComponentEnabled turned on, once the badge has reached
// its full size.
void LevelWinPopupView::OnComboShowed() {
  if (Object::IsAlive(_canvas)) _canvas->SetOverrideSorting(false);
  COMBO_SHOWED.Invoke();
}

// Counts from the number now shown to total, which is the end value and not an amount to add. The
// delay holds back only the counting; with playSound the sounds and particles come at once.
void LevelWinPopupView::IncreaseCoinsAnimation(int total, float delay, bool playSound) {
  engine::Tweens::To([this] { return _totalCoins; },
                     [this](int value) {
                       _totalCoins = value;
                       ChangeCoins();
                     },
                     total, kTimeRewards)
      .SetDelay(delay)
      .SetId(this);
  if (playSound) PlaySoundsAndCompleteAllAnimation();
}

void LevelWinPopupView::IncreaseCoinsAnimation(int total, float delay, bool isFly, const engine::Vector3& from,
                                               bool playSound) {
  // The delay and playSound arguments matter only on this direct path. A flight has its own
  // timings and plays its sounds on landing.
  if (!isFly) {
    IncreaseCoinsAnimation(total, delay, playSound);
    return;
  }
  if (Object::IsAlive(_coinEffect)) {
    // An earlier reward step may have left the coin invisible on the coins tile, so it is moved to
    // the new start and made opaque before it flies again.
    _coinEffect->GetTransform()->SetPosition(from);
    _coinEffect->SetAlpha(1);
  }
  if (Object::IsAlive(_comboEffect)) {
    _comboEffect->SetActive(true);
    _comboEffect->GetTransform()->SetLocalScale(engine::Vector3::Zero());
    engine::TransformTweens::Scale(_comboEffect->GetTransform(), kComboScale, kTimeRewards)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] { OnComboShowed(); })
        .SetId(this);
  }
  if (Object::IsAlive(_comboText)) _comboText->SetColor(engine::Color(1, 1, 1, 1));
  if (Object::IsAlive(_comboTextEffect)) {
    _comboTextEffect->SetAlpha(1);
    engine::UiTweens::Fade(_comboTextEffect, 0, kTimeRewards).SetDelay(kUpdateTextFade).SetId(this);
  }
  FlyComboToCoins(kUpdateFlyStart, [this] { PlaySoundsAndCompleteAllAnimation(); });
  // The counting hangs on the end of this fade, so without a coin a pause of equal length replaces
  // it and the new total is still reached.
  engine::Tween fade;
  if (Object::IsAlive(_coinEffect)) {
    fade = engine::UiTweens::Fade(_coinEffect, 0, kTimeRewards);
  } else {
    fade = engine::Tweens::CreateSequence().AppendInterval(kTimeRewards);
  }
  // The fade ends at 0.84 + 0.24 = 1.08 s and only then does the counter start. It counts without
  // sound, since the landing at 0.84 s has already played it.
  fade.SetDelay(kUpdateFadeStart)
      .OnComplete([this, total] {
        PlayParticlesOnCoins();
        IncreaseCoinsAnimation(total, 0, false);
      })
      .SetId(this);
}

// Runs on each step of the counting tween. The number reaches the tile through the tile's model,
// so SetChanged must come after the new text is set.
void LevelWinPopupView::ChangeCoins() {
  LevelWinModel* model = Model();
  if (model == nullptr || !model->CoinModel) return;
  model->CoinModel->CountText = std::to_string(_totalCoins);
  model->CoinModel->TimeToShow = 0;
  model->CoinModel->SetChanged();
}

void LevelWinPopupView::PlayParticlesOnCoins() {
  LevelWinModel* model = Model();
  if (!Object::IsAlive(_particleComboEffect) || model == nullptr || !Object::IsAlive(model->CoinView)) return;
  _particleComboEffect->GetTransform()->SetPosition(model->CoinView->GetTransform()->Position());
  _particleComboEffect->Play();
}

// Besides the sounds and particles this hides the coin jar, whose coins are part of the total
// being counted, and stops the tweens on its transform so that nothing keeps moving a hidden
// object.
void LevelWinPopupView::PlaySoundsAndCompleteAllAnimation() {
  if (_audioManager != nullptr) {
    _audioManager->PlaySound(SoundType::BombExplosion);
    _audioManager->PlaySound(SoundType::ComboCoins);
  }
  PlayParticlesOnCoins();
  LevelWinModel* model = Model();
  if (model != nullptr && Object::IsAlive(model->CoinJarView)) {
    model->CoinJarView->GetGameObject()->SetActive(false);
    engine::Tweens::Kill(model->CoinJarView->GetTransform());
  }
}

std::unique_ptr<WindowPopupAnimator> LevelWinPopupView::CreateAnimator() {
  return std::make_unique<LevelWinAnimator>(this, this, MoveableObjects());
}

}  // namespace game

PD_COMPONENT(game::LevelWinPopupView, "LevelWinPopupView")
