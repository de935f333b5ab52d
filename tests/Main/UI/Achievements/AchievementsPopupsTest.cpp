// The achievements popup, the achievement notification and the daily-tasks
// popup on the window test scene with the shipped texts: ready rows first,
// collecting a step or a task, the notification's late buttons, the refresh
// ad and the gift; with screenshots in English and German.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/AchievementsManager/AchievementsManager.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/FlyGiftsAction.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/ExtendedStorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Main/UI/Popup/Achievements/AchievementNotificationPopupMediator.h"
#include "Main/UI/Popup/Achievements/AchievementsPopupMediator.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupMediator.h"
#include "Main/UI/TextOverride.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"

namespace {

using game::AchievementsTaskType;
using game::EntityType;
using game::WindowPopUp;

// Installed by its interface type in SetUp. It gives the same coin type at any time, so no test
// has to prepare state for it.
class UsaCoins : public game::ICurrentCoinsProvider {
 public:
  EntityType GetCurrentCoinsType() const override { return EntityType::CoinsUSA; }
};

// Scripted rewarded ads: every show pays at once.
class PayingAds : public game::AdsManager {
 public:
  // The event fires inside the call, with the placement name it was given. What a watched ad
  // changes can therefore be checked right after the click, with no frames in between.
  void TryToShowRewarded(const std::string& name) override { REWARDED_ADS_WATCHED.Invoke(name); }
};

// Runs the real managers on the window scene and replaces just the ads and the coin type. Tests
// write progress straight into the managers' data, press buttons through their OnClick events and
// then look at the managers, the views and the recorded reward flights.
class AchievementsPopups : public windowtest::WindowScene {
 protected:
  // The order matters: all services are installed first, then injected, then initialized. That way
  // a service can find the others whatever its place in the injection list, and no Initialize runs
  // on a half-connected object.
  void SetUp() override {
    WindowScene::SetUp();
    UseShippedTextsAndRenderer();
    context->Get<game::DataManager>()->Initialize();
    user = std::make_shared<game::UserManager>();
    store = std::make_shared<game::ExtendedStorageManager>();
    sprites = std::make_shared<game::SpriteManager>();
    links = std::make_shared<game::UILinkManager>();
    ads = std::make_shared<PayingAds>();
    dates = std::make_shared<game::DateTimeManager>();
    events = std::make_shared<game::EventsManager>();
    achievements = std::make_shared<game::AchievementsManager>();
    daily = std::make_shared<game::DailyAchievementsManager>();
    context->Install(user, store, sprites, std::make_shared<game::ImageOverrideSpinnerManager>(), links,
                     std::make_shared<game::OfflineModeManager>(), dates, events, achievements, daily);
    // The same store is registered a second time under its base type, so code asking for
    // StorageManager and code asking for ExtendedStorageManager share one set of counts. The ads
    // double goes in under AdsManager in the same way.
    context->InstallByType<game::StorageManager>(store);
    context->InstallByType<game::AdsManager>(ads);
    context->InstallByType<game::ICurrentCoinsProvider>(std::make_shared<UsaCoins>());
    // The deleter does nothing because shippedConfig is not owned by this pointer. A plain
    // shared_ptr would try to delete an object that was not allocated for it.
    context->Install(std::shared_ptr<game::GameConfig>(&shippedConfig, [](game::GameConfig*) {}));
    auto* injector = context->Get<game::Injector>();
    for (game::IInjectable* service : std::initializer_list<game::IInjectable*>{
             user.get(), store.get(), sprites.get(), links.get(), dates.get(), events.get(), achievements.get(),
             daily.get()})
      injector->InjectObject(*service);
    // Initialization starts once the whole list is injected. The user and the store go first, the
    // achievements and daily tasks last.
    user->Initialize(&shippedConfig);
    store->Initialize(&shippedConfig);
    dates->Initialize();
    events->Initialize(&shippedConfig);
    achievements->Initialize(&shippedConfig);
    daily->Initialize(&shippedConfig);
    // The window service injected its presenters before these services were in.
    for (WindowPopUp id : {WindowPopUp::AchievementsPopUp, WindowPopUp::AchievementNotification,
                           WindowPopUp::DailyAchievementsPopup})
      injector->Inject(windows->GetMediatorByWindowType(id));
  }
  // Windows close while the managers behind them still exist, then the achievements are disposed,
  // and the base scene goes last.
  void TearDown() override {
    windows->CloseAll();
    achievements->Dispose();
    WindowScene::TearDown();
  }
  // Gives null when the window's mediator is not an M. The tests use the result without a check of
  // their own, so M has to match the id.
  template <class M>
  M* Mediator(WindowPopUp id) const {
    return dynamic_cast<M*>(windows->GetMediatorByWindowType(id));
  }
  // Writes one folder above the test data. The assertion leaves this helper and not the calling
  // test, so a failed screenshot is reported while the test's other checks still run.
  void Save(const std::string& file) {
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../" + file)) << file;
  }
  // The position in Achievements() is also the index that Data() takes. A type without an entry
  // gives -1, which is no valid index, so callers must name a type the shipped list contains.
  int Index(AchievementsTaskType type) const {
    for (size_t i = 0; i < achievements->Achievements().size(); ++i)
      if (achievements->Achievements()[i].AchievementsTaskType == type) return static_cast<int>(i);
    return -1;
  }
  // A missing text component reads as an empty string, so a comparison fails with a message
  // instead of crashing on a null pointer.
  static std::string Text(const game::TextOverride* text) { return text != nullptr ? text->GetText() : ""; }
  // The gems of every reward flight the store starts from now on.
  void RecordFlights() {
    // Listens to the store's event instead of to the balance. Actions that are not gift flights
    // drop out at the cast and entities other than gems at the id check, so a flight of 5 gems and
    // 3 boosters would add 5.
    store->ADD_IN_SESSION.Add(game::Callback<std::shared_ptr<game::ActionBase>>::Keyed(
        this, "flights", [this](std::shared_ptr<game::ActionBase> action) {
          if (auto* fly = dynamic_cast<game::FlyGiftsAction*>(action.get()))
            for (const auto& entity : fly->Entities())
              if (entity->Id == EntityType::Gems) flownGems += entity->Count;
        }));
  }

  // A running sum over all recorded flights. It is not reset between collects, so a test that
  // collects twice has to compare differences.
  int flownGems = 0;

  // Holding the subscriptions keeps the tweens stepping with the loop. The loop comes from the
  // base class, so it is built before this member and destroyed after it.
  std::array<engine::Loop::Subscription, 2> tweens = engine::Tweens::AttachToLoop(loop);
  std::shared_ptr<game::UserManager> user;
  std::shared_ptr<game::ExtendedStorageManager> store;
  std::shared_ptr<game::SpriteManager> sprites;
  std::shared_ptr<game::UILinkManager> links;
  // Kept under its own type next to the installed AdsManager pointer, so that a test can also
  // raise the watched event by hand with a placement of its choice.
  std::shared_ptr<PayingAds> ads;
  std::shared_ptr<game::DateTimeManager> dates;
  std::shared_ptr<game::EventsManager> events;
  std::shared_ptr<game::AchievementsManager> achievements;
  std::shared_ptr<game::DailyAchievementsManager> daily;
};

// The first half checks the order and the texts of the rows in both languages. The second half
// collects one step and follows it through the flight, the stars, the event and a second click.
TEST_F(AchievementsPopups, ReadyRowsComeFirstAndACollectMovesTheStepOn) {
  // Three cases, set before the popup opens: 10 is enough for this task's step, 12 lies beyond the
  // 10 the next one needs, and 4 out of 10 is not ready.
  achievements->Data(Index(AchievementsTaskType::CustomersMainGoalTask))->Progress = 10;
  achievements->Data(Index(AchievementsTaskType::ServeDishesMainGoalTask))->Progress = 12;
  achievements->Data(Index(AchievementsTaskType::SteakHouseSteakTask))->Progress = 4;
  const char* files[] = {"achievements_popup_en.png", "achievements_popup_de.png"};
  // The language number picks the file name: 0 is English, 1 is German. German runs first so that
  // the loop ends in English, which the checks after it then use.
  for (int language : {1, 0}) {
    localization->SetLocalization(language, false);
    windows->Open(WindowPopUp::AchievementsPopUp);
    // Lets the opening play out before the rows are read and the screenshot is taken.
    Frame(40);
    auto* mediator = Mediator<game::AchievementsPopupMediator>(WindowPopUp::AchievementsPopUp);
    ASSERT_NE(mediator->View(), nullptr);
    const auto& rows = mediator->TaskViews();
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0]->Model()->Info.AchievementsTaskType, AchievementsTaskType::CustomersMainGoalTask);
    EXPECT_EQ(rows[1]->Model()->Info.AchievementsTaskType, AchievementsTaskType::ServeDishesMainGoalTask);
    EXPECT_EQ(rows[2]->Model()->Info.AchievementsTaskType, AchievementsTaskType::SteakHouseSteakTask);
    // Rows 0 and 1 are both ready, yet the key leads to one button, so the test pins down which of
    // the two it is.
    EXPECT_EQ(links->Get<engine::Button>(game::UILinkKey::CollectAchievements), rows[1]->CollectButton())
        << "the last ready row holds the link";
    // The stored progress is 12, but an achievement row caps it at the requirement of 10. The
    // daily tasks below show the uncapped number.
    EXPECT_EQ(Text(rows[1]->ProgressText()), "10/10") << "shown as the requirement";
    EXPECT_EQ(Text(rows[2]->ProgressText()), "4/10");
    Save(files[language]);
    windows->CloseAll();
    Frame(30);
  }
  windows->Open(WindowPopUp::AchievementsPopUp);
  Frame(40);
  auto* mediator = Mediator<game::AchievementsPopupMediator>(WindowPopUp::AchievementsPopUp);
  std::vector<std::string> collected;
  // Both listeners are added after the opening and before the click, so they record just what the
  // collect causes.
  achievements->COLLECT_TASK.Add(game::Callback<std::string>::Keyed(
      this, "collect", [&collected](std::string name) { collected.push_back(name); }));
  RecordFlights();
  // The pointer is kept to show later that the collect updates this very row object and does not
  // swap it for another.
  auto* row = mediator->TaskViews()[0];
  row->CollectButton()->OnClick().Invoke();
  Frame(60);
  EXPECT_EQ(flownGems, 5);
  EXPECT_EQ(row->LitStars(), 1);
  // The step's 10 points are used up and the next step asks for 50, so the row is no longer ready.
  // The second click below relies on that.
  EXPECT_EQ(Text(row->ProgressText()), "0/50");
  EXPECT_EQ(row->TrophyUpReplays(), 1) << "a new star replays the trophy effect";
  EXPECT_EQ(collected, (std::vector<std::string>{"CustomersMainGoalTask"}));
  EXPECT_EQ(mediator->TaskViews()[0], row) << "the row stays in place";
  // Invoking OnClick goes around touch handling, so the refusal has to come from the collect logic
  // and not from a hidden or disabled button.
  row->CollectButton()->OnClick().Invoke();
  EXPECT_EQ(collected.size(), 1u) << "not ready any more";
}

TEST_F(AchievementsPopups, TheNotificationWakesItsButtonsAfterItsMoveAndOpensTheList) {
  const char* files[] = {"achievement_notification_en.png", "achievement_notification_de.png"};
  // Taken from the shipped list and not spelled out, so a reworded title does not break the test.
  // The window receives this title as its opening argument.
  const std::string title = achievements->Achievements()[5].Title;
  for (int language : {1, 0}) {
    localization->SetLocalization(language, false);
    windows->Open(WindowPopUp::AchievementNotification, game::Arguments(title));
    // Two frames are enough for the view to exist but too few for its buttons to wake. The 40
    // frames further down cover the rest of the move.
    Frame(2);
    auto* view = Mediator<game::AchievementNotificationPopupMediator>(WindowPopUp::AchievementNotification)->View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->AreButtonsAwake()) << "an early tap does nothing";
    Frame(40);
    EXPECT_TRUE(view->AreButtonsAwake());
    Save(files[language]);
    // The way to the list is walked in the English pass, which is the last one, after its
    // screenshot is saved.
    if (language == 0) {
      view->OpenButton()->OnClick().Invoke();
      Frame(30);
      EXPECT_TRUE(windows->IsOpen(WindowPopUp::AchievementsPopUp));
      EXPECT_TRUE(windows->IsOpen(WindowPopUp::AchievementNotification)) << "it stays under the list";
      // Just the list is closed here. The notification has to follow by itself, which the check
      // after the frames confirms.
      windows->Close(WindowPopUp::AchievementsPopUp);
      Frame(30);
      EXPECT_FALSE(windows->IsOpen(WindowPopUp::AchievementNotification)) << "closed with the list";
    }
    // Gives the next language a newly opened notification. After the English branch both windows
    // are closed already.
    windows->CloseAll();
    Frame(30);
  }
}

// Two tasks are prepared, one finished and one just begun, and both languages are checked. Then
// the finished task is collected, the open one is refreshed and the gift is taken, in that order,
// on one open popup.
TEST_F(AchievementsPopups, TheDailyTasksPopupCollectsRefreshesAndGivesTheGift) {
  // A reference to the model's own list, so the checks after the collect and the refresh see the
  // current tasks and not a copy made at the start.
  auto& tasks = daily->Model()->Tasks;
  tasks[0]->Progress = daily->TaskInfo(*tasks[0])->Goal + 7;  // finished, shown unclamped
  // Above zero on purpose: the refresh has to bring it back to 0, which would prove nothing if it
  // had started there.
  tasks[1]->Progress = 1;
  const char* files[] = {"daily_tasks_popup_en.png", "daily_tasks_popup_de.png"};
  for (int language : {1, 0}) {
    localization->SetLocalization(language, false);
    windows->Open(WindowPopUp::DailyAchievementsPopup);
    Frame(40);
    auto* mediator = Mediator<game::DailyAchievementsPopupMediator>(WindowPopUp::DailyAchievementsPopup);
    ASSERT_EQ(mediator->TaskViews().size(), 4u);
    const auto* first = mediator->TaskViews()[0];
    // The goal is 30 and the progress was set to 30 + 7 = 37. The daily row prints it as it is,
    // without capping.
    EXPECT_EQ(Text(first->ProgressText()), "37/30");
    // A finished task offers collecting in place of going to play, while the unfinished second
    // task offers the refresh.
    EXPECT_TRUE(first->CollectButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(first->GoButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(mediator->TaskViews()[1]->RefreshButton()->GetGameObject()->ActiveSelf());
    Save(files[language]);
    windows->CloseAll();
    Frame(30);
  }
  windows->Open(WindowPopUp::DailyAchievementsPopup);
  Frame(40);
  auto* mediator = Mediator<game::DailyAchievementsPopupMediator>(WindowPopUp::DailyAchievementsPopup);
  RecordFlights();
  // The expected amount comes from the configuration, so the test keeps working when the reward is
  // changed there.
  const int reward = daily->TaskInfo(*tasks[0])->Reward;
  mediator->TaskViews()[0]->CollectButton()->OnClick().Invoke();
  Frame(60);
  EXPECT_EQ(flownGems, reward);
  EXPECT_TRUE(tasks[0]->RewardCollected);
  // The row is asked for again through the mediator because the collect rebuilds the rows. A view
  // pointer taken before the click must not be used here.
  EXPECT_FALSE(mediator->TaskViews()[0]->CollectButton()->GetGameObject()->ActiveSelf()) << "rebuilt";
  // The refresh ad replaces the open task by its category's next one.
  mediator->TaskViews()[1]->RefreshButton()->OnClick().Invoke();
  // No frames are needed: the ads double reports the ad as watched within the click, so the task
  // is already replaced.
  EXPECT_EQ(tasks[1]->InfoIndex, 1);
  EXPECT_EQ(tasks[1]->Progress, 0);
  // Raises the shared event with a foreign placement name. The popup has to compare the name, or
  // any rewarded ad would refresh a task.
  ads->REWARDED_ADS_WATCHED.Invoke("double_coins");
  EXPECT_EQ(tasks[1]->InfoIndex, 1) << "another placement changes nothing";
  // The gift: the points go to zero and the popup closes.
  ASSERT_TRUE(daily->IsStagesComplete());
  mediator->View()->CollectGiftButton()->OnClick().Invoke();
  Frame(30);
  EXPECT_EQ(daily->Model()->RewardsTotalProgress, 0);
  EXPECT_EQ(daily->Model()->GiftNumber, 1);
  EXPECT_FALSE(windows->IsOpen(WindowPopUp::DailyAchievementsPopup));
}

// These are static calculations, so the test needs neither the scene nor the managers.
TEST(AchievementsBars, AFinishedAchievementIsDrawnFullAndOnePointAtTheMarker) {
  // A requirement of zero means nothing is left to reach. The bar is then full, where a plain 0 /
  // 0 would give no usable number.
  EXPECT_FLOAT_EQ(game::AchievementsTaskView::BarValue(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(game::AchievementsTaskView::BarValue(5, 10), 0.5f);
  // One point is the special case and is drawn at 0.8. The values 0, 2 and 3 come back unchanged.
  EXPECT_FLOAT_EQ(game::DailyAchievementsPopupView::GiftBarValue(1.0f), 0.8f);
  for (float points : {0.0f, 2.0f, 3.0f}) EXPECT_FLOAT_EQ(game::DailyAchievementsPopupView::GiftBarValue(points), points);
}

}  // namespace
