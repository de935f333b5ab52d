#pragma once
// A material: a built-in effect chosen by shader name, with named parameters.
// Renderers share a material until something asks for their own copy.
//
// Shaders and their parameters:
//   "Default" (also "", "UI/Default", "Sprites/Default", "Tint"): "_Color" tint
//   "Grayscale": "_Amount" (1 = black and white, the default), "_Color"
//   "TutorialMask": up to two round holes in a dark overlay: "_Position" and
//       "_Position2" (viewport centres in x, y), "_Size" and "_Size2" (radius
//       in target widths, both ways; 0 = no hole). "_YScale" is kept for the
//       views that set it: the holes take the target's real aspect, so they
//       stay round on any screen.
//   "RoundedCorners": "_WidthHeightRadius" (width, height, radius, radius)
//   "Mozaika": "_TillSize" (tile of the pixelated backdrop, pixels)
//   "TextStyle": the look of text in any font: "_FaceColor", "_OutlineColor",
//       "_OutlineWidth" (units), "_UnderlayColor", "_UnderlayOffset" (x, y units)
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector4.h"
#include "engine/Render/PixelEffect.h"
#include "engine/Resources/Asset.h"

namespace engine {

struct TextStyle {
  Color face = Color::White();
  Color outline = Color::Black();
  float outlineWidth = 0.0f;
  Color shadow = Color(0, 0, 0, 0);
  Vector2 shadowOffset;
  bool HasOutline() const { return outlineWidth > 0.0f && outline.a > 0.0f; }
  bool HasShadow() const { return shadow.a > 0.0f && (shadowOffset.x != 0.0f || shadowOffset.y != 0.0f); }
};

class Material : public Asset {
 public:
  explicit Material(std::string shader = "Default");
  // A copy with its own parameters (same name and shader).
  std::shared_ptr<Material> Clone() const;

  const std::string& ShaderName() const { return _shader; }
  void SetShaderName(std::string shader) { _shader = std::move(shader); }

  bool HasProperty(const std::string& name) const { return _props.count(name) != 0; }
  void SetFloat(const std::string& name, float value) { _props[name] = {value, 0, 0, 0}; }
  float GetFloat(const std::string& name, float fallback = 0.0f) const;
  void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
  void SetVector(const std::string& name, const Vector4& value) { _props[name] = value; }
  Vector4 GetVector(const std::string& name, const Vector4& fallback = {}) const;
  void SetColor(const std::string& name, const Color& c) { _props[name] = {c.r, c.g, c.b, c.a}; }
  Color GetColor(const std::string& name, const Color& fallback = Color::White()) const;
  std::vector<std::string> PropertyNames() const;

  // "_Color" (white when unset).
  Color MainColor() const { return GetColor("_Color"); }
  // The pixel effect of the shader with the current parameters.
  PixelEffect Effect() const;
  bool IsTextStyle() const { return _shader == "TextStyle"; }
  TextStyle Style() const;

 private:
  std::string _shader;
  std::map<std::string, Vector4> _props;
};

}  // namespace engine
