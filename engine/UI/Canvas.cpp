/*
 * Keeps a list of the enabled canvases, fits the screen-space roots among them to their camera or
 * the screen, and lays out what is below each root. OnEnable and OnDisable maintain the list, and
 * UpdateRootTransform turns pixels and scale factor into the rect's size, scale and position.
 * ForceUpdateCanvases runs sizing and layout as two passes, in the loop's layout phase once
 * attached.
 */
#include "engine/UI/Canvas.h"

#include <algorithm>

#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SortingLayers.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/LayoutRebuilder.h"

namespace engine {
namespace {
std::vector<Canvas*>& EnabledList() {
  static std::vector<Canvas*> list;
  return list;
}
}  // namespace

void Canvas::DeclareFields(FieldList& f) {
  f.Add("renderMode", &Canvas::_renderMode);
  f.Add("worldCamera", &Canvas::_worldCamera);
  f.Add("planeDistance", &Canvas::_planeDistance);
  f.Add("sortingLayer", &Canvas::_sortingLayer);
  f.Add("sortingOrder", &Canvas::_sortingOrder);
  f.Add("overrideSorting", &Canvas::_overrideSorting);
}

int Canvas::SortingLayerIndex() const {
  return SortingLayers::IndexOf(_sortingLayer);
}

void Canvas::OnEnable() {
  EnabledList().push_back(this);
  UpdateRootTransform();
}

void Canvas::OnDisable() {
  auto& list = EnabledList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Canvas*>& Canvas::AllEnabled() {
  return EnabledList();
}

bool Canvas::IsRootCanvas() const {
  const Transform* p = GetTransform()->Parent();
  // The search starts at the parent because GetComponentInParent also looks on the object itself
  // and would find this canvas.
  return !p || !p->GetGameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas() {
  Canvas* c = this;
  while (!c->IsRootCanvas())
    c = c->GetTransform()->Parent()->GetGameObject()->GetComponentInParent<Canvas>(true);
  return c;
}

Camera* Canvas::RenderCamera() const {
  if (_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (_renderMode == RenderMode::WorldSpace) return _worldCamera ? _worldCamera : Camera::Main();
  // A camera canvas whose camera is destroyed or disabled gets null and is then sized to the whole
  // screen.
  return Object::IsAlive(_worldCamera) && _worldCamera->IsActiveAndEnabled() ? _worldCamera : nullptr;
}

void Canvas::UpdateRootTransform() {
  if (!IsRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
  RectTransform* rt = dynamic_cast<RectTransform*>(GetTransform());
  if (!rt) return;
  Camera* cam = RenderCamera();
  Rect pixels = cam ? cam->PixelRect()
                    : Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // The scaler has to run before the factor is read; without one the last factor set stays in
  // force.
  if (CanvasScaler* scaler = GetComponent<CanvasScaler>())
    SetScaleFactor(scaler->ComputeScale(pixels.width, pixels.height));
  float s = _scaleFactor;
  // The size is in canvas units: 1920 by 1080 pixels at a factor of 2 give 960 by 540. The factor
  // is at least 1e-4, so the division is sound.
  Vector2 size(pixels.width / s, pixels.height / s);
  if (rt->AnchorMin() != Vector2::Zero()) rt->SetAnchorMin(Vector2::Zero());
  if (rt->AnchorMax() != Vector2::Zero()) rt->SetAnchorMax(Vector2::Zero());
  // Both positions computed below are centres, which needs a centred pivot.
  if (rt->Pivot() != Vector2::Half()) rt->SetPivot(Vector2::Half());
  if (rt->SizeDelta() != size) rt->SetSizeDelta(size);
  Vector3 position, scale;
  if (cam) {
    // World units per canvas unit: 0.01 units per pixel at a factor of 2 give 0.02, so a 960-unit
    // rect spans 19.2 world units, as 1920 pixels do.
    float upp = cam->UnitsPerPixel() * s;
    Transform* ct = cam->GetTransform();
    position = ct->TransformPoint({0, 0, _planeDistance});
    scale = {upp, upp, upp};
    if (rt->Rotation() != ct->Rotation()) rt->SetRotation(ct->Rotation());
  } else {
    position = {pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0};
    scale = {s, s, s};
  }
  if (rt->LocalScale() != scale) rt->SetLocalScale(scale);
  if (rt->Position() != position) rt->SetPosition(position);
}

void Canvas::ForceUpdateCanvases() {
  // A copy, because a canvas enabled or disabled during the passes would change the live list
  // under the loops.
  std::vector<Canvas*> list = EnabledList();
  for (Canvas* c : list)
    if (Object::IsAlive(c)) c->UpdateRootTransform();
  // A separate pass, so that layout starts from root rects already sized for the screen.
  for (Canvas* c : list)
    if (Object::IsAlive(c) && c->IsRootCanvas())
      if (auto* rt = dynamic_cast<RectTransform*>(c->GetTransform()))
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

Loop::Subscription Canvas::AttachLayoutToLoop(Loop& loop) {
  return loop.Subscribe(LoopPhase::Layout, [] { ForceUpdateCanvases(); });
}

}  // namespace engine
