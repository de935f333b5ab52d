/*
 * Converts template values between JSON and live data: numbers, colours, assets and object
 * references. Assets with a resource path and objects under the written root become text that
 * stands on its own. Others are put in lists in the field context and written as a "$" index, so
 * that text can be read back only with the same lists. A failed asset load leaves its reason in
 * the context's error.
 */
#include "engine/Resources/FieldTraits.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Render/RichTextParser.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/Template.h"

namespace engine::fields {
namespace {

AssetKind KindFor(const std::type_info& type) {
  // The match is exact, so a class derived from Sprite falls through to Any.
  if (type == typeid(Sprite)) return AssetKind::Sprite;
  if (type == typeid(Texture2D)) return AssetKind::Texture;
  if (type == typeid(TextAsset)) return AssetKind::Text;
  if (type == typeid(Material)) return AssetKind::Material;
  if (type == typeid(FontAsset)) return AssetKind::Font;
  if (type == typeid(Template)) return AssetKind::Template;
  return AssetKind::Any;
}

// "[3]" segments of an index path from the written root to an object.
bool IndexPath(const GameObject* root, const GameObject* object, std::string& out) {
  // Collected from the object upwards, then written in reverse: sibling indices 2 and 0 on the way
  // up give "@[0]/[2]", and the root itself is "@".
  std::vector<int> indices;
  const Transform* t = object->GetTransform();
  while (t && t->GetGameObject() != root) {
    indices.push_back(t->GetSiblingIndex());
    t = t->Parent();
  }
  // The walk ran past the top without meeting the root, so the object lies outside it.
  if (!t) return false;
  out = "@";
  for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
    if (out.size() > 1) out += "/";
    out += "[" + std::to_string(*it) + "]";
  }
  return true;
}

}  // namespace

bool ReadNumber(const nlohmann::json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return std::isfinite(out);
}

bool ReadColor(const nlohmann::json& v, Color& out) {
  if (v.is_string()) {
    auto c = RichTextParser::ParseColor(v.get<std::string>());
    if (!c) return false;
    out = *c;
    return true;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Alpha starts at 1 for arrays of three; values gather here so that out stays unchanged when a
    // later element fails.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      double d;
      if (!ReadNumber(v[i], d)) return false;
      c[i] = static_cast<float>(d);
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
  }
  return false;
}

std::string ColorToText(const Color& c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", Color::ToByte(c.r), Color::ToByte(c.g),
                Color::ToByte(c.b), Color::ToByte(c.a));
  return buf;
}

std::shared_ptr<Asset> LoadAssetFor(const std::string& path, const std::type_info& type, FieldContext& ctx) {
  // "$a2" names entry 2 of the context's assets, the form WriteAsset produces.
  if (path.size() > 2 && path[0] == '$' && path[1] == 'a') {
    size_t index = static_cast<size_t>(std::strtoul(path.c_str() + 2, nullptr, 10));
    if (index < ctx.assets.size()) return ctx.assets[index];
    ctx.error = "unresolved asset '" + path + "'";
    return nullptr;
  }
  if (const auto* typed = Resources::FindTypedLoader(type)) {
    // A check loads nothing and returns null even on success, so the error text is the only sign
    // of failure.
    if (ctx.checking) {
      if (!typed->exists(path)) ctx.error = "unresolved asset '" + path + "'";
      return nullptr;
    }
    auto asset = typed->load(path);
    if (!asset) ctx.error = "unresolved asset '" + path + "'";
    return asset;
  }
  AssetKind kind = KindFor(type);
  if (ctx.checking) {
    if (!Resources::Exists(path, kind)) ctx.error = "unresolved asset '" + path + "'";
    return nullptr;
  }
  auto asset = Resources::Load(path, kind);
  if (!asset) ctx.error = "unresolved asset '" + path + "'";
  return asset;
}

nlohmann::json WriteAsset(const std::shared_ptr<Asset>& asset, FieldContext& ctx) {
  if (!asset) return nullptr;
  if (!asset->ResourcePath().empty()) return asset->ResourcePath();
  ctx.assets.push_back(asset);
  return "$a" + std::to_string(ctx.assets.size() - 1);
}

nlohmann::json WriteObjectRef(const Object* object, FieldContext& ctx) {
  if (!Object::IsAlive(object)) return nullptr;
  const GameObject* go = dynamic_cast<const GameObject*>(object);
  const Component* component = dynamic_cast<const Component*>(object);
  if (component) go = component->GetGameObject();
  std::string path;
  if (ctx.writeRoot && go && IndexPath(ctx.writeRoot, go, path)) {
    // A component is told from its object by its position: the second one adds "#~1".
    if (component) {
      for (size_t i = 0; i < go->ComponentCount(); ++i)
        if (go->ComponentAt(i) == component) path += "#~" + std::to_string(i);
    }
    return path;
  }
  // An object outside the root is kept in the list instead: with the list empty before, it is
  // written as "$0".
  ctx.externals.push_back(const_cast<Object*>(object));
  return "$" + std::to_string(ctx.externals.size() - 1);
}

}  // namespace engine::fields
