#include <gtest/gtest.h>

#include "engine/Render/RasterDrawList.h"
#include "engine/Render/Rasterizer.h"
#include "engine/Render/RenderTestScene.h"
#include "engine/Render/SpanKernels.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Resources/Template.h"

namespace {

using engine::PixelBuffer;
using engine::SpanPath;

int Differing(const PixelBuffer& a, const PixelBuffer& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.Row(y)[x] != b.Row(y)[x];
  return n;
}

// Whole frames of the shipped samples (a UI panel with text, masks and a
// radial fill; the art gallery's sprites over a world camera): the frame
// recorded and drawn again gives the renderer's own pixels, on every row
// loop this CPU runs, the reference one included.
TEST(RasterDrawList, ReplayedSampleFramesGiveTheSamePixelsOnEveryPath) {
  enginetest::RenderTestScene t;
  auto tmpl = engine::Resources::Load<engine::Template>("Samples/RenderSample");
  ASSERT_TRUE(tmpl);
  ASSERT_NE(tmpl->Instantiate(), nullptr);
  ASSERT_NE(engine::SceneLoader::Load("ArtGallery", true), nullptr);
  t.Frame();  // the glyphs and pictures are made in the first frame
  engine::RasterDrawList list;
  t.renderer->SetRecorder(&list);
  t.Frame();
  t.renderer->SetRecorder(nullptr);
  ASSERT_FALSE(list.Empty());
  const PixelBuffer& frame = t.renderer->Frame();
  for (SpanPath path : {SpanPath::Scalar, SpanPath::Sse2, SpanPath::Avx2}) {
    if (!engine::SpanKernels::Supported(path)) continue;
    SCOPED_TRACE(engine::SpanKernels::Name(path));
    PixelBuffer replayed(frame.Width(), frame.Height());
    engine::Rasterizer raster(replayed);
    raster.SetSpanPath(path);
    list.Replay(raster);
    EXPECT_EQ(Differing(replayed, frame), 0);
  }
  engine::SceneLoader::UnloadAll();
}

}  // namespace
