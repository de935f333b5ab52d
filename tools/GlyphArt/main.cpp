// Draws the sprites of the glyph art list from the colour emoji font.
//
//   pd_glyph_art <Sprites.txt> <Glyphs.txt> <font file> <data folder> <output data folder>
//                [<bundle sources> <build copy of the bundle sources>]
//
// Faults are printed as "file:line: error: ..." and fail the step.
#include <cstdio>

#include "GlyphArtBuild.h"

int main(int argc, char** argv) {
  if (argc != 6 && argc != 8) {
    std::fprintf(stderr,
                 "usage: pd_glyph_art <Sprites.txt> <Glyphs.txt> <font file> <data folder> <output data folder>"
                 " [<bundle sources> <build copy of the bundle sources>]\n");
    return 2;
  }
  tools::GlyphArtOptions options{argv[1], argv[2], argv[3], argv[4], argv[5]};
  if (argc == 8) {
    options.bundleSources = argv[6];
    options.bundleOutput = argv[7];
  }
  tools::GlyphArtResult result = tools::GlyphArtBuild::Run(options);
  for (const auto& problem : result.problems) std::fprintf(stderr, "%s\n", problem.Text().c_str());
  if (!result.Ok()) {
    std::fprintf(stderr, "pd_glyph_art: %zu fault(s)\n", result.problems.size());
    return 1;
  }
  std::printf("Glyph art: %d pictures, %d written, %d removed\n", result.drawn, result.written,
              result.removed);
  return 0;
}
