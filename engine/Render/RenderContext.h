#pragma once
// What a draw call needs: the rasteriser and how world points map to pixels
// of the frame (through a camera, or one unit per pixel for overlay canvases).
#include <vector>

#include "engine/Math/Matrix4x4.h"
#include "engine/Render/Material.h"
#include "engine/Render/Rasterizer.h"
#include "engine/Render/VertexHelper.h"

namespace engine {

class Camera;

class RenderContext {
 public:
  RenderContext(Rasterizer& raster, const Camera* camera);

  Rasterizer& Raster() { return _raster; }
  const Camera* GetCamera() const { return _camera; }
  // A world point in frame pixels (y down).
  Vector2 ToPixel(const Vector3& world) const;
  // Frame pixels per world unit (for text sharpness).
  float PixelsPerUnit() const;

  // Draws a mesh given in the local space of `localToWorld`, colours
  // multiplied by `tint`, with the material's effect and colour.
  void DrawMesh(const Matrix4x4& localToWorld, const VertexHelper& mesh, const PixelBuffer* texture,
                const Color& tint, const Material* material);
  // The frame-pixel bounds of four world corners.
  RasterClip PixelBounds(const Vector3 (&corners)[4]) const;

  int64_t DrawCalls() const { return _drawCalls; }

 private:
  Rasterizer& _raster;
  const Camera* _camera;
  int _height;
  int64_t _drawCalls = 0;
};

}  // namespace engine
