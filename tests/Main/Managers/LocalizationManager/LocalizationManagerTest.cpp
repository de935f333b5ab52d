/*
 * Checks how the localization service chooses a language, looks words up, pairs font materials and
 * loads fonts, and how text components follow it. Each test writes to a temporary profile folder
 * through a real data manager, so a second service made by Restart reads what the first one saved.
 * The session count decides whether the device language is considered, so tests set it before
 * Initialize. Font loading is polled over frames after Initialize. The right-to-left flag is
 * static and shared by the whole process, so TearDown clears it.
 */
#include "Main/Managers/LocalizationManager/LocalizationManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/Application/ApplicationEvents.h"
#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/UI/TextOverride.h"
#include "engine/Device/Device.h"
#include "engine/Scene/RectTransform.h"

namespace {

using game::DictionaryInfo;
using game::LocalizationLanguageInfo;
using game::LocalizationManager;

// Lets a test state how many sessions the player has had: zero stands for the first start, and
// anything above it for a later one.
class SessionsDouble : public game::ISessionCountProvider {
 public:
  int SessionsCount() const override { return count; }
  int count = 0;
};

class PresentLocalization : public presenttest::PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    // The process id keeps test processes that run at the same time out of each other's profile.
    _folder = std::filesystem::temp_directory_path() / ("pd_present_loc_" + std::to_string(::getpid()));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    // The folder must be set before the data manager is initialised below, so that its profile is
    // read from and written to the temporary folder.
    engine::Paths::SetPersistentFolder(_folder.string());
    timer = std::make_shared<game::Timer>();
    data = std::make_shared<game::DataManager>();
    states = std::make_shared<game::GameStateManager>();
    sessions = std::make_shared<SessionsDouble>();
    localization = std::make_shared<LocalizationManager>();
    context->Install(timer, std::make_shared<game::ApplicationEvents>(), data, states, localization);
    context->InstallByType<game::ISessionCountProvider>(sessions);
    Apply();
    data->Initialize();
  }
  void TearDown() override {
    PresentationFixture::TearDown();
    // This static outlives the service. Left true by the Hebrew test, it would affect the text of
    // later tests in the same process.
    LocalizationManager::IsRightToLeft = false;
    engine::Device::Reset();
    engine::Paths::Reset();
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    std::error_code error;
    // The error_code overload does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::filesystem::remove_all(_folder, error);
  }
  // A service made anew (a later start) on the same profile.
  std::shared_ptr<LocalizationManager> Restart() {
    auto fresh = std::make_shared<LocalizationManager>();
    context->Install(fresh);
    // The new service is injected directly instead of through ApplyInstall. It gets the same data
    // manager as the first one, and with it the saved language.
    context->Get<game::Injector>()->Inject(fresh.get());
    return fresh;
  }
  static LocalizationLanguageInfo Language(std::string name, std::vector<DictionaryInfo> words) {
    return LocalizationLanguageInfo{std::move(name), std::move(words)};
  }
  // Checks before the first frame and once more after the last, so up to frames + 1 times, and
  // stops at the first success.
  bool Poll(LocalizationManager& service, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (service.TryToProcessFontBundles()) return true;
      Frame();
    }
    return service.TryToProcessFontBundles();
  }

  std::shared_ptr<game::Timer> timer;
  std::shared_ptr<game::DataManager> data;
  std::shared_ptr<game::GameStateManager> states;
  std::shared_ptr<SessionsDouble> sessions;
  std::shared_ptr<LocalizationManager> localization;

 private:
  std::filesystem::path _folder;
};

TEST_F(PresentLocalization, FirstStartOnAGermanDevicePicksGermanAndLaterTheSavedChoiceWins) {
  game::GameConfig config;
  // All parts are loaded from the offline data because the languages and their words come from
  // this configuration.
  for (game::RemoteConfig part : game::ConfigRanges::Parts()) ASSERT_TRUE(config.LoadOffline(part));
  engine::Device::SetLanguage("german");
  sessions->count = 0;
  localization->Initialize(&config);
  // German is the second language in the configuration, index 1, and the choice is saved at once,
  // as the check on the stored number shows.
  EXPECT_EQ(localization->CurrentLanguage(), 1);
  EXPECT_EQ(localization->Get("language_English"), "Englisch");
  EXPECT_EQ(data->LoadInt(game::DataType::Localization), 1);
  EXPECT_TRUE(localization->IsLanguageSelect(localization->GetInfo(1)));

  engine::Device::SetLanguage("English");
  // With three sessions behind it and an English device, the new service still takes the saved 1:
  // the device language matters only at the first start.
  sessions->count = 3;
  auto later = Restart();
  later->Initialize(&config);
  EXPECT_EQ(later->CurrentLanguage(), 1);
  EXPECT_EQ(later->Get("LANGUAGE_english"), "Englisch");
}

TEST_F(PresentLocalization, LookUpsIgnoreCaseMissingKeysShowAsTheKey) {
  sessions->count = 1;
  // The doubled backslash puts a backslash and the letter n into the word, as a data file would.
  // Get turns these two characters into a real line break.
  localization->Initialize({Language("English", {{"Play_Button", "Play"},
                                                 {"two_lines", "First\\nSecond"},
                                                 {"no_words", ""},
                                                 {"isRightToLeft", "false"}})});
  EXPECT_EQ(localization->Get("pLAY_bUTTON"), "Play");
  EXPECT_EQ(localization->Get("two_lines"), "First\nSecond");
  // A key with empty words comes back in its stored lower-case form, "no_words", while a key that
  // is not there at all comes back exactly as it was asked for, "Missing_Key". Both are logged.
  EXPECT_EQ(localization->Get("No_Words"), "no_words");
  EXPECT_TRUE(Logged("Key not found 'no_words' in English Dictionary"));
  EXPECT_EQ(localization->Get("Missing_Key"), "Missing_Key");
  EXPECT_TRUE(Logged("Key not found 'Missing_Key' in English Dictionary"));
  // The reverse look-up goes from the words to the stored key, which is lower case whatever the
  // source list had.
  EXPECT_EQ(localization->GetKey("Play"), std::optional<std::string>("play_button"));
  EXPECT_EQ(localization->GetKey("Nothing"), std::nullopt);
  EXPECT_FALSE(LocalizationManager::IsRightToLeft);
}

TEST_F(PresentLocalization, SavedNumberOutsideTheLanguagesFallsBackToTheFirst) {
  // With one language the valid range is just 0, so the saved 7 is out of range and index 0 is
  // taken.
  data->SaveInt(game::DataType::Localization, 7);
  sessions->count = 2;
  localization->Initialize({Language("English", {{"a", "A"}})});
  EXPECT_EQ(localization->CurrentLanguage(), 0);
  EXPECT_EQ(localization->Get("a"), "A");
}

TEST_F(PresentLocalization, MaterialListsLeadWithTheirFirstTwoInTheirOrder) {
  sessions->count = 1;
  localization->Initialize({Language("English", {{"isRightToLeft", "false"}})});
  auto main = engine::Resources::LoadAll<engine::Material>("Fonts/Latinotype");
  auto secondary = engine::Resources::LoadAll<engine::Material>("Fonts/NotoSans");
  ASSERT_GE(main.size(), 3u);
  ASSERT_EQ(localization->MainMaterials.size(), main.size());
  EXPECT_EQ(localization->MainMaterials[0], main[0]);
  EXPECT_EQ(localization->MainMaterials[1], main[1]);
  // The first two secondary materials are swapped against their load order, while the main ones
  // keep theirs. From index 2 on, both lists hold materials of the same name at the same index,
  // and code that maps one list to the other by index depends on that.
  EXPECT_EQ(localization->SecondaryMaterials[0], secondary[1]);
  EXPECT_EQ(localization->SecondaryMaterials[1], secondary[0]);
  for (size_t i = 2; i < main.size(); ++i)
    EXPECT_EQ(localization->MainMaterials[i]->Name(), localization->SecondaryMaterials[i]->Name());
  EXPECT_EQ(localization->MainFont, engine::FontAsset::Default());
  EXPECT_EQ(LocalizationManager::Instance, localization.get());
}

struct FontCase {
  std::string label;
  std::vector<DictionaryInfo> words;
  std::string expectedFont;  // "" = the default font
};

// Each case gets a fresh service, so a font found by one case cannot hide a failure in the next.
// Whatever the bundle row holds, the polling must end and leave a usable font.
TEST_F(PresentLocalization, FontBundlesAlwaysFinishAndFallBackToTheDefaultFont) {
  const std::vector<FontCase> cases = {
      {"no bundle key", {}, ""},
      {"row with only its key", {{"bundle", ""}}, ""},
      {"empty names", {{"bundle", " , "}}, ""},
      {"missing font", {{"bundle", "NoSuchFont"}}, ""},
      {"unsafe name", {{"bundle", "../../etc/passwd"}}, ""},
      {"two fonts use the first", {{"bundle", "NotoSans,LatinotypeSans"}}, "NotoSans"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto service = Restart();
    sessions->count = 1;
    // Without Initialize there is nothing to finish, so the answer is false rather than an early
    // success.
    EXPECT_FALSE(service->TryToProcessFontBundles());  // before Initialize
    service->Initialize({Language("English", c.words)});
    // Success is required within ten frames even for names that cannot be loaded, since a caller
    // waiting on this poll would otherwise wait for ever.
    EXPECT_TRUE(Poll(*service, 10));
    EXPECT_TRUE(service->IsInitialized());
    ASSERT_NE(service->MainFont, nullptr);
    if (c.expectedFont.empty()) {
      EXPECT_EQ(service->MainFont, engine::FontAsset::Default());
    } else {
      EXPECT_EQ(service->MainFont->Name(), c.expectedFont);
    }
    service->Dispose();
  }
  EXPECT_FALSE(Logged("Fonts/bundle"));  // a key's own text is never taken as a font
}

TEST_F(PresentLocalization, RightToLeftReversesOneLatinWordOnlyWithTheLatinotypeFont) {
  sessions->count = 1;
  // The flag is accepted with a capital letter here, "True", while other tests give it in lower
  // case.
  localization->Initialize({Language("Hebrew", {{"isRightToLeft", "True"}})});
  ASSERT_TRUE(LocalizationManager::IsRightToLeft);
  auto* object = engine::GameObject::CreateWithRect("Label");
  auto* text = object->AddComponent<game::TextOverride>();
  text->SetFont(engine::FontAsset::Default());  // "LatinotypeSans"
  text->SetText("Level");
  // The single word is reversed letter by letter, "Level" to "leveL". "Level 5" has a space and a
  // digit and stays as it was.
  EXPECT_EQ(text->GetText(), "leveL");
  text->SetText("Level 5");
  EXPECT_EQ(text->GetText(), "Level 5");
  // With the other font the same word is left alone, so the reversal depends on the font as well
  // as on the flag.
  text->SetFont(engine::Resources::Load<engine::FontAsset>("Fonts/NotoSans"));
  text->SetText("Level");
  EXPECT_EQ(text->GetText(), "Level");
  // IsMatch accepts letters, digits, spaces and line breaks, and the hyphen makes it fail. It is a
  // wider test than the reversal: it takes several words.
  EXPECT_TRUE(game::TextOverride::IsMatch("Level 5\nOK"));
  EXPECT_FALSE(game::TextOverride::IsMatch("Level-5"));
}

TEST_F(PresentLocalization, MaterialPastTheEndOfTheMainListTakesTheFirstMainMaterial) {
  sessions->count = 1;
  localization->Initialize({Language("English", {})});
  auto a = std::make_shared<engine::Material>("TextStyle");
  auto b = std::make_shared<engine::Material>("TextStyle");
  // The lists are replaced after Initialize to make them unequal in length: two main materials
  // against four secondary ones.
  localization->MainMaterials = {a, b};
  std::vector<std::shared_ptr<engine::Material>> secondary;
  for (int i = 0; i < 4; ++i) secondary.push_back(std::make_shared<engine::Material>("TextStyle"));
  localization->SecondaryMaterials = secondary;
  auto* text = engine::GameObject::CreateWithRect("Label")->AddComponent<game::TextOverride>();
  // Index 3 of the secondary list has no partner in a main list of two, so the text takes main
  // material 0 instead of reading past the end. The font becomes the main one as well.
  text->SetFontMaterial(secondary[3]);
  EXPECT_EQ(text->FontSharedMaterial(), a);
  EXPECT_EQ(text->Font(), engine::FontAsset::Default());
  auto stranger = std::make_shared<engine::Material>("TextStyle");
  stranger->SetName("Unlisted");
  text->SetFontMaterial(stranger);
  EXPECT_EQ(text->FontSharedMaterial(), a);  // a material in neither list changes nothing
}

}  // namespace
