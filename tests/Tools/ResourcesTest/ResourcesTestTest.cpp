// The project checks: the source scan (tutorial includes outside the tutorial
// module, locale-dependent float parses, the exempt hint files, chunks of
// 100) and the asset scan (nested templates and asset fields naming no
// shipped file), each on a small tree of its own.
#include "ResourcesTest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using tools::ResourcesTest;

// The checks report through the console, so this fixture collects the error lines in errors and
// the tests compare that list as a whole. The tree's folder name holds the process id and the test
// name, which keeps tests in parallel processes out of each other's files.
class ResourcesTestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("pd_resources_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id and test name may have left when it
    // ended before TearDown.
    fs::remove_all(root);
    // The log callback still gets its lines while printing is off, so the expected errors are
    // checked without filling the test output.
    engine::Console::SetPrintEnabled(false);
    callback = engine::Console::AddLogCallback(
        [this](const std::string& text, const std::string&, engine::LogType type) {
          if (type == engine::LogType::Error) errors.push_back(text);
        });
  }
  void TearDown() override {
    // The callback captures this, so it has to be removed before the fixture object is destroyed.
    engine::Console::RemoveLogCallback(callback);
    engine::Console::SetPrintEnabled(true);
    engine::Resources::ClearCache();
    fs::remove_all(root);
  }

  // Missing parent folders are created first. The stream is a temporary that closes at the end of
  // its statement, so the text is in the file before a check reads it.
  void Write(const std::string& relative, const std::string& text) {
    const fs::path path = root / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // The reported paths, relative to the tree.
  std::vector<std::string> Reported() const {
    std::vector<std::string> out;
    // A report is the fixed text, the game folder with forward slashes and the file's path: one
    // that ends in "/game/Main/A.cpp" becomes "Main/A.cpp". An error of another form is kept
    // behind a "?", so it fails the comparison with its text visible.
    const std::string prefix = ResourcesTest::kTutorialError + (root / "game").generic_string() + "/";
    for (const std::string& e : errors)
      out.push_back(e.rfind(prefix, 0) == 0 ? e.substr(prefix.size()) : "?" + e);
    return out;
  }

  fs::path root;
  std::vector<std::string> errors;
  int callback = 0;
};

TEST_F(ResourcesTestTest, ChunksAreHundredsWithAShorterLastOne) {
  using Chunks = std::vector<std::pair<size_t, size_t>>;
  // Each pair is a start and an end that is not included: 250 files give 0-99, 100-199 and
  // 200-249.
  EXPECT_EQ(ResourcesTest::Chunks(250), (Chunks{{0, 100}, {100, 200}, {200, 250}}));
  // An exact multiple of 100 must not add an empty chunk at the end.
  EXPECT_EQ(ResourcesTest::Chunks(100), (Chunks{{0, 100}}));
  EXPECT_EQ(ResourcesTest::Chunks(0), Chunks{});
}

TEST_F(ResourcesTestTest, TutorialIncludesOutsideTheTutorialModuleAndFloatParsesAreReported) {
  const std::string include = "#include \"Tutorial/TutorialManager.h\"\n";
  // The first five files break one rule each. Their reports are expected in path order, not in the
  // order written here: this file comes first but is reported fourth.
  Write("game/Restaurant/Level/Hint.cpp", "#include <vector>\n" + include);
  Write("game/Main/Config/Sheet.cpp", "float F(const std::string& s) { return std::stof(s); }\n");
  Write("game/Main/Utils/Cells.h", "inline float G(const char* s) { return strtof(s, nullptr); }\n");
  Write("game/Main/Utils/Scan.cpp", "void H(const char* s, int* x) { sscanf(s, \"%d\", x); }\n");
  // Spaces after the hash sign and angle brackets must not hide an include, and being in the hint
  // module alone does not exempt a file.
  Write("game/TutorialHint/Other.h", "#  include <Tutorial/Actions/TutorialAction.h>\n");
  // Allowed: the tutorial module itself, the hint module's own headers, the
  // game's parser, and what comments and texts say.
  Write("game/Tutorial/TutorialManager.cpp", include);
  // Near misses: "TutorialHint/" only begins like "Tutorial/", MyStrtof and my_atof only contain a
  // banned name, and the rest stands in comments or a string.
  Write("game/Restaurant/Ok.cpp",
        "#include \"TutorialHint/TutorialHintManager.h\"\n"
        "// std::stof and strtod are banned; \"atof(\" is just a text\n"
        "/* sscanf(x) */ float F() { return StringUtil::ParseFloat(\"1.5\") + MyStrtof(1) + my_atof(2); }\n"
        "// #include \"Tutorial/Old.h\"\n");
  // The three exempt hint files, whatever they hold.
  for (const char* exempt : {"TutorialHint/TutorialHintStep.cpp", "TutorialHint/TutorialHintManager.h",
                             "TutorialHint/Action/BoosterHelpLoseAction.cpp"})
    Write(std::string("game/") + exempt, include + "float x = std::stof(\"1\");\n");

  ResourcesTest::CheckTutorial((root / "game").string());
  EXPECT_TRUE(ResourcesTest::IsHaveErrors);
  EXPECT_EQ(Reported(),
            (std::vector<std::string>{"Main/Config/Sheet.cpp", "Main/Utils/Cells.h", "Main/Utils/Scan.cpp",
                                      "Restaurant/Level/Hint.cpp", "TutorialHint/Other.h"}));
}

// Only file 249 holds a banned call. The three-digit names sort like their numbers, so it is the
// last entry of the short chunk 200-249 and is missed if that chunk is dropped or cut.
TEST_F(ResourcesTestTest, TwoHundredFiftyFilesAreScannedInThreeChunksEvenTheLastOne) {
  for (int i = 0; i < 250; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "game/Main/F%03d.cpp", i);
    Write(name, i == 249 ? "double d = std::stod(s);\n" : "int f();\n");
  }
  ResourcesTest::CheckTutorial((root / "game").string());
  EXPECT_EQ(Reported(), std::vector<std::string>{"Main/F249.cpp"});

  fs::remove(root / "game/Main/F249.cpp");
  // The fixture's list grows over several runs and has to be emptied by hand, while the flag is
  // cleared by the check itself.
  errors.clear();
  ResourcesTest::CheckTutorial((root / "game").string());
  EXPECT_FALSE(ResourcesTest::IsHaveErrors) << "a clean run clears the flag";
  EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTestTest, AnEmptyTreeStartsNoTaskAndPasses) {
  fs::create_directories(root / "game");
  // The flag is static and set beforehand, so finding it false proves that the check cleared it.
  ResourcesTest::IsHaveErrors = true;
  ResourcesTest::CheckTutorial((root / "game").string());
  EXPECT_FALSE(ResourcesTest::IsHaveErrors);
  // The data folder was never created: a missing folder passes like an empty one.
  ResourcesTest::CheckMissingAssets((root / "data").string());
  EXPECT_FALSE(ResourcesTest::IsHaveErrors);
}

TEST_F(ResourcesTestTest, NestedTemplatesAndAssetFieldsThatNameNoShippedFileAreReported) {
  // No image file is written, so the Panel sprite can be found only through this list.
  Write("data/Art/Sprites.txt", "Sprites/UI/Panel size=64x64\n");
  Write("data/Fonts/Sans.font.json", "{}");
  Write("data/Shop/Item.json", R"({"template": 1, "root": {"name": "Item"}})");
  // Panel, Shop/Item and Fonts/Sans resolve; Shop/Gone and NoSuchIcon do not. The bad names sit in
  // child nodes, so the scan has to go down the tree.
  Write("data/Popups/Deal.json", R"({"template": 1, "root": {"name": "Deal",
    "components": [{"type": "Image", "sprite": "Sprites/UI/Panel"}],
    "children": [
      {"name": "Good", "template": "Shop/Item"},
      {"name": "Gone", "template": "Shop/Gone"},
      {"name": "Icon", "components": [{"type": "Image", "sprite": "Sprites/UI/NoSuchIcon"},
                                      {"type": "Text", "font": "Fonts/Sans"}]}]}})");
  // Names Shop/Gone a second time, which must extend the one message for that asset instead of
  // adding another.
  Write("data/Scenes/Lobby.scene.json", R"({"scene": 1, "roots": [
    {"name": "Title", "components": [{"type": "Text", "font": "Fonts/Serif"}]},
    {"name": "Shop", "template": "Shop/Gone"}]})");
  // Has neither a template nor a scene marker, so its unlisted sprite must not be reported.
  Write("data/Config/NotATemplate.json", R"({"sprite": "Sprites/Unlisted"})");

  ResourcesTest::CheckMissingAssets((root / "data").string());
  EXPECT_TRUE(ResourcesTest::IsHaveErrors);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Missing font \"Fonts/Serif\" named in Scenes/Lobby.scene.json",
                        "Missing sprite \"Sprites/UI/NoSuchIcon\" named in Popups/Deal.json",
                        "Missing template \"Shop/Gone\" named in Popups/Deal.json, Scenes/Lobby.scene.json",
                    }));
}

TEST_F(ResourcesTestTest, CheckPopupsOnlyClearsTheFlagAndAssertOnlySetsIt) {
  ResourcesTest::IsHaveErrors = true;
  ResourcesTest::CheckPopups();
  EXPECT_FALSE(ResourcesTest::IsHaveErrors);
  ResourcesTest::Assert(true, "fine");
  EXPECT_FALSE(ResourcesTest::IsHaveErrors);
  ResourcesTest::Assert(false, "broken");
  // A check that holds must not clear a failure noted before it.
  ResourcesTest::Assert(true, "fine again");
  EXPECT_TRUE(ResourcesTest::IsHaveErrors);
  EXPECT_TRUE(errors.empty()) << "the text is not used";
}

}  // namespace
