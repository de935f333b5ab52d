#pragma once
// The win popup's view ("Popups/LevelWin"). Given a model it builds the
// screen and plays the title: the title fades and grows in at 1.2 s, the
// level line at 2.0 s, fork and spoon at 2.4 s, and at 3.4 s the title goes
// up while Continue scales in and the fork and spoon wobble until 4.9 s
// (ANIMATIONS_BUTTON_START at 3.4 s, ANIMATIONS_FININSHED at 4.9 s). Those
// tweens carry the view's transform as id: IsAnimating is true while any
// runs. At 3.9 s the reward tiles show; combo coins show as a "+{0}" badge
// that flies into the coins tile, after which the coins count up (a coin
// jar's coins join them). A model change after a double-coins update flies
// the update's coins from where it says and counts to the new total.
//
// Template fields, beside the window view's: "Factory" (the tile pool, its
// content the grid), "ComboEffect", "ComboCoinsEffect", "_titleTexts",
// "_comboText", "_comboLocalizationText", "_continueText",
// "_comboTextEffect", "_coinEffect", "_particleComboEffect",
// "_rewardsGridLayoutGroup", "_continueBtn", "_coinsImg", "_levelText",
// "_levelCanvasGroup", "_titleRect", "_titlePotRect", "_titleForkRect",
// "_titleSpoonRect", "_titleCanvasGroup", "_liveOpsContainer", "_canvas",
// "_chef", "ButtonsContainer".
#include <functional>
#include <memory>
#include <vector>

#include "Main/Core/Event.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinInput.h"
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinModel.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class FieldList;
class GameObject;
class GridLayoutGroup;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

class AudioManager;
class ComponentPoolFactory;
class ImageOverride;

class LevelWinPopupView : public BaseWindowViewWithModel<LevelWinModel, LevelWinInput> {
 public:
  static constexpr const char* kCombo = "+{0}";
  static constexpr float kTimeRewards = 0.24f;
  static constexpr float kCoinEffectScale = 1.2f;
  static constexpr float kComboScale = 0.8f;
  static constexpr float kGridSize = 1.4f;
  static constexpr float kTitlePositionY = 274;
  static constexpr int kMaxCountItems = 4;

  Event<> ANIMATIONS_FININSHED;
  Event<> ANIMATIONS_BUTTON_START;
  Event<> COMBO_SHOWED;

  // A title tween is running.
  bool IsAnimating() const;
  engine::Transform* LiveOpsContainer() const;
  engine::Transform* ButtonsContainer() const { return _buttonsContainer; }
  ComponentPoolFactory* Factory() const { return _factory; }
  engine::Transform* ComboCoinsEffect() const { return _comboCoinsEffect; }
  engine::GameObject* ComboEffect() const { return _comboEffect; }
  engine::Button* ContinueButton() const { return _continueBtn; }
  engine::Text* ComboText() const { return _comboText; }
  const std::vector<engine::Text*>& TitleTexts() const { return _titleTexts; }
  engine::GridLayoutGroup* RewardsGrid() const { return _rewardsGridLayoutGroup; }
  engine::Vector2 DefaultGridSize() const { return _defaultGridSize; }
  void SetAudioManager(AudioManager* audioManager) { _audioManager = audioManager; }
  int TotalCoins() const { return _totalCoins; }
  // Lets the tiles move freely (the live-op flights) or lays them out again.
  void SetGridLayout(bool isEnabled);

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnApplyModel(LevelWinModel* model) override;
  void OnModelChanged(LevelWinModel* model) override;
  std::unique_ptr<WindowPopupAnimator> CreateAnimator() override;

 private:
  void BuildScreen(LevelWinModel& model);
  void StartTitleAnimation();
  void ShowRewards();
  void OnComboShowed();
  void FlyComboToCoins(float delay, const std::function<void()>& onLanded);
  void IncreaseCoinsAnimation(int total, float delay, bool playSound);
  void IncreaseCoinsAnimation(int total, float delay, bool isFly, const engine::Vector3& from, bool playSound);
  void ChangeCoins();
  void PlaySoundsAndCompleteAllAnimation();
  void PlayParticlesOnCoins();
  void KillTweens();

  ComponentPoolFactory* _factory = nullptr;
  engine::GameObject* _comboEffect = nullptr;
  engine::Transform* _comboCoinsEffect = nullptr;
  std::vector<engine::Text*> _titleTexts;
  engine::Text* _comboText = nullptr;
  engine::Text* _comboLocalizationText = nullptr;
  engine::Text* _continueText = nullptr;
  engine::CanvasGroup* _comboTextEffect = nullptr;
  engine::CanvasGroup* _coinEffect = nullptr;
  engine::ParticleSystem* _particleComboEffect = nullptr;
  engine::GridLayoutGroup* _rewardsGridLayoutGroup = nullptr;
  engine::Button* _continueBtn = nullptr;
  ImageOverride* _coinsImg = nullptr;
  engine::Text* _levelText = nullptr;
  engine::CanvasGroup* _levelCanvasGroup = nullptr;
  engine::RectTransform* _titleRect = nullptr;
  engine::RectTransform* _titlePotRect = nullptr;
  engine::RectTransform* _titleForkRect = nullptr;
  engine::RectTransform* _titleSpoonRect = nullptr;
  engine::CanvasGroup* _titleCanvasGroup = nullptr;
  engine::VerticalLayoutGroup* _liveOpsContainer = nullptr;
  engine::Canvas* _canvas = nullptr;
  engine::GameObject* _chef = nullptr;
  engine::Transform* _buttonsContainer = nullptr;

  AudioManager* _audioManager = nullptr;
  engine::Vector2 _defaultGridSize;
  engine::Vector3 _titleScale = engine::Vector3::One();
  engine::Vector3 _levelScale = engine::Vector3::One();
  int _totalCoins = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelWinPopupView, "Game.Restaurant.LevelWinPopupView")
