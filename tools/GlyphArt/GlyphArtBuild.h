#pragma once
// The build step that draws the sprites of the glyph art list: checks the
// art list against Sprites.txt and the font, paints every picture and writes
// it as <output data folder>/<sprite name>.png. A picture is rewritten only
// when its bytes change; pictures of lines since removed are deleted. The
// record of what was drawn (kRecordFile under the output folder) is written
// last, on success only: the build's stamp of this step. The sprites left as
// placeholders are listed in kPlaceholderFile beside it.
//
// With bundle folders given, the sprites a shipped bundle carries are also
// painted into the build's copy of the bundle sources, before it is packed:
// each <bundle sources>/<Folder>.art lists sprite names (one a line, "#"
// comments), each drawn as <bundle copy>/<Folder>/<sprite name>.png. Each
// listed name needs an art line and no picture of its own in the bundle's
// committed folder; kRecordFile under the copy records these pictures.
#include <string>
#include <vector>

#include "GlyphArtProblem.h"

namespace tools {

struct GlyphArtOptions {
  std::string spritesFile;  // data/Art/Sprites.txt
  std::string artFile;      // data/Art/Glyphs.txt
  std::string fontFile;
  std::string sourceData;  // data/: pictures drawn by hand live here
  std::string outputData;  // the build's data folder
  std::string bundleSources;  // data/BundleSources (empty: no bundle pictures)
  std::string bundleOutput;   // the build's copy of the bundle sources
};

struct GlyphArtResult {
  std::vector<GlyphArtProblem> problems;  // nothing is written when there are any
  int drawn = 0;
  int written = 0;
  int removed = 0;
  bool Ok() const { return problems.empty(); }
};

class GlyphArtBuild {
 public:
  static constexpr const char* kRecordFile = "Art/Glyphs.drawn";
  // Under the output folder: the declared sprites left as labelled
  // placeholders (no art line, no picture of their own, not sliced), one
  // name a line.
  static constexpr const char* kPlaceholderFile = "Art/Placeholders.txt";
  static GlyphArtResult Run(const GlyphArtOptions& options);
};

}  // namespace tools
