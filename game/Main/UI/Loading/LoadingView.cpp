/*
 * Shows what a LoadingModel holds and places the screen for the current view state. GameView's
 * state decides visibility, sorting layer and taps through SwitchToViewState, while the model
 * drives the tip, the bar and the background through OnApplyModel and OnModelChanged. Scene parts
 * are tested with IsAlive before use, so a scene that lacks one still shows the others.
 */
#include "Main/UI/Loading/LoadingView.h"

#include "engine/Events/GraphicRaycaster.h"
#include "engine/Render/Camera.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"

namespace game {

void LoadingView::Awake() {
  BindCamera();
}

void LoadingView::BindCamera() {
  // The screen draws through the main camera, sorted with the UI root by layer.
  if (engine::Object::IsAlive(_canvas) && _canvas->GetRenderMode() == engine::RenderMode::ScreenSpaceCamera &&
      _canvas->WorldCamera() == nullptr)
    _canvas->SetWorldCamera(engine::Camera::Main());
}

void LoadingView::SwitchToViewState(GameViewType type) {
  // Tried again on each switch, because there may have been no main camera when Awake ran. A
  // camera already set is kept.
  BindCamera();
  if (engine::Object::IsAlive(_canvas))
    _canvas->SetSortingLayerName(type == GameViewType::LoadingWithWindow ? kItemsEffectLayer
                                                                         : kLoadingEffectLayer);
  if (engine::Object::IsAlive(_graphicRaycaster))
    _graphicRaycaster->SetEnabled(type == GameViewType::Loading);
  // Enabling the component hides the bar, so StartLoad switches the state first and sets the model
  // afterwards, which shows the bar again.
  GetGameObject()->SetActive(type != GameViewType::Game);
  if (type == GameViewType::Loading || type == GameViewType::LoadingWithWindow) {
    if (engine::Camera* camera = engine::Camera::Main()) {
      engine::Transform* transform = camera->GetTransform();
      // Only x and y are centred; the camera keeps its own depth.
      transform->SetLocalPosition({0.0f, 0.0f, transform->LocalPosition().z});
    }
  }
}

void LoadingView::OnComponentEnabled() {
  if (engine::Object::IsAlive(_imgProgressbar)) _imgProgressbar->GetGameObject()->SetActive(false);
}

void LoadingView::OnApplyModel(LoadingModel* model) {
  if (engine::Object::IsAlive(_imgProgressbar)) _imgProgressbar->GetGameObject()->SetActive(model != nullptr);
  // Without a model only the bar goes away. The tip and background keep their last look, which
  // LoadingWithWindow needs, since the screen stays drawn after StopLoad has removed the model.
  if (model == nullptr) return;
  SetTipText(*model);
  if (engine::Object::IsAlive(_firstBackground)) _firstBackground->SetActive(model->IsFirstLoading);
  if (engine::Object::IsAlive(_secondBackground)) _secondBackground->SetActive(!model->IsFirstLoading);
}

void LoadingView::OnModelChanged(LoadingModel* model) {
  // The tip stays hidden until the localisation is ready, so no empty or unfinished text shows.
  if (engine::Object::IsAlive(_txtTip)) _txtTip->GetGameObject()->SetActive(model->IsLocalizationInit);
  SetTipText(*model);
  if (engine::Object::IsAlive(_imgProgressbar)) _imgProgressbar->SetValue(model->Progress);
}

void LoadingView::SetTipText(const LoadingModel& model) {
  if (!engine::Object::IsAlive(_txtTip)) return;
  _txtTip->SetText(model.LocalizationTip);
  _txtTip->SetColor(model.Color);
}

void LoadingView::DeclareFields(engine::FieldList& f) {
  f.Add("_txtTip", &LoadingView::_txtTip);
  f.Add("_imgProgressbar", &LoadingView::_imgProgressbar);
  f.Add("_graphicRaycaster", &LoadingView::_graphicRaycaster);
  f.Add("_firstBackground", &LoadingView::_firstBackground);
  f.Add("_secondBackground", &LoadingView::_secondBackground);
  f.Add("_canvas", &LoadingView::_canvas);
}

}  // namespace game

PD_COMPONENT(game::LoadingView, "LoadingView")
