#pragma once
// A UI canvas. A root canvas places and sizes its rect transform for the
// screen: screen-space overlay canvases in pixels over everything, screen-
// space camera canvases in front of their camera (sorting with the world the
// camera draws), world-space canvases where they stand. A nested canvas with
// override sorting draws on its own at its layer and order.
//
// Layout runs in its own phase of every frame, before input, whether the
// frame is drawn or not (the app host attaches it; drawing lays out again
// just before it draws):
//   auto layout = engine::Canvas::AttachLayoutToLoop(loop);
#include <string>
#include <vector>

#include "engine/Core/EnumNames.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/Component.h"

namespace engine {

class Camera;
class CanvasScaler;
class FieldList;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode) { _renderMode = mode; }
  Camera* WorldCamera() const { return _worldCamera; }
  void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float d) { _planeDistance = d; }
  const std::string& SortingLayerName() const { return _sortingLayer; }
  void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
  int SortingLayerIndex() const;
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool value) { _overrideSorting = value; }
  // Set by the canvas scaler (1 without one).
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float f) { _scaleFactor = f > 1e-4f ? f : 1e-4f; }

  // A canvas with no canvas above it.
  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // Draws on its own (root, or nested with override sorting).
  bool IsSortingRoot() const { return IsRootCanvas() || _overrideSorting; }
  // The camera that draws this canvas (null for overlay, or a camera canvas
  // without a camera, which then draws like an overlay).
  Camera* RenderCamera() const;

  // Sizes and places the root rect for the current screen (and scaler).
  void UpdateRootTransform();
  // Every enabled canvas: root transforms, then layout.
  static void ForceUpdateCanvases();
  // ForceUpdateCanvases in the loop's Layout phase of every frame, until the
  // subscription dies.
  [[nodiscard]] static Loop::Subscription AttachLayoutToLoop(Loop& loop);
  static const std::vector<Canvas*>& AllEnabled();

  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Camera* _worldCamera = nullptr;
  float _planeDistance = 100.0f;
  std::string _sortingLayer = "Default";
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  float _scaleFactor = 1.0f;
};

}  // namespace engine

PD_ENUM_NAMES(engine::RenderMode, "Engine.RenderMode",
              {"ScreenSpaceOverlay", engine::RenderMode::ScreenSpaceOverlay},
              {"ScreenSpaceCamera", engine::RenderMode::ScreenSpaceCamera},
              {"WorldSpace", engine::RenderMode::WorldSpace})
