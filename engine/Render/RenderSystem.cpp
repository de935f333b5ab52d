/*
 * Draws a frame in two walks over the scene tree. The first turns renderers and sorting-root
 * canvases into items whose keys encode layer, order and hierarchy position; each camera then
 * sorts its share and draws it into one shared pixel buffer. A canvas item starts the second walk,
 * which carries alpha down the tree and wraps children in clips and masks. Canvases without a
 * camera come last, over everything, and the buffer then goes to the window if there is one. A due
 * screenshot is saved from the same buffer in the loop's FrameEnd phase, so it shows the last
 * frame drawn.
 */
#include "engine/Render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Platform/Platform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/FontFace.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/Rasterizer.h"
#include "engine/Render/RenderContext.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SortingGroup.h"
#include "engine/Render/SortingLayers.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Mask.h"
#include "engine/UI/RectMask.h"

namespace engine {
namespace {

// Returns a reference to the pointer, so the constructor and destructor can assign the current
// system through it.
RenderSystem*& CurrentSystem() {
  static RenderSystem* current = nullptr;
  return current;
}

// Compared field by field, left to right. Inside a sorting group the first three fields are the
// group's and the last three the renderer's own, so a group stays together: {1, 0, 5, 0, 9, 7}
// from a group sorts before the ungrouped {1, 0, 6, 0, 0, 0}, whatever its inner order of 9.
struct SortKey {
  int layer = 0, order = 0;
  int64_t hierarchy = 0;
  int layer2 = 0, order2 = 0;
  int64_t hierarchy2 = 0;
  bool operator<(const SortKey& o) const {
    return std::tie(layer, order, hierarchy, layer2, order2, hierarchy2) <
           std::tie(o.layer, o.order, o.hierarchy, o.layer2, o.order2, o.hierarchy2);
  }
};

// One of the two pointers is set. They are borrowed from the scene and used within the frame that
// collected them.
struct DrawItem {
  SortKey key;
  Renderer* renderer = nullptr;
  Canvas* canvas = nullptr;
};

// The sorting group in force during the walk. It is passed by value, so a group reaches its own
// subtree and not its siblings.
struct GroupContext {
  bool active = false;
  int layer = 0, order = 0;
  int64_t hierarchy = 0;
};

// What the drawing looks for on an object. A component class is of one
// kind at most; its kind is found by type tests the first time the class is
// seen and looked up by the class's identity afterwards, so the walks over
// every object of every frame make no type test per component.
enum class DrawRole : uint8_t { None, Renderer, Canvas, Graphic, SortingGroup, CanvasGroup, Mask, RectMask };

DrawRole RoleOf(const Component* c) {
  // A small table in front of the map: the few classes of a scene hit it.
  struct Recent {
    const std::type_info* type = nullptr;
    DrawRole role = DrawRole::None;
  };
  static Recent recent[64];
  static std::unordered_map<const std::type_info*, DrawRole> known;
  const std::type_info* type = &typeid(*c);
  // The slot comes from address bits 4 to 9: 0x1230 gives 0x123 & 63 = 35. Two classes that share
  // a slot overwrite each other there, but the map still holds both, so a collision costs a map
  // lookup and no type test.
  Recent& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
  if (slot.type == type) return slot.role;
  if (auto it = known.find(type); it != known.end()) {
    slot = {type, it->second};
    return it->second;
  }
  DrawRole role = DrawRole::None;
  if (dynamic_cast<const Renderer*>(c))
    role = DrawRole::Renderer;
  else if (dynamic_cast<const Canvas*>(c))
    role = DrawRole::Canvas;
  else if (dynamic_cast<const Graphic*>(c))
    role = DrawRole::Graphic;
  else if (dynamic_cast<const SortingGroup*>(c))
    role = DrawRole::SortingGroup;
  else if (dynamic_cast<const CanvasGroup*>(c))
    role = DrawRole::CanvasGroup;
  else if (dynamic_cast<const Mask*>(c))
    role = DrawRole::Mask;
  else if (dynamic_cast<const RectMask*>(c))
    role = DrawRole::RectMask;
  // None is remembered too, so classes that draw nothing are also tested once.
  known.emplace(type, role);
  slot = {type, role};
  return role;
}

// An object's components of each kind (the first one, as GetComponent
// gives, destroyed ones left out), found in one pass.
struct DrawParts {
  SortingGroup* sortingGroup = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
  RectMask* rectMask = nullptr;
  Graphic* graphic = nullptr;
  bool renderers = false;  // a renderer or a canvas is among them
  bool graphics = false;

  // Disabled components are kept, so a disabled first CanvasGroup still hides a second, enabled
  // one. Callers check IsActiveAndEnabled themselves.
  explicit DrawParts(const GameObject* go) {
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
      Component* c = go->ComponentAt(i);
      if (c->IsDestroyed()) continue;
      switch (RoleOf(c)) {
        case DrawRole::None: break;
        case DrawRole::Renderer: renderers = true; break;
        case DrawRole::Canvas:
          renderers = true;
          First(canvas, c);
          break;
        case DrawRole::Graphic:
          graphics = true;
          First(graphic, c);
          break;
        case DrawRole::SortingGroup: First(sortingGroup, c); break;
        case DrawRole::CanvasGroup: First(group, c); break;
        case DrawRole::Mask: First(mask, c); break;
        case DrawRole::RectMask: First(rectMask, c); break;
      }
    }
  }
  template <class T>
  static void First(T*& slot, Component* c) {
    // The static_cast relies on RoleOf having found the matching type for this component.
    if (!slot) slot = static_cast<T*>(c);
  }
};

// The same pick as DrawParts::group, for callers that need nothing else. The group may be
// disabled.
CanvasGroup* GroupOf(const GameObject* go) {
  for (size_t i = 0; i < go->ComponentCount(); ++i) {
    Component* c = go->ComponentAt(i);
    if (!c->IsDestroyed() && RoleOf(c) == DrawRole::CanvasGroup) return static_cast<CanvasGroup*>(c);
  }
  return nullptr;
}

// One collector serves all loaded scenes, so the counter gives a single parent-before-child
// numbering across them. Inactive objects use up no number.
struct Collector {
  std::vector<DrawItem> items;
  int64_t counter = 0;

  void Visit(Transform* t, GroupContext group) {
    GameObject* go = t->GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    int64_t index = ++counter;
    const DrawParts parts(go);
    // The outermost enabled group wins; groups nested in it are ignored. This runs before the
    // component loop, so the group also covers renderers on its own object.
    if (SortingGroup* sg = parts.sortingGroup; sg && sg->IsActiveAndEnabled() && !group.active) {
      group = {true, SortingLayers::IndexOf(sg->SortingLayerName()), sg->SortingOrder(), index};
    }
    // Several renderers on one object share an index. If their layer and order match too, the
    // stable sort later keeps them in component order.
    for (size_t i = 0; parts.renderers && i < go->ComponentCount(); ++i) {
      Component* c = go->ComponentAt(i);
      if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
      const DrawRole role = RoleOf(c);
      if (role == DrawRole::Renderer) {
        auto* r = static_cast<Renderer*>(c);
        DrawItem item;
        item.renderer = r;
        if (group.active)
          item.key = {group.layer,       group.order, group.hierarchy, r->SortingLayerIndex(),
                      r->SortingOrder(), index};
        else
          item.key = {r->SortingLayerIndex(), r->SortingOrder(), index, 0, 0, 0};
        items.push_back(item);
      } else if (role == DrawRole::Canvas) {
        auto* canvas = static_cast<Canvas*>(c);
        if (canvas->IsSortingRoot()) {
          DrawItem item;
          item.canvas = canvas;
          int layer = canvas->SortingLayerIndex(), order = canvas->SortingOrder();
          // A nested sorting canvas takes its own layer and order even inside a sorting group; a
          // root canvas is sorted within the group.
          if (!canvas->IsRootCanvas() || !group.active)
            item.key = {layer, order, index, 0, 0, 0};
          else
            item.key = {group.layer, group.order, group.hierarchy, layer, order, index};
          items.push_back(item);
        }
      }
    }
    for (Transform* child : t->Children()) Visit(child, group);
  }
};

// Looks below t, not at t itself, and skips inactive branches. A true result means the walk must
// go on, not that something will be visible, since the group found may itself have zero alpha.
bool HasGroupIgnoringParents(Transform* t) {
  for (Transform* child : t->Children()) {
    GameObject* go = child->GetGameObject();
    if (!go->ActiveInHierarchy()) continue;
    CanvasGroup* g = GroupOf(go);
    if (g && g->IsActiveAndEnabled() && g->IgnoreParentGroups()) return true;
    if (HasGroupIgnoringParents(child)) return true;
  }
  return false;
}

void DrawCanvasTree(Transform* t, RenderContext& ctx, float alpha, const Canvas* owner) {
  GameObject* go = t->GetGameObject();
  if (!go->ActiveInHierarchy()) return;
  const DrawParts parts(go);
  // The owner is exempt, otherwise a canvas that overrides sorting would return here at the start
  // of its own item.
  if (Canvas* c = parts.canvas; c && c != owner && c->IsActiveAndEnabled() && c->OverrideSorting())
    return;  // drawn as its own item
  if (CanvasGroup* g = parts.group; g && g->IsActiveAndEnabled()) {
    // With 0.5 from above and a group of 0.4, the subtree gets 0.2, or 0.4 if the group ignores
    // its parents.
    alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
  }
  // A faded-out subtree draws nothing, unless a group below ignores the groups above it.
  if (alpha <= 0.0f && !HasGroupIgnoringParents(t)) return;
  bool clipped = false, masked = false;
  Graphic* maskGraphic = nullptr;
  bool drawMaskGraphic = true;
  RectTransform* rt = go->GetRectTransform();
  // All early returns lie above this point, so each push below is matched by its pop at the end.
  // The clip goes on before the mask, so it also cuts the mask's own graphic.
  if (RectMask* rm = parts.rectMask; rm && rm->IsActiveAndEnabled() && rt) {
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    ctx.Raster().PushClip(ctx.PixelBounds(corners));
    clipped = true;
  }
  if (Mask* m = parts.mask; m && m->IsActiveAndEnabled()) {
    maskGraphic = parts.graphic;
    if (maskGraphic && maskGraphic->IsActiveAndEnabled()) {
      ctx.Raster().BeginMask();
      // Drawn at full alpha whatever the groups say, because the content drawn through the mask
      // already carries their fade. At a group alpha of 0.5, a mask drawn at 0.5 would leave the
      // content at 0.25.
      maskGraphic->DrawTo(ctx, 1.0f);
      ctx.Raster().EndMask();
      masked = true;
      // Reached only with an enabled graphic. A mask without one masks nothing, and the children
      // are drawn unmasked.
      drawMaskGraphic = m->ShowMaskGraphic();
    }
  }
  for (size_t i = 0; parts.graphics && i < go->ComponentCount(); ++i) {
    Component* c = go->ComponentAt(i);
    if (c->IsDestroyed() || RoleOf(c) != DrawRole::Graphic) continue;
    auto* g = static_cast<Graphic*>(c);
    if (!g->IsActiveAndEnabled()) continue;
    if (g == maskGraphic && !drawMaskGraphic) continue;
    g->DrawTo(ctx, alpha);
  }
  // Children follow the object's own graphics and so cover them, and they are drawn while its mask
  // and clip are still in force.
  for (Transform* child : t->Children()) DrawCanvasTree(child, ctx, alpha, owner);
  if (masked) ctx.Raster().PopMask();
  if (clipped) ctx.Raster().PopClip();
}

void DrawItemNow(const DrawItem& item, RenderContext& ctx) {
  if (item.renderer) {
    item.renderer->Draw(ctx);
    return;
  }
  // If the groups above give 0.6 and the canvas's own gives 0.5, this is 0.3; dividing restores
  // 0.6 and the walk multiplies by 0.5 again. A zero own alpha is not divided out, and the walk
  // arrives at zero anyway.
  float alpha = CanvasGroup::AlphaOf(*item.canvas);
  // A nested canvas starts from the groups above it; its own group is applied in the walk.
  if (CanvasGroup* own = GroupOf(item.canvas->GetGameObject());
      own && own->IsActiveAndEnabled() && own->Alpha() > 0)
    alpha /= own->Alpha();
  DrawCanvasTree(item.canvas->GetTransform(), ctx, alpha, item.canvas);
}

// Flips the camera's y-up rectangle into the frame's y-down clip. In a frame 600 high, y = 100
// with height 200 becomes rows 300 to 500. Fractions are truncated.
RasterClip CameraClip(const Camera& cam, int frameHeight) {
  Rect pr = cam.PixelRect();
  return {static_cast<int>(pr.x), frameHeight - static_cast<int>(pr.y + pr.height),
          static_cast<int>(pr.x + pr.width), frameHeight - static_cast<int>(pr.y)};
}

// Looks at the front camera because RenderFrame draws that one first. A true result drops the
// black clear, so that camera's fill has to reach every pixel.
bool CoversFrameWithColour(const std::vector<Camera*>& cameras, int w, int h) {
  if (cameras.empty() || cameras.front()->ClearFlags() != CameraClearFlags::SolidColor) return false;
  RasterClip c = CameraClip(*cameras.front(), h);
  return c.x0 <= 0 && c.y0 <= 0 && c.x1 >= w && c.y1 >= h;
}

// A nested canvas uses its root's camera. Null puts the canvas among the overlays.
Camera* CanvasCamera(Canvas* canvas) {
  Canvas* root = canvas->IsRootCanvas() ? canvas : canvas->RootCanvas();
  return root->RenderCamera();
}

}  // namespace

// The rasteriser holds a reference to _frame, so a resized buffer needs a Reset and not a new
// rasteriser.
RenderSystem::RenderSystem(Platform* platform) : _raster(std::make_unique<Rasterizer>(_frame)) {
  if (!platform) platform = Platform::Current();
  _window = platform && !platform->IsHeadless() ? platform->Window() : nullptr;
  if (_window) {
    _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_sdlRenderer) _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_sdlRenderer) {
      Console::Error(std::string("No renderer for the window, drawing headless: ") + SDL_GetError());
      // With no SDL renderer, Present returns at once, while frames are still drawn into the
      // buffer and can be saved.
      _window = nullptr;
    }
  }
  // Systems nest: the newest is current, and its destructor hands the role back to the one before.
  _previous = CurrentSystem();
  CurrentSystem() = this;
}

RenderSystem::~RenderSystem() {
  // The texture goes first because SDL_DestroyRenderer frees the textures that belong to it.
  if (_texture) SDL_DestroyTexture(_texture);
  if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
  if (CurrentSystem() == this) CurrentSystem() = _previous;
}

RenderSystem* RenderSystem::Current() {
  return CurrentSystem();
}

// Both callbacks capture this, so they must not run after the system is gone. A due screenshot
// stays due from Render to FrameEnd, so with _drawOnlyForScreenshots the frame is drawn just
// before it is saved.
void RenderSystem::Attach(Loop& loop) {
  _renderSub = loop.Subscribe(LoopPhase::Render, [this] {
    if (!_drawOnlyForScreenshots || ScreenshotDue()) RenderFrame();
  });
  _endSub = loop.Subscribe(LoopPhase::FrameEnd, [this] {
    if (ScreenshotDue()) {
      // Set before the outcome is known, so a failed save is reported once and not retried each
      // frame.
      _screenshotTried = true;
      _screenshotSaved = SaveScreenshot(_screenshotPath);
      if (_screenshotSaved)
        Console::Log("Screenshot saved to " + _screenshotPath);
      else
        Console::Error("Screenshot could not be saved to " + _screenshotPath);
    }
  });
}

bool RenderSystem::ScreenshotDue() const {
  // Uses >= so that a request for a frame already past is still served at the next FrameEnd.
  return !_screenshotPath.empty() && !_screenshotTried && Time::FrameCount() >= _screenshotFrame;
}

// Holds one request: a new one replaces the old and arms saving again, and an empty path cancels
// it.
void RenderSystem::RequestScreenshot(std::string path, int64_t frame) {
  _screenshotPath = std::move(path);
  _screenshotFrame = frame;
  _screenshotSaved = false;
  _screenshotTried = false;
}

bool RenderSystem::SaveScreenshot(const std::string& path) const {
  // Screenshots are opaque, like the screen.
  PixelBuffer copy = _frame;
  // Sets the alpha byte in a copy, which leaves the frame itself unchanged.
  for (int y = 0; y < copy.Height(); ++y)
    for (uint32_t* p = copy.Row(y); p != copy.Row(y) + copy.Width(); ++p) *p |= 0xff000000u;
  return ImageCodec::SavePng(copy, path);
}

void RenderSystem::RenderFrame() {
  // The glyph counter is a running total, so the difference at the end is this frame's share.
  uint64_t glyphsBefore = FontFace::GlyphsRasterized();
  int w = Screen::Width(), h = Screen::Height();
  // Must come before Reset, which takes the whole target as the clip, and before the render
  // contexts, which read the height when built.
  if (_frame.Width() != w || _frame.Height() != h) _frame.Resize(w, h);
  ++_framesDrawn;
  // Laid out again: the frame's updates since its Layout phase show as they are.
  Canvas::ForceUpdateCanvases();
  Collector collector;
  for (Scene* scene : Scene::Loaded())
    for (Transform* root : scene->Roots()) collector.Visit(root, {});
  Rasterizer& raster = *_raster;
  raster.Reset();
  // Set before the clear, so that a recording includes it.
  raster.SetRecorder(_recorder);
  _stats = {};
  std::vector<Camera*> cameras = Camera::AllCameras();
  // Black under everything, unless the first camera paints the whole frame anyway.
  if (!CoversFrameWithColour(cameras, w, h)) raster.Clear({0, 0, 0, 255});
  for (Camera* cam : cameras) {
    raster.PushClip(CameraClip(*cam, h));
    if (cam->ClearFlags() == CameraClearFlags::SolidColor) {
      // Left out where the camera's first draw paints its whole view opaque
      // (a level's background): the pixels come out the same.
      Color bg = cam->BackgroundColor();
      raster.FillLater(raster.CurrentClip(),
                       PixelBuffer::Pack({Color::ToByte(bg.r), Color::ToByte(bg.g), Color::ToByte(bg.b), 255}));
    }
    std::vector<DrawItem> items;
    // Renderers are drawn by each camera, a canvas only by its own.
    for (const DrawItem& item : collector.items) {
      if (item.renderer)
        items.push_back(item);
      else if (CanvasCamera(item.canvas) == cam)
        items.push_back(item);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
    RenderContext ctx(raster, cam);
    for (const DrawItem& item : items) DrawItemNow(item, ctx);
    _stats.drawCalls += ctx.DrawCalls();
    _stats.items += static_cast<int>(items.size());
    // Fills the rows no draw has reached. The rasteriser keeps one pending area, so it has to be
    // settled before the next camera sets its own.
    raster.FinishFill();
    raster.PopClip();
  }
  // Overlay canvases (and camera canvases without a camera) over everything, by order.
  std::vector<DrawItem> overlays;
  for (const DrawItem& item : collector.items) {
    if (item.canvas && !CanvasCamera(item.canvas)) {
      DrawItem o = item;
      // Overlays ignore layers: sorting order decides, then hierarchy. For a root canvas in a
      // sorting group the hierarchy value is the group's, so such canvases can tie and then keep
      // the order they were collected in.
      o.key = {0, item.canvas->SortingOrder(), item.key.hierarchy, 0, 0, 0};
      overlays.push_back(o);
    }
  }
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
  // Without a camera one unit is one pixel, and with the camera clips popped the whole frame is
  // open to drawing.
  RenderContext overlayCtx(raster, nullptr);
  for (const DrawItem& item : overlays) DrawItemNow(item, overlayCtx);
  _stats.drawCalls += overlayCtx.DrawCalls();
  _stats.items += static_cast<int>(overlays.size());
  _stats.glyphsRasterized = FontFace::GlyphsRasterized() - glyphsBefore;
  Present();
}

void RenderSystem::Present() {
  if (!_sdlRenderer) return;
  // The texture is rebuilt when the frame size changes. If creation fails, the pointer stays null
  // and the next frame tries again.
  if (!_texture || _textureW != _frame.Width() || _textureH != _frame.Height()) {
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = SDL_CreateTexture(_sdlRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                 _frame.Width(), _frame.Height());
    _textureW = _frame.Width();
    _textureH = _frame.Height();
  }
  if (!_texture) return;
  // The pitch is four bytes per pixel, so the rows must lie in the buffer without gaps.
  SDL_UpdateTexture(_texture, nullptr, _frame.Data(), _frame.Width() * 4);
  SDL_RenderClear(_sdlRenderer);
  // Null rectangles stretch the whole frame over the whole window, whatever their sizes.
  SDL_RenderCopy(_sdlRenderer, _texture, nullptr, nullptr);
  SDL_RenderPresent(_sdlRenderer);
}

}  // namespace engine
