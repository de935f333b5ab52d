#pragma once
// The pause popup's view ("Popups/LevelPause"), drawn from its
// LevelPauseModel: the level title, the sound, music and vibration switches
// (their pictures from the six switch sprites: sound on/off, music on/off,
// vibration on/off), the discard row, the booster slots (they pop in one
// after another) and the Continue and Lobby buttons. Continue is the close
// action. Inputs: PauseInput.
//
// The template's first five booster slots are, in this order, BurnProofer,
// DoubleCoins, InstantCook, HelpingHand and EasyCombo.
#include <memory>
#include <vector>

#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/Popups/LevelPause/LevelPauseModel.h"
#include "Restaurant/Level/UI/Popups/LevelPause/PauseInput.h"

namespace engine {
class Button;
class FieldList;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class DiscardView;
class SelectBoosterView;

class LevelPausePopupView : public BaseWindowViewWithModel<LevelPauseModel, PauseInput> {
 public:
  static constexpr float kTime = 0.3f;
  static constexpr float kTimeDivider = 10.0f;
  static constexpr float kMaxBoosterSize = 1.05f;

  const std::vector<SelectBoosterView*>& Boosters() const { return _boosters; }
  game::DiscardView* Discard() const { return _discardView; }
  engine::Button* LobbyButton() const { return _lobbyBtn; }
  engine::Button* ContinueButton() const { return _continueBtn; }
  engine::Button* SoundButton() const { return _soundBtn; }
  engine::Button* MusicButton() const { return _musicBtn; }
  engine::Button* VibrationButton() const { return _vibrationBtn; }
  engine::Image* SoundImage() const { return _soundBackgroundImage; }
  engine::Image* MusicImage() const { return _musicBackgroundImage; }
  engine::Image* VibrationImage() const { return _vibrationBackgroundImage; }
  const std::vector<std::shared_ptr<engine::Sprite>>& BackgroundSprites() const { return _backgroundSprites; }
  engine::Text* LevelTitle() const { return _levelTitle; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(LevelPauseModel* model) override;
  void OnApplyModel(LevelPauseModel* model) override;

 private:
  void SetBoosters();
  void SetSoundsButtons(const LevelPauseModel& model);

  engine::Button* _lobbyBtn = nullptr;
  engine::Button* _continueBtn = nullptr;
  engine::Button* _soundBtn = nullptr;
  engine::Button* _musicBtn = nullptr;
  engine::Button* _vibrationBtn = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> _backgroundSprites;
  engine::Image* _soundBackgroundImage = nullptr;
  engine::Image* _musicBackgroundImage = nullptr;
  engine::Image* _vibrationBackgroundImage = nullptr;
  engine::Text* _levelTitle = nullptr;
  engine::Text* _exitText = nullptr;
  engine::Text* _continueText = nullptr;
  std::vector<engine::Text*> _recommendedTexts;
  std::vector<SelectBoosterView*> _boosters;
  game::DiscardView* _discardView = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelPausePopupView, "Game.Restaurant.LevelPausePopupView")
