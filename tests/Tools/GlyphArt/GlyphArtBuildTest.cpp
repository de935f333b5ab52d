/*
 * Runs the glyph art build on a small temporary data folder and checks the pictures, record,
 * placeholder list and faults that come out. Each test starts from the lists SetUp writes and may
 * overwrite them, add pictures or change the options before it calls Run. The output folder stays
 * in place between two runs of one test, so a second run shows what is kept, rewritten or removed.
 * Faults are matched by their text, and several tests also check that a faulty run leaves no
 * output behind.
 */
#include "GlyphArtBuild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Core/Files.h"
#include "engine/Render/ImageCodec.h"

namespace {

namespace fs = std::filesystem;
using tools::GlyphArtBuild;
using tools::GlyphArtOptions;
using tools::GlyphArtResult;

// A source data folder with its two lists, and an output folder, made afresh per test.
class GlyphArtBuildTest : public ::testing::Test {
 protected:
  // The folder carries the running test's name, so two tests never share one. Clearing it first
  // drops whatever an interrupted earlier run left, which would otherwise upset the counts of
  // written and removed files.
  void SetUp() override {
    root = fs::path(::testing::TempDir()) /
           ("glyph_art_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "data/Art");
    // The bundle folders are not set here, so just the bundle test, which sets both, paints into
    // bundles.
    options.spritesFile = (root / "data/Art/Sprites.txt").string();
    options.artFile = (root / "data/Art/Glyphs.txt").string();
    options.fontFile = PD_EMOJI_FONT;
    options.sourceData = (root / "data").string();
    options.outputData = (root / "out").string();
    // Panel is declared but gets no art line below, which leaves one sprite without a picture.
    Write("data/Art/Sprites.txt",
          "# sprites\n"
          "Sprites/Food/Salad size=128x128\n"
          "Sprites/Tools/Plate size=120x160 pivot=0.5,0\n"
          "Sprites/Currency/Life size=96x96\n"
          "Sprites/UI/Panel size=64x64\n");
    // The glyph column takes either the characters themselves in UTF-8 or code points joined by
    // plus signs. The third column is the background and the fourth the tint, so a dash has to
    // fill the third when a line wants just a tint.
    Write("data/Art/Glyphs.txt",
          "Sprites/Food/Salad      \xF0\x9F\xA5\x97\n"
          "Sprites/Tools/Plate     U+1F37D+U+FE0F  badge:#E9EEF2\n"
          "Sprites/Currency/Life   \xE2\x9D\xA4\xEF\xB8\x8F  -  grey\n");
  }
  // GoogleTest calls this after a failed ASSERT in the test body too, so failing tests leave no
  // folder behind.
  void TearDown() override { fs::remove_all(root); }
  // The parent folder must exist already, as a file stream creates none and this helper reports no
  // failure. Binary mode keeps the bytes and line ends as given. The stream is a temporary that
  // closes at the end of the statement, so the file is complete before the next Run reads it.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root / relative, std::ios::binary) << text;
  }
  // Points into the first output folder even when a test runs with a copy of the options that
  // names another.
  std::string Out(const std::string& relative) const { return (root / "out" / relative).string(); }
  // Looks for the text anywhere in any problem, so an expected text can start at the bare file
  // name and leave out the temporary folder before it. It does not check how many problems there
  // are or their order.
  static bool Mentions(const GlyphArtResult& result, const std::string& text) {
    for (const auto& p : result.problems)
      if (p.Text().find(text) != std::string::npos) return true;
    return false;
  }

  fs::path root;
  GlyphArtOptions options;
};

TEST_F(GlyphArtBuildTest, DrawsEveryLineAtItsDeclaredSizeAndRecordsIt) {
  GlyphArtResult result = GlyphArtBuild::Run(options);
  // Reports each problem as a failure of its own, so that a wrong count below comes with its
  // cause.
  for (const auto& p : result.problems) ADD_FAILURE() << p.Text();
  // One count is of pictures drawn, the other of files put on disk. They agree here because the
  // output folder starts out missing; a repeated run tells them apart.
  EXPECT_EQ(result.drawn, 3);
  EXPECT_EQ(result.written, 3);
  struct Case {
    std::string name;
    int width, height;
  };
  for (const Case& c : {Case{"Sprites/Food/Salad", 128, 128}, Case{"Sprites/Tools/Plate", 120, 160},
                        Case{"Sprites/Currency/Life", 96, 96}}) {
    auto picture = engine::ImageCodec::DecodeFile(Out(c.name + ".png"));
    ASSERT_TRUE(picture) << c.name;
    EXPECT_EQ(picture->Width(), c.width) << c.name;
    EXPECT_EQ(picture->Height(), c.height) << c.name;
  }
  // The badge of a tall sprite pivoted at its bottom stands on the bottom edge.
  auto plate = engine::ImageCodec::DecodeFile(Out("Sprites/Tools/Plate.png"));
  // A badge as wide as this sprite, 120 pixels, reaches from the bottom edge up to about row 40 of
  // 160. Row 157 is therefore covered and row 20 is empty.
  EXPECT_EQ(plate->Get(60, 157).a, 255);
  EXPECT_EQ(plate->Get(60, 20).a, 0);
  // A declared sprite without a line gets no picture: it stays a placeholder.
  EXPECT_FALSE(fs::exists(Out("Sprites/UI/Panel.png")));
  // The record holds one name per line, with a line end after the last one too.
  EXPECT_EQ(engine::Files::ReadText(Out(GlyphArtBuild::kRecordFile)),
            "Sprites/Food/Salad\nSprites/Tools/Plate\nSprites/Currency/Life\n");
}

// The placeholder list names the declared sprites with neither an art line
// nor a picture of their own (a sliced one draws as a plain panel, unlabelled,
// and is left out); it follows the lists from run to run.
TEST_F(GlyphArtBuildTest, ListsTheSpritesLeftAsPlaceholders) {
  // Salad has an art line, Drawn gets a picture below and Button has a border, so Panel and Chef
  // are the names that remain.
  Write("data/Art/Sprites.txt",
        "Sprites/Food/Salad size=128x128\nSprites/UI/Panel size=64x64\nSprites/UI/Drawn size=64x64\n"
        "Sprites/World/Chef size=64x64\nSprites/UI/Button size=96x48 border=16,16,16,16\n");
  Write("data/Art/Glyphs.txt", "Sprites/Food/Salad \xF0\x9F\xA5\x97\n");
  // A sprite's own picture lies under the source data at the sprite's name plus .png. The text
  // written there is no image, yet the run must succeed, so the file has to count by being there
  // and not by its content.
  fs::create_directories(root / "data/Sprites/UI");
  Write("data/Sprites/UI/Drawn.png", "a picture drawn by hand");
  ASSERT_TRUE(GlyphArtBuild::Run(options).Ok());
  EXPECT_EQ(engine::Files::ReadText(Out(GlyphArtBuild::kPlaceholderFile)), "Sprites/UI/Panel\nSprites/World/Chef\n");

  // With an art line of its own Chef leaves the placeholder list, while Panel stays on it.
  Write("data/Art/Glyphs.txt", "Sprites/Food/Salad \xF0\x9F\xA5\x97\nSprites/World/Chef \xF0\x9F\xA5\x97\n");
  ASSERT_TRUE(GlyphArtBuild::Run(options).Ok());
  EXPECT_EQ(engine::Files::ReadText(Out(GlyphArtBuild::kPlaceholderFile)), "Sprites/UI/Panel\n");
}

TEST_F(GlyphArtBuildTest, RunsAgainWithoutRewritingAndGivesTheSameBytesEachTime) {
  ASSERT_TRUE(GlyphArtBuild::Run(options).Ok());
  auto first = engine::Files::ReadBytes(Out("Sprites/Food/Salad.png"));
  // Equal bytes alone would not reveal a file rewritten with the same content, so the time of the
  // last write is kept as well.
  auto stamp = fs::last_write_time(Out("Sprites/Food/Salad.png"));
  GlyphArtResult again = GlyphArtBuild::Run(options);
  EXPECT_TRUE(again.Ok());
  // The second run still counts three pictures as drawn but writes none, because the files on disk
  // already hold the same result.
  EXPECT_EQ(again.drawn, 3);
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(fs::last_write_time(Out("Sprites/Food/Salad.png")), stamp);
  // A second, separate output folder holds byte-identical pictures.
  GlyphArtOptions other = options;
  // Changes the copy alone; the fixture's options keep the first folder, which Out reads for the
  // comparison.
  other.outputData = (root / "out2").string();
  ASSERT_TRUE(GlyphArtBuild::Run(other).Ok());
  for (const char* name : {"Sprites/Food/Salad.png", "Sprites/Tools/Plate.png", "Sprites/Currency/Life.png"})
    EXPECT_EQ(engine::Files::ReadBytes(Out(name)), engine::Files::ReadBytes((root / "out2" / name).string()))
        << name;
  // Compares with the bytes read before the second run, so this holds across runs as well as
  // across folders.
  EXPECT_EQ(engine::Files::ReadBytes(Out("Sprites/Food/Salad.png")), first);
}

TEST_F(GlyphArtBuildTest, ALineTakenOutRemovesItsPictureOnly) {
  ASSERT_TRUE(GlyphArtBuild::Run(options).Ok());
  // All four sprites stay declared in Sprites.txt; only the art lines of Plate and Life go. Three
  // pictures less the one still listed gives the two removals expected below.
  Write("data/Art/Glyphs.txt", "Sprites/Food/Salad \xF0\x9F\xA5\x97\n");
  GlyphArtResult result = GlyphArtBuild::Run(options);
  EXPECT_TRUE(result.Ok());
  EXPECT_EQ(result.removed, 2);
  EXPECT_TRUE(fs::exists(Out("Sprites/Food/Salad.png")));
  EXPECT_FALSE(fs::exists(Out("Sprites/Tools/Plate.png")));
  EXPECT_FALSE(fs::exists(Out("Sprites/Currency/Life.png")));
}

// Each row gives both lists in full and one fault. Where a sound line stands before the faulty
// one, the row also shows that the sound line's picture is held back.
TEST_F(GlyphArtBuildTest, FaultsNameTheirFileAndLineAndWriteNothing) {
  struct Case {
    std::string sprites, art, expected;
  };
  const std::string sprites = "Sprites/A size=64x64\nSprites/B size=64x64\n";
  const Case cases[] = {
      {sprites, "Sprites/A \xF0\x9F\xA5\x97\nSprites/C \xF0\x9F\xA5\x97\n",
       "Glyphs.txt:2: error: Sprites/C is not declared in "},
      {sprites, "Sprites/A \xF0\x9F\xA5\x97\nSprites/B A\n",
       "Glyphs.txt:2: error: Sprites/B: the font has no glyph for U+0041"},
      {sprites, "Sprites/A \xF0\x9F\xA5\x97\nSprites/B \xF0\x9F\x8D\x94\xF0\x9F\x8D\x9F\n",
       "Glyphs.txt:2: error: Sprites/B: U+1F354+U+1F35F draws as several glyphs (2"},
      {sprites, "Sprites/A \xF0\x9F\xA5\x97 box:#112233\n",
       "Glyphs.txt:1: error: background \"box:#112233\""},
      {sprites, "Sprites/A \xF0\x9F\xA5\x97\n\nSprites/A U+1F354\n",
       "Glyphs.txt:3: error: Sprites/A is given a second art line (the first is line 1)"},
      {"Sprites/A size=64x64\n# again\nSprites/A size=32x32\n", "Sprites/A \xF0\x9F\xA5\x97\n",
       "Sprites.txt:3: error: declares Sprites/A again (first on line 1)"},
      {"Sprites/A size=64\n", "", "Sprites.txt:1: error: cannot be read: Sprites/A size=64"},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so the check for a missing output folder speaks for this row alone.
    fs::remove_all(root / "out");
    Write("data/Art/Sprites.txt", c.sprites);
    Write("data/Art/Glyphs.txt", c.art);
    GlyphArtResult result = GlyphArtBuild::Run(options);
    EXPECT_FALSE(result.Ok()) << c.expected;
    EXPECT_TRUE(Mentions(result, c.expected))
        << c.expected << "\n got: " << (result.problems.empty() ? "" : result.problems[0].Text());
    // The folder itself must be missing, which rules out a record or placeholder list as well as
    // pictures.
    EXPECT_FALSE(fs::exists(root / "out")) << c.expected;
  }
}

TEST_F(GlyphArtBuildTest, AMissingFontNamesThePackageToInstall) {
  // Lies inside the fresh test folder, where no such file was written, so the result does not
  // depend on the fonts installed on the machine.
  options.fontFile = (root / "NoSuchFont.ttf").string();
  GlyphArtResult result = GlyphArtBuild::Run(options);
  EXPECT_TRUE(Mentions(result,
                       "NoSuchFont.ttf: error: the colour emoji font is missing: install the Debian "
                       "package fonts-noto-color-emoji (tools/deps.sh)"));
  // A missing font ends the run before the record is written, although the lists themselves are
  // sound.
  EXPECT_FALSE(fs::exists(Out(GlyphArtBuild::kRecordFile)));
}

TEST_F(GlyphArtBuildTest, ASpriteWithAHandDrawnPictureTakesNoArtLine) {
  fs::create_directories(root / "data/Sprites/Food");
  Write("data/Sprites/Food/Salad.png", "not really a picture");
  GlyphArtResult result = GlyphArtBuild::Run(options);
  EXPECT_TRUE(Mentions(result, "Glyphs.txt:1: error: Sprites/Food/Salad has a picture of its own in "));
}

TEST_F(GlyphArtBuildTest, ABundlesListedSpritesArePaintedIntoTheBuildsCopyOfItsSources) {
  fs::create_directories(root / "data/BundleSources/Food");
  // The list Food.art stands beside the folder Food and shares its name, which is also the folder
  // name under the bundle output. Comments and blank lines are allowed in it, as in the other
  // lists.
  Write("data/BundleSources/Food.art", "# the food bundle\nSprites/Food/Salad\n\nSprites/Tools/Plate\n");
  options.bundleSources = (root / "data/BundleSources").string();
  options.bundleOutput = (root / "bundles").string();
  GlyphArtResult result = GlyphArtBuild::Run(options);
  for (const auto& p : result.problems) ADD_FAILURE() << p.Text();
  // Inside a bundle the picture keeps the sprite's full name as its path, hence Food twice: once
  // for the bundle and once within the sprite name.
  const std::string salad = (root / "bundles/Food/Sprites/Food/Salad.png").string();
  EXPECT_EQ(engine::Files::ReadBytes(salad), engine::Files::ReadBytes(Out("Sprites/Food/Salad.png")))
      << "the same picture as the loose one";
  EXPECT_TRUE(fs::exists(root / "bundles/Food/Sprites/Tools/Plate.png"));
  EXPECT_FALSE(fs::exists(root / "bundles/Food/Sprites/Currency/Life.png")) << "not listed";
  EXPECT_TRUE(fs::is_empty(root / "data/BundleSources/Food")) << "the committed tree is left alone";

  // A name taken off the list loses its picture; a name without an art line,
  // or with a committed picture in the bundle, is a fault of its list line.
  Write("data/BundleSources/Food.art", "Sprites/Food/Salad\n");
  // Runs on the same bundle output as before, so the picture of Plate is there to be removed.
  ASSERT_TRUE(GlyphArtBuild::Run(options).Ok());
  EXPECT_FALSE(fs::exists(root / "bundles/Food/Sprites/Tools/Plate.png"));
  EXPECT_TRUE(fs::exists(salad));
  Write("data/BundleSources/Food.art", "Sprites/Food/Salad\nSprites/UI/Panel\n");
  // Panel is declared in Sprites.txt, so the fault is the lack of an art line and not an unknown
  // name.
  EXPECT_TRUE(Mentions(GlyphArtBuild::Run(options), "Food.art:2: error: Sprites/UI/Panel has no line in "));
  // This is the path, within the bundle's sources, at which the build would paint Salad, so the
  // committed picture and the listed name compete for one file.
  fs::create_directories(root / "data/BundleSources/Food/Sprites/Food");
  Write("data/BundleSources/Food/Sprites/Food/Salad.png", "drawn by hand");
  Write("data/BundleSources/Food.art", "Sprites/Food/Salad\n");
  EXPECT_TRUE(Mentions(GlyphArtBuild::Run(options), "Food.art:1: error: Sprites/Food/Salad has a picture of its own"));
}

}  // namespace
