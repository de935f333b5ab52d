#pragma once
// An orthographic camera. Cameras draw in depth order (lowest first) into
// their viewport; the main camera is the first enabled camera marked main
// (there may be none). Screen points are pixels from the bottom-left of the
// screen, z the distance in front of the camera; viewport points are 0..1.
#include <vector>

#include "engine/Core/EnumNames.h"
#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  static Camera* Main();
  // Enabled cameras, by depth then by the order they were enabled.
  static std::vector<Camera*> AllCameras();

  bool IsMain() const { return _isMain; }
  void SetMain(bool main) { _isMain = main; }
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size > 1e-4f ? size : 1e-4f; }
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  Rect ViewportRect() const { return _viewport; }
  void SetViewportRect(Rect rect) { _viewport = rect; }
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(Color c) { _background = c; }
  CameraClearFlags ClearFlags() const { return _clearFlags; }
  void SetClearFlags(CameraClearFlags f) { _clearFlags = f; }
  // Which of the alternative pipelines draws (0 default); kept for callers.
  int RendererIndex() const { return _rendererIndex; }
  void SetRendererIndex(int index) { _rendererIndex = index; }

  // Pixels of the screen this camera draws into.
  Rect PixelRect() const;
  int PixelWidth() const { return static_cast<int>(PixelRect().width); }
  int PixelHeight() const { return static_cast<int>(PixelRect().height); }
  float Aspect() const;
  // World units per screen pixel.
  float UnitsPerPixel() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isMain = false;
  float _orthographicSize = 5.0f;
  float _depth = 0.0f;
  Rect _viewport{0, 0, 1, 1};
  Color _background{0.19f, 0.3f, 0.47f, 1.0f};
  CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
  int _rendererIndex = 0;
  int64_t _enableOrder = 0;
};

}  // namespace engine

PD_ENUM_NAMES(engine::CameraClearFlags, "Engine.CameraClearFlags",
              {"SolidColor", engine::CameraClearFlags::SolidColor},
              {"DepthOnly", engine::CameraClearFlags::DepthOnly},
              {"Nothing", engine::CameraClearFlags::Nothing})
