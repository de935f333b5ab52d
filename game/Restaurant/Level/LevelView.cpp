/*
 * Fits the level to the shape of the screen: the camera is widened until the visible rectangle
 * fits across, the scene is lowered to the screen's bottom edge, and the background and order
 * bubbles are set on the rectangle's lowered top. ApplyResolutionScaleFactor spreads this over
 * frames. FitCameraAndLower saves the UI positions and works out _yOffset, and RestUIOnVisibleRect
 * uses both a frame later, so their order can't be swapped. RevertResolutionScaleFactor puts the
 * saved camera size back.
 */
#include "Restaurant/Level/LevelView.h"

#include <algorithm>

#include "Main/UI/ComponentPoolFactory.h"
#include "Main/UI/GameView.h"
#include "Main/UI/RectResolutionBehaviour.h"
#include "Main/UI/ScaleResolutionBehaviour.h"
#include "Main/UI/TransformResolutionBehaviour.h"
#include "engine/Physics2D/Bounds.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"

namespace game {

namespace {

void SetSize(engine::Camera* camera, float size) {
  if (camera != nullptr) camera->SetOrthographicSize(size);
}

// The height of a UI rectangle in the space of its hierarchy's root.
float HeightInRoot(const engine::RectTransform& rect) {
  engine::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  const engine::Transform* root = rect.Root();
  float low = 0, high = 0;
  for (int i = 0; i < 4; ++i) {
    // Measuring in the root's local space takes the root's own scale out of the result.
    const float y = root->InverseTransformPoint(corners[i]).y;
    // The first corner seeds both limits. Starting from 0 would count the origin as well: corners
    // at y 3 and 5 would give a height of 5 instead of 2.
    low = i == 0 ? y : std::min(low, y);
    high = i == 0 ? y : std::max(high, y);
  }
  return high - low;
}

}  // namespace

void LevelView::Awake() {
  for (RectResolutionBehaviour* behaviour : _rectResolutionBehaviours)
    if (behaviour != nullptr) behaviour->SetResolution();
  for (TransformResolutionBehaviour* behaviour : _transformBehaviours)
    if (behaviour != nullptr) behaviour->SetResolution();
  for (ScaleResolutionBehaviour* behaviour : _scaleResolutionBehaviours)
    if (behaviour != nullptr) behaviour->SetResolution();
  for (engine::Transform* place : ClientPlaces)
    if (place != nullptr) place->GetGameObject()->SetActive(false);
  for (engine::RectTransform* place : OrderPlaces)
    if (place != nullptr) place->GetGameObject()->SetActive(false);
}

void LevelView::SetUICamera(engine::Camera* camera) {
  if (CanvasUI != nullptr) CanvasUI->SetWorldCamera(camera);
}

void LevelView::SetCanvasOrderCamera(engine::Camera* camera) {
  if (CanvasOrder != nullptr) CanvasOrder->SetWorldCamera(camera);
  if (CanvasDecor != nullptr) CanvasDecor->SetWorldCamera(camera);
}

engine::Routine LevelView::ApplyResolutionScaleFactor(GameView* gameView) {
  FitCameraAndLower(gameView);
  // The bubbles are measured a frame after the camera changes, which gives the canvases time to
  // take up the new size. The second wait does the same for the caller after the bubbles are
  // placed.
  co_yield engine::Wait::NextFrame();
  RestUIOnVisibleRect();
  co_yield engine::Wait::NextFrame();
}

void LevelView::FitCameraAndLower(GameView* gameView) {
  for (engine::Canvas* canvas : ResolutionData.TrCanvases)
    if (canvas != nullptr) canvas->GetTransform()->SetLocalScale(kOriginalCanvasScale);
  // Saved before the camera changes. Null elements get an entry too, so that index i means the
  // same element here and in RestUIOnVisibleRect.
  _uiElementPositions.clear();
  for (engine::RectTransform* element : ResolutionData.UIElements)
    _uiElementPositions.push_back(element != nullptr ? element->Position() : engine::Vector3());

  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr || ResolutionData.VissibleRect == nullptr) return;
  // Has to be read before the camera is resized below, as this is the value
  // RevertResolutionScaleFactor restores. Fitting again without reverting would store the widened
  // size as the default.
  _defaultOrthographicSize = camera->OrthographicSize();
  _hasDefaultOrthographicSize = true;

  // The size at which the visible rectangle's full width fits the screen.
  const engine::Bounds visible = ResolutionData.VissibleRect->GetBounds();
  const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
  // Orthographic size is half the view's height, so half the rectangle's width is multiplied by
  // height over width. A 1000 x 2000 screen and a rectangle 10 wide need 2 * 10 * 0.5 = 10. The
  // width is at least 1 to avoid dividing by zero.
  const float needed = static_cast<float>(engine::Screen::Height()) / width * visible.Size().x * 0.5f;
  // The view only ever grows. On a wider screen the camera keeps its size and simply shows more at
  // the sides.
  if (needed > camera->OrthographicSize()) {
    camera->SetOrthographicSize(needed);
    if (gameView != nullptr) {
      SetSize(gameView->EffectCamera(), needed);
      SetSize(gameView->UICamera(), needed);
    }
  }
  // The UI camera follows the main camera even when nothing had to grow; the effect camera is
  // touched only in the branch above.
  if (gameView != nullptr) SetSize(gameView->UICamera(), camera->OrthographicSize());

  // The camera stands at y = 0: the gap between the screen's bottom and the
  // rectangle's bottom.
  const float size = camera->OrthographicSize();
  // The screen's bottom is at -size. With size 10 and a rectangle from -6 to 6 the gap is 10 - 6 =
  // 4. A rectangle that already reaches below the screen gives a negative gap, which becomes 0, so
  // the scene is never raised.
  _yOffset = std::max(size + visible.Min().y, 0.0f);

  // The background stands on the lowered top of the rectangle and reaches
  // the top of the screen.
  if (engine::Transform* background = ResolutionData.TrBackground) {
    // The strip left above the rectangle is the screen height minus the rectangle's: 20 - 12 = 8
    // in the same example. The image is stretched to fill it but never shrunk below its own size.
    const float scale = std::max((2.0f * size - visible.Size().y) / kBackgroundImageHeight, 1.0f);
    background->SetLocalScale({scale, scale, scale});
    // Places the centre half the scaled height above the lowered top. In the example the lower
    // edge is at 6 - 4 = 2, and a strip of 8 ends at 10, the top of the screen.
    background->SetLocalPosition(
        {0.0f, visible.Max().y - _yOffset + scale * kBackgroundImageHeight * 0.5f, 0.0f});
  }
  // These moves are relative, so each further run would lower the table and the customers again.
  AddY(ResolutionData.TrTable, -_yOffset);
  if (Clients != nullptr) AddY(Clients->GetTransform(), -_yOffset);
}

void LevelView::RestUIOnVisibleRect() {
  // Also bounded by the saved list, so nothing moves if no positions were saved.
  for (size_t i = 0; i < ResolutionData.UIElements.size() && i < _uiElementPositions.size(); ++i) {
    if (engine::RectTransform* element = ResolutionData.UIElements[i])
      element->SetPosition(_uiElementPositions[i] - engine::Vector3(0.0f, _yOffset, 0.0f));
  }
  if (ResolutionData.VissibleRect == nullptr) return;
  // The offset is subtracted from the rectangle's bounds, so the rectangle itself must not have
  // been lowered with the scene.
  const float top = ResolutionData.VissibleRect->GetBounds().Max().y - _yOffset;
  // Each bubble's lower edge rests on the lowered top of the visible rectangle.
  for (engine::RectTransform* place : OrderPlaces) {
    if (place == nullptr) continue;
    const float height = HeightInRoot(*place);
    const engine::Vector3 position = place->Position();
    place->SetPosition({position.x, top + height * 0.5f * place->LocalScale().x, position.z});
  }
}

void LevelView::RevertResolutionScaleFactor(GameView* gameView) {
  // Without a recorded fit there is no size to restore. Only camera sizes are put back here; the
  // lowered table, customers and UI stay where they are.
  if (!_hasDefaultOrthographicSize) return;
  SetSize(engine::Camera::Main(), _defaultOrthographicSize);
  if (gameView == nullptr) return;
  SetSize(gameView->EffectCamera(), _defaultOrthographicSize);
  if (engine::Canvas* canvas = gameView->Canvas()) SetSize(canvas->WorldCamera(), _defaultOrthographicSize);
}

void LevelView::AddY(engine::Transform* transform, float y) {
  if (transform == nullptr) return;
  // Works on the local position, so the shift is measured in the parent's space.
  engine::Vector3 position = transform->LocalPosition();
  position.y += y;
  transform->SetLocalPosition(position);
}

void LevelView::DeclareFields(engine::FieldList& f) {
  // The declared names are plain strings: renaming a member does not change them, and a new field
  // needs its own line here.
  f.Add("ClientPlaces", &LevelView::ClientPlaces);
  f.Add("OrderPlaces", &LevelView::OrderPlaces);
  f.Add("LeftSide", &LevelView::LeftSide);
  f.Add("RightSide", &LevelView::RightSide);
  f.Add("LeftSpawnSide", &LevelView::LeftSpawnSide);
  f.Add("RightSpawnSide", &LevelView::RightSpawnSide);
  f.Add("Clients", &LevelView::Clients);
  f.Add("Orders", &LevelView::Orders);
  f.Add("ResolutionData", &LevelView::ResolutionData);
  f.Add("CanvasUI", &LevelView::CanvasUI);
  f.Add("CanvasOrder", &LevelView::CanvasOrder);
  f.Add("CanvasDecor", &LevelView::CanvasDecor);
  f.Add("_rectResolutionBehaviours", &LevelView::_rectResolutionBehaviours);
  f.Add("_transformBehaviours", &LevelView::_transformBehaviours);
  f.Add("_scaleResolutionBehaviours", &LevelView::_scaleResolutionBehaviours);
}

}  // namespace game

PD_COMPONENT(game::LevelView, "LevelView")
