#pragma once
// The lobby lives button ("Huds/LobbyButtonLives"), also the lives part of
// the currency dropdown: the count, or the infinity icon while unlimited
// lives run; the timer to the next life (hours and minutes from one hour
// on, else minutes and seconds; the hours component, not the total), or the
// full-lives text. A tap raises CLICKED; DoTabScalingAnimation jellies the
// tab (1.05, 0.95, 0.5 s).
//
// Template fields: "_txtLivesRespawnTime", "_txtLivesCount",
// "_txtLivesIsFull" (texts), "_livesTabRect", "_imgInfiniteIcon", "_btn",
// "_moveableObjects", "_currencyTransform" (the transforms reward icons
// pulse on).
#include <vector>

#include "Main/Core/OneListener.h"
#include "Main/Managers/LivesManager/LobbyButtonLivesModel.h"
#include "Main/UI/BaseHudWithModel.h"
#include "Main/UI/Hud/Lobby/IBaseLobbyHudView.h"

namespace engine {
class Button;
class FieldList;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class MoveableBehaviour;

class LobbyButtonLivesHudView : public BaseHudWithModel<LobbyButtonLivesModel>, public IBaseLobbyHudView {
 public:
  static constexpr float kJellyOut = 1.05f;
  static constexpr float kJellyIn = 0.95f;
  static constexpr float kJellyTime = 0.5f;

  OneListener<> CLICKED;

  const std::vector<MoveableBehaviour*>& MoveableObjects() const override { return _moveableObjects; }
  void DoTabScalingAnimation();
  engine::Transform* GetCurrencyTransform(size_t index) const;
  engine::Image* InfiniteIcon() const { return _imgInfiniteIcon; }
  engine::Text* CountText() const { return _txtLivesCount; }
  engine::Text* TimerText() const { return _txtLivesRespawnTime; }
  engine::Text* FullText() const { return _txtLivesIsFull; }
  engine::RectTransform* LivesTab() const { return _livesTabRect; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnApplyModel(LobbyButtonLivesModel* model) override;
  void OnModelChanged(LobbyButtonLivesModel* model) override;

 private:
  engine::Text* _txtLivesRespawnTime = nullptr;
  engine::Text* _txtLivesCount = nullptr;
  engine::Text* _txtLivesIsFull = nullptr;
  engine::RectTransform* _livesTabRect = nullptr;
  engine::Image* _imgInfiniteIcon = nullptr;
  engine::Button* _btn = nullptr;
  std::vector<MoveableBehaviour*> _moveableObjects;
  std::vector<engine::Transform*> _currencyTransform;
  // The last texts written: a frame that changes nothing allocates nothing.
  int _shownCount = -1;
  int64_t _shownTimerSeconds = -1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyButtonLivesHudView, "Game.UI.LobbyButtonLivesHudView")
