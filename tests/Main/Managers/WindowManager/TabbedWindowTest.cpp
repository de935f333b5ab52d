/*
 * Drives a popup with three tabs by opening it, pressing its buttons and closing it, and reads
 * what happened from a text journal. TabsMediator makes a PageMediator when a tab is first needed,
 * and both write into the same string: "make", "show", "hide" and "release", each followed by the
 * tab's name. Pages() returns that string and empties it, so an expectation covers only the steps
 * since the previous call. Some tests call it just to discard the entries of opening the popup.
 */
#include "Main/UI/Windows/BaseWindowMediatorWithTabs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Main/UI/TextOverride.h"
#include "Main/UI/Windows/Samples/SampleTabPageView.h"
#include "Main/UI/Windows/Samples/SampleTabsPopupView.h"
#include "Main/UI/Windows/TabItemView.h"
#include "engine/Render/Material.h"
#include "engine/Resources/FontAsset.h"
#include "engine/Resources/Resources.h"

namespace tabstest {

// The numbers double as positions in the view's list of tabs, which Button() relies on.
enum class SampleTab { First = 0, Second = 1, Third = 2 };

}  // namespace tabstest

// These names are what EnumName writes into the journal and what a page shows as its caption.
PD_ENUM_NAMES(tabstest::SampleTab, "Tests.SampleTab", {"First", tabstest::SampleTab::First},
              {"Second", tabstest::SampleTab::Second}, {"Third", tabstest::SampleTab::Third})

namespace {

using game::WindowPopUp;
using tabstest::SampleTab;

// A page that writes what happens to it into the journal.
class PageMediator : public game::Mediator<game::SampleTabPageView> {
 public:
  // The journal belongs to TabsMediator and is only pointed to, so it must outlive the page.
  PageMediator(SampleTab tab, std::string* journal) : _name(engine::EnumName(tab)), _journal(journal) {}
  void Unmediate() override {
    // Written before the base class does its part. The expected "hide" before "release" therefore
    // means that the page was hidden before Unmediate was called.
    Note("release");
    Mediator::Unmediate();
  }

 protected:
  void Show() override {
    Note("show");
    View()->SetCaption(_name);
  }
  void Hide() override { Note("hide"); }

 private:
  // Entries are separated by one space and the first has none in front, giving "make:First
  // show:First".
  void Note(const std::string& what) { *_journal += (_journal->empty() ? "" : " ") + what + ":" + _name; }
  std::string _name;
  std::string* _journal;
};

// The tab mediator under test, with switches a test sets before opening the popup: the tab to
// start on, whether the third tab is refused, and whether the second has a page.
class TabsMediator : public game::BaseWindowMediatorWithTabs<game::SampleTabsPopupView, SampleTab> {
 public:
  game::PrefabManager* prefabs = nullptr;
  std::string journal;
  SampleTab startTab = SampleTab::First;
  bool refuseThird = false;
  bool secondHasNoPage = false;

 protected:
  void Show() override {
    // The base class shows the lowest tab by itself, so another start tab is reached by a second
    // switch and the lowest page is made and hidden on the way.
    BaseWindowMediatorWithTabs::Show();
    if (startTab != SampleTab::First) SwitchToTab(startTab);
  }
  bool IsAccessSwitchToTab(SampleTab tab) override { return !(refuseThird && tab == SampleTab::Third); }
  std::shared_ptr<game::Mediator<>> CreateMediator(SampleTab tab) override {
    // Returns before the journal is written, so a tab without a page leaves no "make" entry.
    if (secondHasNoPage && tab == SampleTab::Second) return nullptr;
    // Noted before the page is bound, so that "make" stands ahead of anything the page writes
    // about itself.
    journal += std::string(journal.empty() ? "" : " ") + "make:" + engine::EnumName(tab);
    auto page = std::make_shared<PageMediator>(tab, &journal);
    page->Mediate(prefabs->Get("Popups/SampleTabsPage", true, game::PrefabPriority::Normal),
                  View()->Content());
    return page;
  }
};

class TabbedWindowSuite : public windowtest::WindowScene {
 protected:
  void SetUp() override {
    WindowScene::SetUp();
    tabs = Register<TabsMediator>(WindowPopUp::SettingsPopUp);
    // CreateMediator takes its page prefab from here during Open, so this has to be set before a
    // test opens the popup.
    tabs->prefabs = prefabs.get();
  }
  game::TabItemView* Button(SampleTab tab) const { return tabs->View()->Tabs().at(static_cast<size_t>(tab)); }
  // Which buttons look selected, by their marker object ("100": the first).
  std::string Selected() const {
    std::string out;
    for (game::TabItemView* button : tabs->View()->Tabs()) {
      const bool marked = button->GetTransform()->Find("Selected")->GetGameObject()->ActiveSelf();
      // The marker object and the button's own flag must agree, and this is checked whenever the
      // selection is read.
      EXPECT_EQ(marked, button->IsSelected());
      out += marked ? "1" : "0";
    }
    return out;
  }
  // Goes through the button's press, so the binding between button and mediator is tested along
  // with the switch.
  void Click(SampleTab tab) { Button(tab)->Button()->Press(); }
  std::string Pages() {
    std::string out = tabs->journal;
    tabs->journal.clear();
    return out;
  }
  game::SampleTabPageView* Page(SampleTab tab) const {
    // The cast turns a missing page into null, so the caller gets null and no invalid view.
    auto* page = dynamic_cast<PageMediator*>(tabs->PageOf(tab));
    return page != nullptr ? page->View() : nullptr;
  }

  std::shared_ptr<TabsMediator> tabs;
};

TEST_F(TabbedWindowSuite, TheLowestTabsPageIsMadeAtShowAndItsButtonSelected) {
  windows->Open(WindowPopUp::SettingsPopUp);
  EXPECT_EQ(Pages(), "make:First show:First");
  EXPECT_EQ(Selected(), "100");
  EXPECT_EQ(tabs->CurrentTab(), SampleTab::First);
  ASSERT_NE(Page(SampleTab::First), nullptr);
  EXPECT_EQ(Page(SampleTab::First)->GetTransform()->Parent(), tabs->View()->Content());
  EXPECT_EQ(Page(SampleTab::First)->Caption()->GetText(), "First");
  // The button carries its tab as the enumeration's generic value, not as a SampleTab, so the
  // expected value is converted.
  EXPECT_EQ(Button(SampleTab::Second)->Tab, engine::EnumValue(SampleTab::Second));
  const game::TabItemView* first = Button(SampleTab::First);
  EXPECT_EQ(first->Text()->GetColor(), engine::Color::White());
  EXPECT_NE(Button(SampleTab::Third)->Text()->GetColor(), engine::Color::White());
}

TEST_F(TabbedWindowSuite, EachTabMakesItsPageOnceAndARepeatedClickHidesAndShowsIt) {
  windows->Open(WindowPopUp::SettingsPopUp);
  Pages();
  Click(SampleTab::First);
  // A click on the current tab isn't ignored: its page is hidden and shown again, but not made
  // again.
  EXPECT_EQ(Pages(), "hide:First show:First");
  EXPECT_EQ(Selected(), "100");
  Click(SampleTab::Second);
  EXPECT_EQ(Pages(), "hide:First make:Second show:Second");
  EXPECT_EQ(Selected(), "010");
  EXPECT_FALSE(Page(SampleTab::First)->GetGameObject()->ActiveSelf());
  Click(SampleTab::First);
  EXPECT_EQ(Pages(), "hide:Second show:First") << "a page is kept while the popup is open";
  EXPECT_EQ(tabs->CurrentTab(), SampleTab::First);
}

TEST_F(TabbedWindowSuite, ARefusedTabChangesNothingAndATabWithoutAPageStillBecomesCurrent) {
  tabs->refuseThird = true;
  tabs->secondHasNoPage = true;
  windows->Open(WindowPopUp::SettingsPopUp);
  Pages();
  Click(SampleTab::Third);
  // The refusal is decided before anything is hidden, so the old page, the selection and the
  // current tab all stay.
  EXPECT_EQ(Pages(), "");
  EXPECT_EQ(Selected(), "100");
  EXPECT_EQ(tabs->CurrentTab(), SampleTab::First);
  EXPECT_TRUE(Page(SampleTab::First)->GetGameObject()->ActiveSelf());

  Click(SampleTab::Second);
  // The old page is hidden and the selection moves, although no page takes its place.
  EXPECT_EQ(Pages(), "hide:First");
  EXPECT_EQ(Selected(), "010");
  EXPECT_EQ(tabs->CurrentTab(), SampleTab::Second);
  EXPECT_EQ(tabs->PageOf(SampleTab::Second), nullptr);
}

TEST_F(TabbedWindowSuite, AStartTabOtherThanTheLowestMakesAndHidesTheLowestFirst) {
  tabs->startTab = SampleTab::Third;
  windows->Open(WindowPopUp::SettingsPopUp);
  // Shows the cost of a different start tab: the first page is built and shown before it gives way
  // to the third.
  EXPECT_EQ(Pages(), "make:First show:First hide:First make:Third show:Third");
  EXPECT_EQ(Selected(), "001");
}

TEST_F(TabbedWindowSuite, HideReleasesEveryPageAndTheCurrentTabSurvivesTheClose) {
  windows->Open(WindowPopUp::SettingsPopUp);
  Click(SampleTab::Third);
  Frame(30);
  Pages();
  // Fetched while the popup is open, so the button can still be examined after the close.
  game::TabItemView* third = Button(SampleTab::Third);
  windows->Close(WindowPopUp::SettingsPopUp);
  // Pages are released in the order of their tabs, and each gets a "hide" first, even First, which
  // the click on Third had already hidden.
  EXPECT_EQ(Pages(), "hide:First release:First hide:Third release:Third");
  EXPECT_EQ(tabs->PageOf(SampleTab::First), nullptr);
  EXPECT_EQ(third->TAB_CLICKED.Count(), 0) << "the buttons are unbound";
  Frame(30);
  EXPECT_EQ(tabs->CurrentTab(), SampleTab::Third);
  windows->Open(WindowPopUp::SettingsPopUp);
  EXPECT_EQ(Pages(), "make:First show:First") << "pages are made again";
  // CurrentTab still said Third after the close, but opening again starts from the lowest tab.
  EXPECT_EQ(Selected(), "100");

  // Only First was made since the popup was reopened, so it is the only page to release.
  tabs->DisposeAllMediators();
  EXPECT_EQ(Pages(), "hide:First release:First");
  EXPECT_EQ(Button(SampleTab::First)->TAB_CLICKED.Count(), 1)
      << "releasing the pages alone keeps the buttons";
}

TEST_F(TabbedWindowSuite, TheCaptionTakesTheNotoMaterialsOnlyWhenTheMainFontIsNotTheDefault) {
  windows->Open(WindowPopUp::SettingsPopUp);
  game::TabItemView* first = Button(SampleTab::First);
  // Fills the four combinations of selected or not and main or Noto with different paths, so the
  // path alone tells which field was used.
  SetField(*first, "_selectedTextMaterial", "Fonts/Latinotype/Outline");
  SetField(*first, "_selectedTextNotoMaterial", "Fonts/NotoSans/Shadow");
  SetField(*first, "_deselectedTextMaterial", "Fonts/Latinotype/Plain");
  SetField(*first, "_deselectedTextNotoMaterial", "Fonts/NotoSans/Plain");
  // Gives the path of the caption's present material, or "-" when it has none.
  auto material = [&] {
    auto shared = first->Text()->FontSharedMaterial();
    return shared ? shared->ResourcePath() : std::string("-");
  };
  first->SetSelected(true);
  EXPECT_EQ(material(), "Fonts/Latinotype/Outline");
  first->SetSelected(false);
  EXPECT_EQ(material(), "Fonts/Latinotype/Plain");
  localization->MainFont = engine::Resources::Load<engine::FontAsset>("Fonts/NotoSans");
  ASSERT_NE(localization->MainFont, engine::FontAsset::Default());
  // The font is looked at when the selection is applied, so SetSelected has to be called again for
  // the new font to count.
  first->SetSelected(true);
  EXPECT_EQ(material(), "Fonts/NotoSans/Shadow");
  // Puts the default font back before the fixture is taken down.
  localization->MainFont = engine::FontAsset::Default();
}

}  // namespace
