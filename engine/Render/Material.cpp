/*
 * Keeps a shader name with named four-component properties and translates them into what the
 * renderer understands: a PixelEffect chosen by the shader name, and a TextStyle for text. Both
 * are computed afresh from the properties on each call, so later property changes show up at the
 * next one.
 */
#include "engine/Render/Material.h"

namespace engine {

Material::Material(std::string shader) : _shader(std::move(shader)) {}

// The properties are copied, so changing the clone leaves this material alone; name and resource
// path stay the same on both.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(_shader);
  copy->_props = _props;
  copy->SetName(Name());
  copy->SetResourcePath(ResourcePath());
  return copy;
}

// A float is the x component of a stored vector, so GetFloat on a vector property yields its x.
float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = _props.find(name);
  return it == _props.end() ? fallback : it->second.x;
}

Vector4 Material::GetVector(const std::string& name, const Vector4& fallback) const {
  auto it = _props.find(name);
  return it == _props.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& name, const Color& fallback) const {
  auto it = _props.find(name);
  if (it == _props.end()) return fallback;
  return {it->second.x, it->second.y, it->second.z, it->second.w};
}

std::vector<std::string> Material::PropertyNames() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : _props) names.push_back(name);
  return names;
}

// The comparison is exact and case-sensitive; any other shader name returns the default
// PixelEffect.
PixelEffect Material::Effect() const {
  PixelEffect e;
  if (_shader == "Grayscale") {
    e.kind = PixelEffectKind::Grayscale;
    e.amount = GetFloat("_Amount", 1.0f);
  } else if (_shader == "TutorialMask") {
    e.kind = PixelEffectKind::HoleMask;
    Vector4 p1 = GetVector("_Position", {-1000, -1000, 0, 0});
    Vector4 p2 = GetVector("_Position2", {-1000, -1000, 0, 0});
    e.holes[0] = {p1.x, p1.y, GetFloat("_Size")};
    e.holes[1] = {p2.x, p2.y, GetFloat("_Size2")};
  } else if (_shader == "RoundedCorners") {
    e.kind = PixelEffectKind::RoundedCorners;
    Vector4 whr = GetVector("_WidthHeightRadius");
    e.width = whr.x;
    e.height = whr.y;
    e.radius = whr.z;
  } else if (_shader == "Mozaika") {
    e.kind = PixelEffectKind::Mosaic;
    e.tile = GetFloat("_TillSize", 1.0f);
  }
  return e;
}

TextStyle Material::Style() const {
  TextStyle s;
  s.face = GetColor("_FaceColor", Color::White());
  s.outline = GetColor("_OutlineColor", Color::Black());
  s.outlineWidth = GetFloat("_OutlineWidth");
  // Without an underlay colour the shadow is fully transparent.
  s.shadow = GetColor("_UnderlayColor", Color(0, 0, 0, 0));
  Vector4 off = GetVector("_UnderlayOffset");
  s.shadowOffset = {off.x, off.y};
  return s;
}

}  // namespace engine
