/*
 * Builds sprites from a texture and a pixel rectangle, and converts that rectangle into world-unit
 * bounds and texture coordinates. Without a texture, creation returns null.
 */
#include "engine/Render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) return nullptr;
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->_texture = std::move(texture);
  sprite->_rect = rect;
  sprite->_pivot = pivot;
  // Bounds divides by this value, so zero or a negative number falls back to 100.
  sprite->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  sprite->_border = border;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
  if (!texture) return nullptr;
  Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  return Create(std::move(texture), rect);
}

// A 200 x 100 pixel rect at 100 pixels per unit with a centred pivot gives x -1, y -0.5, width 2,
// height 1.
Rect Sprite::Bounds() const {
  float w = _rect.width / _pixelsPerUnit, h = _rect.height / _pixelsPerUnit;
  return {-_pivot.x * w, -_pivot.y * h, w, h};
}

Vector4 Sprite::UV() const {
  float tw = _texture ? static_cast<float>(std::max(1, _texture->Width())) : 1.0f;
  float th = _texture ? static_cast<float>(std::max(1, _texture->Height())) : 1.0f;
  float left = _rect.x / tw, right = (_rect.x + _rect.width) / tw;
  // The rect counts y from the bottom but v runs down from the top: y 20 and height 30 in a 100
  // pixel texture give top 0.5 and bottom 0.8.
  float top = 1.0f - (_rect.y + _rect.height) / th, bottom = 1.0f - _rect.y / th;
  return {left, top, right, bottom};
}

}  // namespace engine
