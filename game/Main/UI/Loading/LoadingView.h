#pragma once
// The loading screen, a permanent part of the "Main" scene (GameView finds it
// as the scene root "LoadingView"): its own canvas, raycaster, the first-start
// and normal backgrounds, the tip and the progress bar. The loading mediator
// gives it a model while a screen loads.
//
// View states: Loading shows the screen over everything (sorting layer
// "Loading") and swallows taps; LoadingWithWindow shows it under the UI root,
// so an open window draws over it (layer "Items"), and lets taps through;
// Game hides it. Both loading states put the main camera at (0, 0, its z).
// The scene authors it in the Loading state.
#include "Main/Core/BehaviourWithModel.h"
#include "Main/UI/GameViewType.h"
#include "Main/UI/Loading/LoadingModel.h"

namespace engine {
class Canvas;
class FieldList;
class GameObject;
class GraphicRaycaster;
class Slider;
class Text;
}  // namespace engine

namespace game {

class LoadingView : public BehaviourWithModel<LoadingModel> {
 public:
  static constexpr const char* kItemsEffectLayer = "Items";
  static constexpr const char* kLoadingEffectLayer = "Loading";

  void SwitchToViewState(GameViewType type);

  engine::Text* Tip() const { return _txtTip; }
  engine::Slider* ProgressBar() const { return _imgProgressbar; }
  engine::GraphicRaycaster* Raycaster() const { return _graphicRaycaster; }
  engine::Canvas* ViewCanvas() const { return _canvas; }
  engine::GameObject* FirstBackground() const { return _firstBackground; }
  engine::GameObject* SecondBackground() const { return _secondBackground; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  // The progress bar is hidden until a model is given.
  void OnComponentEnabled() override;
  void OnApplyModel(LoadingModel* model) override;
  void OnModelChanged(LoadingModel* model) override;

 private:
  void SetTipText(const LoadingModel& model);
  void BindCamera();

  engine::Text* _txtTip = nullptr;
  engine::Slider* _imgProgressbar = nullptr;
  engine::GraphicRaycaster* _graphicRaycaster = nullptr;
  engine::GameObject* _firstBackground = nullptr;
  engine::GameObject* _secondBackground = nullptr;
  engine::Canvas* _canvas = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LoadingView, "Game.UI.LoadingView")
