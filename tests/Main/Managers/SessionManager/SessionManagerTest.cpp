/*
 * Checks the session record kept in the profile, the counters that live only as long as one start,
 * and the minute marks announced while playing. StartSession plays the part of launching the game
 * again on the same profile, so a test typically writes something in one start, moves the virtual
 * clock and reads the outcome in the next. Two clocks are involved: the game clock, which can be
 * shifted by days, decides whether a new date has begun, while the device clock decides the
 * retention day. Some tests plant raw slot text between two starts to see how damaged or extreme
 * records are taken up.
 */
#include "Main/Managers/SessionManager/SessionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../ProfileTestSupport.h"
#include "Main/Core/Callback.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"

namespace sessionmanagertest {

using game::DataType;
using game::SessionManager;

// In seconds, the unit AdvanceVirtual and Frame take.
constexpr double kHour = 3600.0;
constexpr double kDay = 24 * kHour;

// Local times of the virtual clock (UTC+3).
engine::DateTime Local(int year, int month, int day, int hour, int minute, int second) {
  return engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Local);
}

class SessionManagerTest : public profiletest::ProfileFixture {
 protected:
  void TearDown() override {
    StopSession();
    ProfileFixture::TearDown();
  }

  // A start of the game: a new context with the profile, the network time
  // (no endpoint: device time) and the session service, initialised in the
  // update state's order.
  SessionManager& StartSession() {
    // Ends the start before, so a test may call this again and again. A reference returned earlier
    // is no longer usable then, which is why the tests go on with _session.
    StopSession();
    Start();
    _dateTime = std::make_shared<game::DateTimeManager>(nullptr, "");
    _session = std::make_shared<SessionManager>();
    _context->Install(_dateTime, _session);
    _context->ApplyInstall();
    // The profile comes first because the time shift and the session record are both read from it;
    // the session comes last because it needs the game clock to tell the date.
    _data->Initialize();
    _dateTime->Initialize();
    _session->Initialize();
    return *_session;
  }
  void StopSession() {
    Stop();
    _session.reset();
    _dateTime.reset();
  }
  // Lets the delayed profile write happen.
  void FlushSave() { Frames(4, 1.0); }

  // The raw text of a slot, or nothing if it was not written. The list can be shorter than the
  // type's index, hence the bound check.
  std::optional<std::string> Slot(DataType type) const {
    const auto& datas = _data->CurrentUser().Datas;
    const auto index = static_cast<size_t>(type);
    return index < datas.size() ? datas[index] : std::nullopt;
  }
  // Goes around the typed saves so that broken text can be planted. There is no bound check here:
  // the list must already reach this type, so start a session first. The mark tells the profile
  // that there is a change to write.
  void SetSlot(DataType type, std::string text) {
    _data->CurrentUser().Datas[static_cast<size_t>(type)] = std::move(text);
    _data->MarkAsUpdate();
  }

  std::shared_ptr<game::DateTimeManager> _dateTime;
  std::shared_ptr<SessionManager> _session;
};

TEST_F(SessionManagerTest, CountsSessionsDatesAndNewDaysOverStarts) {
  struct Row {
    const char* label;
    double wait;  // before this start
    int countSession;
    bool isNewDay;
    int dates;
    engine::DateTime lastDate;
    std::optional<std::string> retentionDay;
  };
  // The rows are one continuous history, not separate cases: each start goes on from the profile
  // and the clock the row before has left. The clock stands at 14:03:07 on 1 May for two starts,
  // then at 16:03:07, then at 16:03:07 on 2 May. Reordering rows changes the expected values.
  const Row rows[] = {
      {"first run", 0.0, 0, false, 1, Local(2024, 5, 1, 14, 3, 7), std::nullopt},
      {"a reload at once", 0.0, 1, false, 1, Local(2024, 5, 1, 14, 3, 7), std::nullopt},
      {"later the same date", 2 * kHour, 2, false, 1, Local(2024, 5, 1, 14, 3, 7), std::nullopt},
      {"the next date, a device day later", kDay, 3, true, 2, Local(2024, 5, 2, 0, 0, 0), "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    engine::Clock::AdvanceVirtual(row.wait);
    SessionManager& session = StartSession();
    // The first start counts as 0, so the number is that of the starts before this one.
    EXPECT_EQ(session.CountSession(), row.countSession);
    EXPECT_EQ(session.SessionsCount(), row.countSession);
    EXPECT_EQ(session.IsFirstSession(), row.countSession == 0);
    EXPECT_EQ(session.IsNewDay(), row.isNewDay);
    EXPECT_EQ(session.UniqDatesPlayerEnterGameCount(), row.dates);
    // The first run stores its full time, a later date only its midnight; another start on the
    // same date leaves the value alone.
    EXPECT_EQ(session.LastDatePlayerEnterGame(), row.lastDate);
    EXPECT_EQ(session.FirstEnterGame(), Local(2024, 5, 1, 14, 3, 7));
    EXPECT_EQ(Slot(DataType::RetentionDay), row.retentionDay);
  }
}

TEST_F(SessionManagerTest, RetentionDayIsWrittenOnDevicesDaysOneThreeSevenOnlyWhenHigher) {
  struct Row {
    const char* label;
    int stored;  // slot RetentionDay before the start; 0: empty
    double wait;
    int expected;  // 0: still empty
  };
  // Two conditions have to hold for a write: the day is 1, 3 or 7, and it is above the stored one.
  // Day 3 replaces a stored 1 but not a stored 7, and day 2 leaves the 1. Part of a day doesn't
  // count: 7 days and an hour is day 7, one hour is day 0.
  const Row rows[] = {
      {"day 3 after day 1", 1, 3 * kDay, 3},
      {"day 2", 1, 2 * kDay, 1},
      {"day 4", 1, 4 * kDay, 1},
      {"day 5", 1, 5 * kDay, 1},
      {"day 6", 1, 6 * kDay, 1},
      {"day 7", 3, 7 * kDay + kHour, 7},
      {"day 3 already recorded", 3, 3 * kDay, 3},
      {"day 3 below a later day", 7, 3 * kDay, 7},
      {"day 1 of an empty slot", 0, kDay, 1},
      {"day 0", 0, kHour, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    // These rows are independent, so each sets the clock back to the same moment, 11:03:07 UTC or
    // 14:03:07 local time.
    engine::Clock::UseVirtual(engine::DateTime(2024, 5, 1, 11, 3, 7, engine::DateTimeKind::Utc),
                              engine::TimeSpan(3, 0, 0));
    // Stopped before the file is removed, so that the old start can't write its profile back
    // afterwards.
    StopSession();
    std::filesystem::remove(FilePath());
    StartSession();
    // Stored only after a first start, which gives the days something to count from. A zero is
    // skipped so that the slot stays empty instead of holding a 0.
    if (row.stored != 0) _data->SaveInt(DataType::RetentionDay, row.stored);
    engine::Clock::AdvanceVirtual(row.wait);
    StartSession();
    EXPECT_EQ(_data->LoadInt(DataType::RetentionDay), row.expected);
    // LoadInt reads 0 from an empty slot too, so the slot itself has to be looked at.
    EXPECT_EQ(Slot(DataType::RetentionDay).has_value(), row.expected != 0);
  }
}

TEST_F(SessionManagerTest, RetentionFollowsTheDeviceClockNotTheShiftedGameClock) {
  StartSession();
  _dateTime->AddDays(3);  // the developer's time shift, kept in the profile
  // The new start reads the shift from the profile: three dates on by the game clock, zero days by
  // the device clock.
  StartSession();
  EXPECT_TRUE(_session->IsNewDay()) << "the game clock moved three dates on";
  EXPECT_FALSE(Slot(DataType::RetentionDay).has_value()) << "the device clock did not move";
}

TEST_F(SessionManagerTest, TheSlotTextHasTheRecordsMembersInOrder) {
  SessionManager& session = StartSession();
  session.TrackLevelFailure(4);
  session.TrackLevelFailure(4);
  session.TrackLevelFailure(10);
  session.AddCountRewardAdsWatched();
  session.AddDollarBalance(4.99f);
  // The whole text is compared, so a renamed, missing or moved member fails. The balance must be
  // written in the short form of the float, 4.99, not as the widened 4.98999977.
  EXPECT_EQ(
      Slot(DataType::Sessions).value_or(""),
      R"({"FirstEnterGame":"2024-05-01T14:03:07+03:00","CountSession":0,"LevelFailedCounters":{"4":2,"10":1},)"
      R"("UniqDatesPlayerEnterGameCount":1,"LastDatePlayerEnterGame":"2024-05-01T14:03:07+03:00",)"
      R"("CountRewardAdsWatched":1,"BalanceDollars":4.99})");

  // Brings the balance to 4.99 + 4.99 = 9.98, which the next start must read back together with
  // the counters.
  session.AddDollarBalance(4.99f);
  StartSession();
  EXPECT_EQ(_session->GetFailureCount(4), 2);
  EXPECT_EQ(_session->GetFailureCount(5), 0);
  EXPECT_EQ(_session->CountRewardAdsWatched(), 1);
  EXPECT_FLOAT_EQ(_session->BalanceDollars(), 9.98f);
}

TEST_F(SessionManagerTest, LevelFailureCountersSaveAlsoWhenNothingIsCleared) {
  SessionManager& session = StartSession();
  // Gets the write caused by the start out of the way, so that a pending save can only come from
  // the call that follows.
  FlushSave();
  ASSERT_FALSE(_data->IsSavePending());
  session.ClearLevelFailureCounter(5);
  EXPECT_TRUE(_data->IsSavePending()) << "a level without a counter still saves";

  session.TrackLevelFailure(5);
  session.ClearLevelFailureCounter(5);
  EXPECT_EQ(session.GetFailureCount(5), 0);

  FlushSave();
  session.ResetAttemptsToWin();
  session.AddAttemptsToWin();
  session.AddBoostersCount();
  session.AddBoostersCount();
  session.AddShowLosePurchaseDeal();
  // The argument is the value to set, so the field reads 2 afterwards, not 0.
  session.ResetTutorialHintCoinsLose(2);
  EXPECT_FALSE(_data->IsSavePending()) << "the running session's counters are never saved";
  EXPECT_EQ(session.AttemptsToWin(), 1);
  EXPECT_EQ(session.BoosterCount(), 2);
  EXPECT_EQ(session.LocalInfo.ShowLosePurchaseDealCount, 1);
  EXPECT_EQ(session.LocalInfo.TutorialHintCoinsLose, 2);

  StartSession();
  EXPECT_EQ(_session->BoosterCount(), 0) << "a new service set starts its counters at zero";
  EXPECT_EQ(_session->LocalInfo.ShowLosePurchaseDealCount, 0);
}

TEST_F(SessionManagerTest, MinuteMarksAreAnnouncedOnceWhenTheMinutesComponentMatches) {
  SessionManager& session = StartSession();
  std::vector<std::pair<int, int>> announced;  // (mark, whole minutes of the session)
  double elapsed = 0.0;
  // The callback reads elapsed by reference, so each mark is stored with the session minute in
  // which it came.
  session.SESSION_MINUTES.Add(game::Callback<int>(
      [&](int minutes) { announced.emplace_back(minutes, static_cast<int>(elapsed / 60.0)); }));

  while (elapsed < 100 * 60.0) {
    elapsed += 1.0;
    // Covers the whole of minute 30, from just after 29:00 to just before 31:00, so no tick falls
    // into it.
    const bool inBackground = elapsed > 29 * 60.0 && elapsed < 31 * 60.0;
    if (inBackground) {
      engine::Clock::AdvanceVirtual(1.0);  // no ticks while the app is away
    } else {
      Frame(1.0);
    }
  }
  // Mark 45 comes once, though many ticks fall into that minute. Mark 30 was missed in the
  // background and comes at minute 90, because 1 h 30 min has a minutes component of 30 as well.
  EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{45, 45}, {30, 90}}));

  // 100 + 15 = 115 minutes is 1 h 55 min. The frame after the jump gives the session a tick to
  // notice it.
  engine::Clock::AdvanceVirtual(15 * 60.0);
  Frame(1.0);
  EXPECT_EQ(session.TimeInGame(), 55) << "the minutes component, not the total of 115";
}

TEST_F(SessionManagerTest, ACorruptRecordStartsAFreshOneAndLeavesTheOtherSlotsAlone) {
  StartSession();
  _data->SaveInt(DataType::Level, 12);
  _data->SaveInt(DataType::RetentionDay, 3);
  // JSON that breaks off in the middle, so nothing of the record can be read.
  SetSlot(DataType::Sessions, "{\"CountSession\":");
  engine::Clock::AdvanceVirtual(kDay);
  StartSession();

  EXPECT_TRUE(_session->IsFirstSession());
  EXPECT_FALSE(_session->IsNewDay());
  // The fresh record takes this start as its first, a day after the real one. Counted from here
  // the device day is 0, so the stored retention day 3 stays.
  EXPECT_EQ(_session->FirstEnterGame(), Local(2024, 5, 2, 14, 3, 7));
  EXPECT_TRUE(Logged("Unreadable JSON")) << "the profile service logs the unreadable slot";
  EXPECT_EQ(Slot(DataType::Level).value_or(""), "12");
  EXPECT_EQ(Slot(DataType::RetentionDay).value_or(""), "3");
  EXPECT_NE(Slot(DataType::Sessions).value_or("").find("\"CountSession\":0"), std::string::npos);
}

TEST_F(SessionManagerTest, ARecordWithoutAFirstStartKeepsItsCountAndStartsTheClockOnce) {
  StartSession();
  // Readable, but without any dates. Unlike the broken text, this keeps its count, and 4 becomes 5
  // at the next start.
  SetSlot(DataType::Sessions, R"({"CountSession":4})");
  engine::Clock::AdvanceVirtual(kHour);
  StartSession();
  const std::string line = "The session record had no first start";
  EXPECT_EQ(_session->CountSession(), 5);
  // The missing first start is filled with the moment of this one: 14:03:07 plus an hour.
  EXPECT_EQ(_session->FirstEnterGame(), Local(2024, 5, 1, 15, 3, 7));
  EXPECT_EQ(_session->UniqDatesPlayerEnterGameCount(), 1);
  EXPECT_TRUE(Logged(line));

  // Emptied so that the line could only come from the next start. It must not come, and the first
  // start must stay at 15:03:07, which shows that the filled-in time was saved.
  _lines.clear();
  engine::Clock::AdvanceVirtual(kHour);
  StartSession();
  EXPECT_EQ(_session->CountSession(), 6);
  EXPECT_EQ(_session->FirstEnterGame(), Local(2024, 5, 1, 15, 3, 7));
  EXPECT_FALSE(Logged(line));
}

TEST_F(SessionManagerTest, CountersAtTheLargestCountStayThereInsteadOfTurningNegative) {
  StartSession();
  // 2147483647 is the largest 32-bit int, so one more would overflow. The last date is 30 April
  // and the clock stands on 1 May, so the next start tries to raise the date count as well as the
  // session count.
  SetSlot(DataType::Sessions,
          R"({"FirstEnterGame":"2024-04-01T14:03:07+03:00","CountSession":2147483647,)"
          R"("UniqDatesPlayerEnterGameCount":2147483647,"LastDatePlayerEnterGame":"2024-04-30T00:00:00+03:00",)"
          R"("CountRewardAdsWatched":2147483647,"LevelFailedCounters":{"4":2147483647}})");
  StartSession();
  _session->AddCountRewardAdsWatched();
  _session->TrackLevelFailure(4);
  EXPECT_EQ(_session->CountSession(), 2147483647);
  EXPECT_EQ(_session->UniqDatesPlayerEnterGameCount(), 2147483647);
  // Looks at the stored text too, since that is what a later start reads.
  const auto saved = nlohmann::json::parse(Slot(DataType::Sessions).value_or("{}"));
  EXPECT_EQ(saved["CountSession"], 2147483647);
  EXPECT_EQ(saved["CountRewardAdsWatched"], 2147483647);
  EXPECT_EQ(saved["LevelFailedCounters"]["4"], 2147483647);
}

}  // namespace sessionmanagertest
