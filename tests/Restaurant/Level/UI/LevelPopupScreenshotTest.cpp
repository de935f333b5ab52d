// Headless pictures of the level's popups and HUDs in English and German:
// each row opens a window by its name with its arguments over a running
// sample level (3-2, with a secondary goal), steps the clock and saves
// shots/<name>.<language>.png in the test build folder. Later popups add
// their rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Files.h"
#include "Main/Support/PlaceholderSprites.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

struct ShotRow {
  std::string name;    // the shot's file name
  std::string window;  // a WindowPopUp name; empty: the level screen itself
  Arguments args;
  double seconds;      // from the open to the picture
  int level = 7;       // the level's index
  int dishes = 0;      // dishes served in a row before the picture
  // Pairs of objects (paths below the open popup, or anywhere) whose boxes
  // keep at least `gap` units apart; the second may be "inside:<path>", the
  // box the first stays within by three gaps (clear of a panel's rounded rim),
  // "centred:<path>", the box the first centres on across (a first path
  // ending in "/*": the shown children of that object together), or "fits":
  // the first is a text whose one line fits its box.
  std::vector<std::pair<std::string, std::string>> apart = {};
  float gap = 0;
  // The object whose shown sprites must all be drawn (none a placeholder);
  // empty: no such check.
  std::string drawn = "";
};

void PrintTo(const ShotRow& row, std::ostream* out) { *out << row.name; }

class LevelPopupScreenshotTest : public LevelPopupHarness, public ::testing::WithParamInterface<ShotRow> {
 protected:
  void SetUp() override {
    LevelPopupHarness::SetUp();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  void TearDown() override {
    LevelPopupHarness::TearDown();
    renderer.reset();
  }
  std::unique_ptr<engine::RenderSystem> renderer;
};

// The object's box on the screen: left, bottom, right, top; with "/*", the
// box around its active children.
std::array<float, 4> Box(const std::string& path) {
  if (path.size() > 2 && path.ends_with("/*")) {
    const std::string parent = path.substr(0, path.size() - 2);
    engine::GameObject* object = engine::GameObject::Find(parent);
    if (object == nullptr) {
      ADD_FAILURE() << "no object " << parent;
      return {0, 0, 0, 0};
    }
    std::array<float, 4> all = {1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i < object->GetTransform()->ChildCount(); ++i) {
      engine::GameObject* child = object->GetTransform()->GetChild(i)->GetGameObject();
      if (!child->ActiveSelf()) continue;
      const auto box = Box(parent + "/" + child->Name());
      all = {std::min(all[0], box[0]), std::min(all[1], box[1]), std::max(all[2], box[2]), std::max(all[3], box[3])};
    }
    return all;
  }
  engine::GameObject* object = engine::GameObject::Find(path);
  if (object == nullptr || object->GetRectTransform() == nullptr) {
    ADD_FAILURE() << "no object " << path;
    return {0, 0, 0, 0};
  }
  engine::Vector3 corners[4];
  object->GetRectTransform()->GetWorldCorners(corners);
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The layout rules of the row: the boxes it names keep apart (or within), and
// nothing the open popup shows is a placeholder sprite.
void CheckLayout(const ShotRow& row, const std::string& language) {
  if (!row.drawn.empty()) {
    engine::GameObject* shown = engine::GameObject::Find(row.drawn);
    ASSERT_NE(shown, nullptr) << row.drawn;
    EXPECT_EQ(pdtest::PlaceholdersShown(*shown), std::vector<std::string>{}) << row.name << " (" << language << ")";
  }
  if (row.apart.empty()) return;
  // The gap is in the screen's own units: the world size of one unit of the first box's canvas.
  std::string measure = row.apart.front().first;
  if (measure.ends_with("/*")) measure.resize(measure.size() - 2);
  engine::GameObject* panel = engine::GameObject::Find(measure);
  ASSERT_NE(panel, nullptr) << measure;
  const auto box = Box(measure);
  const float unit = (box[2] - box[0]) / panel->GetRectTransform()->GetRect().width;
  ShotRow scaled = row;
  scaled.gap = row.gap * unit;
  for (const auto& [first, second] : row.apart) {
    const auto a = Box(first);
    if (second == "fits") {
      auto* text = engine::GameObject::Find(first)->GetComponent<engine::Text>();
      ASSERT_NE(text, nullptr) << first;
      EXPECT_LE(text->PreferredWidth(), text->GetRectTransform()->GetRect().width + 0.5f)
          << row.name << " (" << language << "): " << first << " wraps";
      continue;
    }
    if (second.rfind("centred:", 0) == 0) {
      const auto b = Box(second.substr(8));
      EXPECT_NEAR((a[0] + a[2]) / 2, (b[0] + b[2]) / 2, unit) << row.name << " (" << language << "): " << first
                                                            << " is off the centre of " << second;
      continue;
    }
    if (second.rfind("inside:", 0) == 0) {
      const auto b = Box(second.substr(7));
      const float rim = 3 * scaled.gap;
      EXPECT_TRUE(a[0] >= b[0] + rim && a[1] >= b[1] + rim && a[2] <= b[2] - rim && a[3] <= b[3] - rim)
          << row.name << " (" << language << "): " << first << " leaves " << second;
      continue;
    }
    const auto b = Box(second);
    const bool clear = a[2] + scaled.gap <= b[0] || b[2] + scaled.gap <= a[0] || a[3] + scaled.gap <= b[1] ||
                       b[3] + scaled.gap <= a[1];
    EXPECT_TRUE(clear) << row.name << " (" << language << "): " << first << " [" << a[0] << ", " << a[1] << ", "
                       << a[2] << ", " << a[3] << "] comes within " << scaled.gap << " of " << second << " [" << b[0]
                       << ", " << b[1] << ", " << b[2] << ", " << b[3] << "]";
  }
}

TEST_P(LevelPopupScreenshotTest, ShowsInEnglishAndGerman) {
  const ShotRow& row = GetParam();
  auto* localization = context->Get<LocalizationManager>();
  const std::string folder = std::string(PD_TEST_DATA_DIR) + "/../shots";
  engine::Files::CreateDirectories(folder);
  const char* languages[] = {"en", "de"};
  for (int language = 0; language < 2; ++language) {
    localization->SetLocalization(language, false);
    ASSERT_NE(Play(LevelAt(row.level)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    if (row.window.empty()) {
      Seconds(row.seconds);
      for (int dish = 0; dish < row.dishes; ++dish) Hub()->DISH_COMPLETE.Invoke(0, 0);
      if (row.dishes > 0) Seconds(1.2);
    } else {
      Seconds(7);  // the start bar has gone and the goals are up
      const auto window = engine::EnumParse<WindowPopUp>(row.window);
      ASSERT_TRUE(window.has_value()) << row.window;
      if (*window == WindowPopUp::LevelWinPopUp) Hub()->SetPause(true);  // as the level's end opens it
      windows->Open(*window, row.args);
      Seconds(row.seconds);
      ASSERT_TRUE(windows->IsOpen(*window)) << row.window;
    }
    EXPECT_TRUE(renderer->SaveScreenshot(folder + "/" + row.name + "." + languages[language] + ".png"));
    CheckLayout(row, languages[language]);
    Leave();
    Frame(2);
  }
}

// The start bar: each goal's text clear of its icon.
const std::vector<std::pair<std::string, std::string>> kStartBarApart = {
    {"GoItem/MainGoal/Text", "GoItem/MainGoal/Icon"},
    {"GoItem/DurationGoal/Text", "GoItem/DurationGoal/Icon"},
    {"GoItem/SecondaryGoal/Text", "GoItem/SecondaryGoal/Icon"},
};

// The goal-failed popup: the title's icon inside the panel's corner and clear
// of the title, the subtitle clear of the title, the buy button's label clear
// of its gem and price, the gem bar clear of the level's combo meter.
const std::vector<std::pair<std::string, std::string>> kGoalFailedApart = {
    {"PopupAnimator/Content/TitleImage", "inside:PopupAnimator/Content"},
    {"PopupAnimator/Content/TitleImage", "PopupAnimator/Content/Title"},
    {"PopupAnimator/Content/Reason", "PopupAnimator/Content/Title"},
    {"ParentForButtons/BuyButton/Use", "ParentForButtons/BuyButton/Icon"},
    {"ParentForButtons/BuyButton/Use", "fits"},
    {"ParentForButtons/BuyButton/Price", "fits"},
    {"ParentForButtons/BuyButton/Icon", "ParentForButtons/BuyButton/Price"},
    {"PopupAnimator/Content/CurrencyBar", "CircleBack"},
    {"PopupAnimator/Content/CurrencyBar", "PopupAnimator/Content/TitleImage"},
    {"PopupAnimator/Content/CurrencyBar", "PopupAnimator/Content/Title"},
};

INSTANTIATE_TEST_SUITE_P(
    Shots, LevelPopupScreenshotTest,
    ::testing::Values(ShotRow{"LevelStartBar", "", Arguments(), 2.0, 7, 0, kStartBarApart, 8, "GoItem"}, ShotRow{"LevelHud", "", Arguments(), 8.0},
                      ShotRow{"LevelStartPopup", "LevelStartPopup", Arguments(6, 1), 2.0},
                      ShotRow{"LevelRestartPopUp", "LevelRestartPopUp", Arguments(6, 1), 2.0},
                      ShotRow{"LevelWinPopUp", "LevelWinPopUp",
                              Arguments(std::vector<std::shared_ptr<Entity>>{
                                  std::make_shared<Entity>(EntityType::Key, 2),
                                  std::make_shared<Entity>(EntityType::CoinsUSA, 120),
                                  std::make_shared<Entity>(EntityType::CoinsUSA, 40)}),
                              8.0},
                      ShotRow{"AreYouSurePopup", "AreYouSurePopup", Arguments(), 1.0},
                      ShotRow{"AdsNoInventory", "AdsNoInventory", Arguments(std::string("10_seconds_ad")), 1.0},
                      ShotRow{"ComboAndActiveBoostersHuds", "", Arguments(), 8.0, 12, 4, {}, 0, "Main/Combo"},
                      ShotRow{"LevelFailedPopup", "LevelFailedPopup", Arguments(), 1.0, 7, 0,
                              {{"Content/Buttons/*", "centred:PopupAnimator/Content"},
                               {"Content/Goals/Target", "centred:Content/Goals"}},
                              0, "PopupAnimator"},
                      ShotRow{"LevelPausePopUp", "LevelPausePopUp", Arguments(), 2.0},
                      ShotRow{"SecondChancePopup", "SecondChancePopup", Arguments(), 1.0, 7, 0, kGoalFailedApart, 6,
                              "PopupAnimator"},
                      ShotRow{"ThirtySecondsPopup", "ThirtySecondsPopup", Arguments(), 1.0},
                      ShotRow{"ThreeCustomersPopup", "ThreeCustomersPopup", Arguments(), 1.0}),
    [](const ::testing::TestParamInfo<ShotRow>& info) { return info.param.name; });

}  // namespace
}  // namespace game::test
