#pragma once
// A sprite: a rectangle of a texture with a pivot, a size in world units
// (pixels / pixelsPerUnit) and a nine-slice border.
#include <memory>
#include <string>

#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector4.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/Asset.h"

namespace engine {

class Sprite : public Asset {
 public:
  // rect: pixels of the texture, origin at its bottom-left; pivot: 0..1 of
  // the rect; border: left, bottom, right, top in pixels.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = Vector2::Half(), float pixelsPerUnit = 100.0f,
                                        Vector4 border = {});
  // The whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

  Texture2D* Texture() const { return _texture.get(); }
  const std::shared_ptr<Texture2D>& TexturePtr() const { return _texture; }
  Rect GetRect() const { return _rect; }
  Vector2 Pivot() const { return _pivot; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  Vector4 Border() const { return _border; }
  bool HasBorder() const { return _border.x > 0 || _border.y > 0 || _border.z > 0 || _border.w > 0; }
  // The rect's size in pixels (what an image's native size takes).
  Vector2 NativeSize() const { return {_rect.width, _rect.height}; }
  // World-space bounds around the pivot at the origin.
  Rect Bounds() const;

  // A placeholder drawn for a declared sprite whose picture does not exist yet.
  bool IsPlaceholder() const { return _placeholder; }
  void SetPlaceholder(bool placeholder) { _placeholder = placeholder; }

  // Texture coordinates of the rect (v = 0 at the top row): left, top, right, bottom.
  Vector4 UV() const;

 private:
  Sprite() = default;
  std::shared_ptr<Texture2D> _texture;
  Rect _rect;
  Vector2 _pivot = Vector2::Half();
  float _pixelsPerUnit = 100.0f;
  Vector4 _border;
  bool _placeholder = false;
};

}  // namespace engine
