// Font and material descriptors: a broken field fails that one asset with an
// error naming the file and the field; the rest of the folder still loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Core/LogLines.h"
#include "engine/Core/Paths.h"
#include "engine/Core/TempFolder.h"
#include "engine/Render/Material.h"
#include "engine/Resources/FontAsset.h"
#include "engine/Resources/Resources.h"

namespace {

// Gives each test a data folder of its own with places for fonts and materials, and collects the
// errors logged meanwhile. Paths, the resource cache and console printing are shared by the whole
// program, so TearDown puts them back.
class DescriptorFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(_dir / "Fonts/Files");
    std::filesystem::create_directories(_dir / "Materials");
    // The good font loads with this text as its file, so these tests need the file to exist, not
    // to be a real font.
    std::ofstream(_dir / "Fonts/Files/Plain.ttf") << "font";
    engine::Paths::SetDataFolder(_dir.Path());
    engine::Resources::ClearCache();
    // Printing is off only to keep expected errors out of the test output; the lines still reach
    // `_errors`.
    engine::Console::SetPrintEnabled(false);
  }
  void TearDown() override {
    engine::Console::SetPrintEnabled(true);
    engine::Resources::ClearCache();
    engine::Paths::Reset();
  }
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // next load. The subfolder must exist already.
  void Write(const std::string& relative, const std::string& text) { std::ofstream(_dir / relative) << text; }
  // Writes the broken descriptor at `path` + `extension`; its load must fail
  // with the message, logged once, and the folder still load its good one.
  template <class T>
  std::vector<std::shared_ptr<T>> FailsAlone(const std::string& path, const char* extension, const char* json,
                                             const char* message) {
    // Each case rewrites the same path, so a result remembered from the case before must not
    // answer this load.
    engine::Resources::ClearCache();
    errors.clear();
    Write(path + extension, json);
    EXPECT_EQ(engine::Resources::Load<T>(path), nullptr) << json;
    EXPECT_EQ(engine::Resources::LastError(), message) << json;
    EXPECT_EQ(errors.size(), 1u) << json;
    // EXPECT_EQ does not stop the test, so an empty list has to be caught before errors[0] is
    // read.
    if (!errors.empty()) {
      EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
    }
    // The folder is the part before the first slash, "Fonts" for "Fonts/Broken". The error count
    // was checked above, so anything this second pass over the broken file logs does not matter.
    return engine::Resources::LoadAll<T>(path.substr(0, path.find('/')));
  }

  coretest::TempFolder _dir;
  coretest::LogLines _errors{engine::LogType::Error};
  // A short name for the lines held by `_errors`; it must be declared after it, as members are
  // initialised in that order.
  std::vector<std::string>& errors = _errors.lines;
};

struct BrokenDescriptor {
  const char* json;
  const char* message;
};

// Each case breaks one field, some of them inside the "outline" and "shadow" objects, where the
// message gives a dotted path such as "outline.width".
TEST_F(DescriptorFolder, AFontWithABadFieldFailsAloneNamingFileAndField) {
  const BrokenDescriptor cases[] = {
      {R"({"file": "Plain.ttf", "size": "36"})",
       "Fonts/Broken.font.json: field \"size\" must be a number above 0"},
      {R"({"file": "Plain.ttf", "size": -2})",
       "Fonts/Broken.font.json: field \"size\" must be a number above 0"},
      {R"({"file": 7})", "Fonts/Broken.font.json: field \"file\" must be a font file name"},
      {R"({"file": "Plain.ttf", "bold": true})",
       "Fonts/Broken.font.json: field \"bold\" must be a font file name"},
      {R"({"file": "Plain.ttf", "style": 1})", "Fonts/Broken.font.json: field \"style\" must be a text"},
      {R"({"file": "Plain.ttf", "face": "pink"})", "Fonts/Broken.font.json: field \"face\" must be a colour"},
      {R"({"file": "Plain.ttf", "outline": {"width": "2"}})",
       "Fonts/Broken.font.json: field \"outline.width\" must be a number of 0 or more"},
      {R"({"file": "Plain.ttf", "outline": 3})",
       "Fonts/Broken.font.json: field \"outline\" must be an object"},
      {R"({"file": "Plain.ttf", "shadow": {"offset": ["2", -2]}})",
       "Fonts/Broken.font.json: field \"shadow.offset\" must be a list of two numbers"},
      {R"({"file": "Plain.ttf", "shadow": {"color": 5}})",
       "Fonts/Broken.font.json: field \"shadow.color\" must be a colour"},
  };
  Write("Fonts/Good.font.json", R"({"file": "Plain.ttf", "size": 40, "shadow": {"offset": [2, -2]}})");
  for (const BrokenDescriptor& c : cases) {
    auto fonts = FailsAlone<engine::FontAsset>("Fonts/Broken", ".font.json", c.json, c.message);
    ASSERT_EQ(fonts.size(), 1u) << c.json;
    EXPECT_EQ(fonts[0]->Name(), "Good");
    EXPECT_FLOAT_EQ(fonts[0]->Size(), 40.0f);
  }
}

// A list may hold up to four numbers: [0.5, "x"] fails for what it holds, [1, 2, 3, 4, 5] for its
// length, and each has its own message.
TEST_F(DescriptorFolder, AMaterialWithABadFieldFailsAloneNamingFileAndField) {
  const BrokenDescriptor cases[] = {
      {R"({"shader": 3})", "Materials/Broken.mat.json: field \"shader\" must be a shader name"},
      {R"({"shader": "Grayscale", "properties": [1]})",
       "Materials/Broken.mat.json: field \"properties\" must be an object"},
      {R"({"shader": "Grayscale", "properties": {"_Amount": "half"}})",
       "Materials/Broken.mat.json: field \"properties._Amount\" must be a number, a colour or a list of up "
       "to "
       "four numbers"},
      {R"({"shader": "TutorialMask", "properties": {"_Position": [0.5, "x"]}})",
       "Materials/Broken.mat.json: field \"properties._Position\" must hold numbers only"},
      {R"({"shader": "TutorialMask", "properties": {"_Position": [1, 2, 3, 4, 5]}})",
       "Materials/Broken.mat.json: field \"properties._Position\" must be a number, a colour or a list of up "
       "to "
       "four numbers"},
  };
  Write("Materials/Good.mat.json",
        R"({"shader": "Grayscale", "properties": {"_Amount": 0.5, "_Color": "#FF000080"}})");
  for (const BrokenDescriptor& c : cases) {
    auto materials = FailsAlone<engine::Material>("Materials/Broken", ".mat.json", c.json, c.message);
    ASSERT_EQ(materials.size(), 1u) << c.json;
    EXPECT_FLOAT_EQ(materials[0]->GetFloat("_Amount"), 0.5f);
    // The main colour comes from "_Color"; its last two hex digits, 80, are 128 of 255.
    EXPECT_FLOAT_EQ(materials[0]->MainColor().a, 128.0f / 255.0f);
  }
}

TEST_F(DescriptorFolder, EveryShippedFontAndMaterialLoads) {
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  engine::Resources::ClearCache();
  EXPECT_FALSE(engine::Resources::LoadAll<engine::FontAsset>("Fonts").empty());
  EXPECT_FALSE(engine::Resources::LoadAll<engine::Material>("Materials").empty());
  // The message is built only if the check fails, so errors.front() is not called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
