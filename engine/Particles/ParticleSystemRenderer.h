#pragma once
// Draws the particles of the ParticleSystem on the same object as quads
// facing the camera, each at its size, rotation and colour: the sprite when
// one is set, else a soft round dot. Sorting layer, order and material as for
// every renderer.
#include <memory>

#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/VertexHelper.h"

namespace engine {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

  Rect Bounds() const override;
  void Draw(RenderContext& context) override;
  // Builds the quads of the current particles in world space (Draw uses it).
  const VertexHelper& BuildMesh();

  static void DeclareFields(FieldList& f);

 private:
  ParticleSystem* System() const;
  std::shared_ptr<Sprite> _sprite;
  VertexHelper _mesh;
};

}  // namespace engine
