/*
 * Turns a sprite and the rect of its object into vertices. OnPopulateMesh picks a generator by
 * image type: one quad, a three by three grid cut at the sprite's border, or a partial shape for a
 * fill amount. The setters here mark the graphic dirty and build no mesh themselves. Texture
 * coordinates start at the top of the sprite while y grows upward, so the vertical direction is
 * flipped wherever the two meet.
 */
#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// A vertex at a local point, with uv taken linearly from the rect (r) to the
// sprite's uv rect (uv: left, top, right, bottom).
UIVertex At(const Rect& r, const Vector4& uv, const Color& c, float x, float y) {
  // Fractions across the rect, from 0 at the left and 0 at the top. A rect without width or height
  // yields 0 instead of dividing by zero.
  float tx = r.width != 0 ? (x - r.XMin()) / r.width : 0;
  float ty = r.height != 0 ? (r.YMax() - y) / r.height : 0;
  return {{x, y, 0}, c, {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty}, {tx, ty}};
}

}  // namespace

void Image::DeclareFields(FieldList& f) {
  MaskableGraphic::DeclareFields(f);
  f.Add("sprite", &Image::_sprite);
  f.Add("imageType", &Image::_type);
  f.Add("fillMethod", &Image::_fillMethod);
  f.Add("fillAmount", &Image::_fillAmount);
  f.Add("fillOrigin", &Image::_fillOrigin);
  f.Add("fillClockwise", &Image::_fillClockwise);
  f.Add("fillCenter", &Image::_fillCenter);
  f.Add("preserveAspect", &Image::_preserveAspect);
  f.Add("pixelsPerUnitMultiplier", &Image::_pixelsPerUnitMultiplier);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (_sprite == sprite) return;
  _sprite = std::move(sprite);
  // A new sprite changes the preferred size as well as the vertices, so more than the vertices is
  // marked dirty.
  SetAllDirty();
}

void Image::SetFillAmount(float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // Compared after clamping, so passing 1.5 to a full image changes nothing and triggers no
  // rebuild.
  if (amount == _fillAmount) return;
  _fillAmount = amount;
  SetVerticesDirty();
}

const PixelBuffer* Image::MainTexture() const {
  // Points into the sprite's texture and passes on no ownership; null when the sprite or its
  // texture is missing.
  return _sprite && _sprite->Texture() ? &_sprite->Texture()->Pixels() : nullptr;
}

float Image::UnitsPerPixel() const {
  float reference = 100.0f;
  float ppu = _sprite ? _sprite->PixelsPerUnit() : 100.0f;
  // A sprite at 200 pixels per unit gives 0.5 units per pixel, and a multiplier of 2 halves that
  // to 0.25.
  return reference / ppu / _pixelsPerUnitMultiplier;
}

void Image::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (!_sprite || !rt) return;
  // Leaves out the pixels-per-unit multiplier, unlike the preferred sizes: 64 pixels at 50 per
  // unit make 128.
  Vector2 size = _sprite->NativeSize() * (100.0f / _sprite->PixelsPerUnit());
  // With both anchors at one point, the size delta set next is the whole size and not an amount
  // added to a stretched span.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(size);
  SetAllDirty();
}

float Image::PreferredWidth() {
  return _sprite ? _sprite->NativeSize().x * UnitsPerPixel() : 0.0f;
}
float Image::PreferredHeight() {
  return _sprite ? _sprite->NativeSize().y * UnitsPerPixel() : 0.0f;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Rect r = rt->GetRect();
  // Has to come before the switch, since the generators use _sprite without checking it.
  if (!_sprite) {
    AddRectQuad(vh, r, _color, 0, 0, 1, 1);
    return;
  }
  switch (_type) {
    case ImageType::Sliced:
    case ImageType::Tiled:
      // Without a border there is nothing to slice, so a single quad is enough.
      if (_sprite->HasBorder())
        GenerateSliced(vh, r);
      else
        GenerateSimple(vh, r);
      break;
    case ImageType::Filled:
      GenerateFilled(vh, r);
      break;
    default:
      GenerateSimple(vh, r);
  }
}

void Image::GenerateSimple(VertexHelper& vh, const Rect& rect) {
  Rect r = rect;
  // Both heights are divisors below, so a zero height skips the fitting and draws the full rect.
  if (_preserveAspect && _sprite->NativeSize().y > 0 && r.height > 0) {
    float spriteRatio = _sprite->NativeSize().x / _sprite->NativeSize().y;
    float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
      // The sprite is wider than the rect, so width is kept and height shrinks around the middle:
      // a 2:1 sprite in a 100 by 100 rect is 50 high and starts 25 up.
      float h = r.width / spriteRatio;
      r = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
    } else {
      float w = r.height * spriteRatio;
      r = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
    }
  }
  Vector4 uv = _sprite->UV();
  AddRectQuad(vh, r, _color, uv.x, uv.y, uv.z, uv.w);
}

void Image::GenerateSliced(VertexHelper& vh, const Rect& r) {
  Vector4 border = _sprite->Border();  // left, bottom, right, top (pixels)
  Vector4 uv = _sprite->UV();
  Vector2 native = _sprite->NativeSize();
  float k = UnitsPerPixel();
  float bl = border.x * k, bb = border.y * k, br = border.z * k, bt = border.w * k;
  // Borders shrink together when the rect is smaller than they are.
  float sx = bl + br > r.width && bl + br > 0 ? r.width / (bl + br) : 1.0f;
  // Each axis has its own scale. Borders of 30 and 30 in a size of 40 scale by two thirds to 20
  // each, leaving nothing for the middle.
  float sy = bb + bt > r.height && bb + bt > 0 ? r.height / (bb + bt) : 1.0f;
  bl *= sx;
  br *= sx;
  bb *= sy;
  bt *= sy;
  float xs[4] = {r.XMin(), r.XMin() + bl, r.XMax() - br, r.XMax()};
  float ys[4] = {r.YMax(), r.YMax() - bt, r.YMin() + bb, r.YMin()};  // top to bottom
  // Uses the border in sprite pixels, not the scaled widths, so shrunken borders still show their
  // whole art. A border of 8 on a 32 pixel sprite cuts at a quarter of the uv span.
  float us[4] = {uv.x, uv.x + (uv.z - uv.x) * border.x / native.x, uv.z - (uv.z - uv.x) * border.z / native.x,
                 uv.z};
  float vs[4] = {uv.y, uv.y + (uv.w - uv.y) * border.w / native.y, uv.w - (uv.w - uv.y) * border.y / native.y,
                 uv.w};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !_fillCenter) continue;
      // Cells without area are dropped, such as the left column when the left border is 0.
      if (xs[col + 1] - xs[col] <= 0 || ys[row] - ys[row + 1] <= 0) continue;
      // The second coordinate pair runs from 0 to 1 over the whole rect, not over each cell.
      auto lx = [&](float x) { return r.width != 0 ? (x - r.XMin()) / r.width : 0; };
      auto ly = [&](float y) { return r.height != 0 ? (r.YMax() - y) / r.height : 0; };
      UIVertex q[4] = {
          {{xs[col], ys[row], 0}, _color, {us[col], vs[row]}, {lx(xs[col]), ly(ys[row])}},
          {{xs[col + 1], ys[row], 0}, _color, {us[col + 1], vs[row]}, {lx(xs[col + 1]), ly(ys[row])}},
          {{xs[col + 1], ys[row + 1], 0},
           _color,
           {us[col + 1], vs[row + 1]},
           {lx(xs[col + 1]), ly(ys[row + 1])}},
          {{xs[col], ys[row + 1], 0}, _color, {us[col], vs[row + 1]}, {lx(xs[col]), ly(ys[row + 1])}}};
      vh.AddQuad(q);
    }
  }
}

void Image::GenerateFilled(VertexHelper& vh, const Rect& r) {
  if (_fillAmount <= 0.0f) return;
  Vector4 uv = _sprite->UV();
  if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
    // Only the drawn part f shrinks; At still measures against the full r, so the sprite is
    // cropped and not squeezed. An amount of 0.25 on a width of 200 draws 50 units showing a
    // quarter of the sprite.
    Rect f = r;
    if (_fillMethod == FillMethod::Horizontal) {
      float w = r.width * _fillAmount;
      f = _fillOrigin == 1 ? Rect(r.XMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height);
    } else {
      float h = r.height * _fillAmount;
      f = _fillOrigin == 1 ? Rect(r.x, r.YMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h);
    }
    UIVertex q[4] = {At(r, uv, _color, f.XMin(), f.YMax()), At(r, uv, _color, f.XMax(), f.YMax()),
                     At(r, uv, _color, f.XMax(), f.YMin()), At(r, uv, _color, f.XMin(), f.YMin())};
    vh.AddQuad(q);
    return;
  }
  // Radial: a fan around the centre point, sweeping from the origin's edge.
  Vector2 center = r.Center();
  // Angles are in radians, counter-clockwise from the positive x axis, matching atan2 below.
  float range = 2 * kPi, start = 0;
  if (_fillMethod == FillMethod::Radial360) {
    static const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    // Wraps any origin into 0 to 3, negatives included: 5 becomes 1 and -1 becomes 3.
    start = starts[((_fillOrigin % 4) + 4) % 4];
  } else if (_fillMethod == FillMethod::Radial180) {
    range = kPi;
    // Centre on the origin edge; the sweep spans the half facing away from it.
    static const Vector2 centers[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float sweepFrom[4] = {kPi, kPi / 2, 0, -kPi / 2};  // counter-clockwise start
    int o = ((_fillOrigin % 4) + 4) % 4;
    center = r.NormalizedToPoint(centers[o]);
    start = sweepFrom[o];
  } else {
    // The quarter turn that faces into the rect from each corner; from the bottom-left it runs
    // from 0 to kPi / 2.
    range = kPi / 2;
    static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float sweepFrom[4] = {0, -kPi / 2, kPi, kPi / 2};
    int o = ((_fillOrigin % 4) + 4) % 4;
    center = r.NormalizedToPoint(corners[o]);
    start = sweepFrom[o];
  }
  if (_fillMethod != FillMethod::Radial360) {
    // start is the counter-clockwise beginning of the range; clockwise sweeps from its other end.
    if (_fillClockwise) start += range;
  }
  // Negative means clockwise. Radial90 from the bottom-left, clockwise at 0.5, starts at kPi / 2
  // and sweeps -kPi / 4, ending on kPi / 4.
  float sweep = range * _fillAmount * (_fillClockwise ? -1.0f : 1.0f);
  // Where a ray from the centre leaves the rect.
  auto boundary = [&](float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // The huge start values let an axis the ray runs nearly parallel to drop out of the minimum
    // below, without a division by almost zero.
    float tx = 1e30f, ty = 1e30f;
    if (dx > 1e-6f) tx = (r.XMax() - center.x) / dx;
    if (dx < -1e-6f) tx = (r.XMin() - center.x) / dx;
    if (dy > 1e-6f) ty = (r.YMax() - center.y) / dy;
    if (dy < -1e-6f) ty = (r.YMin() - center.y) / dy;
    float t = std::max(0.0f, std::min(tx, ty));
    return Vector2(center.x + dx * t, center.y + dy * t);
  };
  std::vector<float> angles = {start};
  // Add the rect's corners inside the sweep so the outline follows the rect.
  Vector2 cornersPts[4] = {
      {r.XMin(), r.YMin()}, {r.XMax(), r.YMin()}, {r.XMax(), r.YMax()}, {r.XMin(), r.YMax()}};
  std::vector<float> inner;
  for (const Vector2& c : cornersPts) {
    // A corner lying on the centre has no direction, as happens with Radial90.
    if (Vector2::Distance(c, center) < 1e-4f) continue;
    float a = std::atan2(c.y - center.y, c.x - center.x);
    // Bring a into the sweep's direction from start.
    float d = a - start;
    if (sweep >= 0) {
      while (d < 0) d += 2 * kPi;
      while (d >= 2 * kPi) d -= 2 * kPi;
      // The small margins keep out corners that fall on either end of the sweep, as those ends are
      // added separately.
      if (d > 1e-5f && d < sweep - 1e-5f) inner.push_back(d);
    } else {
      while (d > 0) d -= 2 * kPi;
      while (d <= -2 * kPi) d += 2 * kPi;
      if (d < -1e-5f && d > sweep + 1e-5f) inner.push_back(d);
    }
  }
  // Sorted in sweep order, so neighbouring angles form adjacent triangles. A square with Radial360
  // from the bottom, clockwise at 0.5, passes the bottom-left corner and then the top-left one.
  std::sort(inner.begin(), inner.end(), [&](float a, float b) { return sweep >= 0 ? a < b : a > b; });
  for (float d : inner) angles.push_back(start + d);
  angles.push_back(start + sweep);
  // Indices are offset by the vertices already in the helper.
  int c0 = vh.CurrentVertCount();
  vh.AddVert(At(r, uv, _color, center.x, center.y));
  for (float a : angles) {
    Vector2 p = boundary(a);
    vh.AddVert(At(r, uv, _color, p.x, p.y));
  }
  // One triangle for each neighbouring pair of angles: four angles make three triangles around the
  // centre vertex.
  for (size_t i = 0; i + 1 < angles.size(); ++i)
    vh.AddTriangle(c0, c0 + 1 + static_cast<int>(i), c0 + 2 + static_cast<int>(i));
}

}  // namespace engine
