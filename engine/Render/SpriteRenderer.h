#pragma once
// Draws a sprite in the world at its transform, around the sprite's pivot.
#include <memory>

#include "engine/Math/Color.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  Color GetColor() const { return _color; }
  void SetColor(const Color& c) { _color = c; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }

  Rect Bounds() const override;
  void Draw(RenderContext& context) override;
  static void DeclareFields(FieldList& f);

 private:
  std::shared_ptr<Sprite> _sprite;
  Color _color = Color::White();
  bool _flipX = false;
  bool _flipY = false;
  VertexHelper _mesh;
};

}  // namespace engine

// Kept for includers of the former combined header.
#include "engine/Render/LineRenderer.h"
