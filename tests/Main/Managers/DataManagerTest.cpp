/*
 * Runs the profile service on a virtual clock and a folder of its own, and checks what it keeps in
 * slots, what it writes to the file and when. A save changes a slot text in memory and sets a
 * deadline three seconds on; the timer's late frame writes the whole profile once the clock is
 * past it. Quitting, pausing and disposing write a pending change sooner. Later tests start the
 * service again on prepared files to check how old, damaged or oddly sized profiles are read and
 * which copies are kept. A fake database stands in for the server and records what linked profiles
 * send.
 */
#include "Main/Managers/DataManager/DataManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Main/Managers/Data/SlotJson.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/DataManager/Guid.h"
#include "Main/Managers/DataManager/LoginAppType.h"
#include "Main/Managers/SettingManager/SettingsModel.h"
#include "Main/Managers/DataManager/ProfileSerializer.h"
#include "ProfileTestSupport.h"
#include "engine/Core/Random.h"

namespace datamanagertest {

using game::DataManager;
using game::DataType;

// Holds a string, a set, a map with enum keys, a date and a time span, so one slot exercises each
// of these conversions.
struct PlayerRecord {
  std::string Name;
  std::unordered_set<std::string> Tutorials;
  std::map<DataType, int> Counts;
  engine::DateTime Seen;
  engine::TimeSpan Left;
  PD_JSON_FIELDS(Name, Tutorials, Counts, Seen, Left)
};

// The default of 7 differs from the values the tests save, so reading 7 means that Load fell back
// to a default object.
struct Small {
  int Value = 7;
  PD_JSON_FIELDS(Value)
};

// Records every call of the profile service.
class FakeDatabase : public game::IDatabaseProxy {
 public:
  struct Write {
    std::string node, child, text;
  };
  // Shared, because the database itself is handed over to the service; the test keeps its own
  // pointers to the records.
  std::shared_ptr<std::vector<Write>> writes = std::make_shared<std::vector<Write>>();
  std::shared_ptr<int> waits = std::make_shared<int>(0);
  std::optional<std::string> failure;

  void SetValueAsync(std::string_view node, std::string_view child, std::string text) override {
    writes->push_back({std::string(node), std::string(child), std::move(text)});
  }
  // Hands out a read that fails later, for a test that would ask for one unexpectedly.
  std::shared_ptr<game::DataProxy> FetchAsync(std::string_view, std::string_view) override {
    return game::DataProxy::FailLater("no reads here");
  }
  // Calls back at once with the preset failure, so a test needs no pump to see what the service
  // makes of it.
  void Dispose(Completion done) override {
    ++*waits;
    done(failure);
  }
};

class DataManagerTest : public profiletest::ProfileFixture {
 protected:
  nlohmann::json FileJson() {
    auto text = FileText();
    EXPECT_TRUE(text.has_value());
    // The fallback parses to a JSON null, so a missing file shows up as the failed check above and
    // not as a parse exception.
    return nlohmann::json::parse(text.value_or("null"));
  }
};

TEST_F(DataManagerTest, FreshRunWritesAfterTheDeadlineOnly) {
  DataManager& data = StartAndInitialize();
  EXPECT_TRUE(Logged("[Core]</b>: Init local " + data.CurrentUserId()));
  EXPECT_TRUE(game::Guid::IsWellFormed(data.CurrentUserId()));

  // The deadline lies three seconds after Initialize and must be passed, not just reached.
  engine::Clock::AdvanceVirtual(3.0);
  _timer->OnFrame();
  _timer->OnLateFrame();
  EXPECT_FALSE(FileText().has_value()) << "3.0 s is not later than the deadline";

  // One more frame of 1/60 s brings the clock from 14:03:07 to 14:03:10.0166667, the time expected
  // in the text below.
  Frame();
  const std::string text = FileText().value_or("");
  std::string nulls;
  // A new profile has 255 empty slots, each written as null.
  for (int i = 0; i < 255; ++i) nulls += i == 0 ? "null" : ",null";
  const std::string head = "{\"AuthKey\":null,\"Id\":\"";
  ASSERT_EQ(text.rfind(head, 0), 0u) << text;
  // An id has 36 characters and is random, so it is cut out and the fixed text around it is
  // compared exactly.
  const std::string id = text.substr(head.size(), 36);
  EXPECT_TRUE(game::Guid::IsWellFormed(id)) << id;
  EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos);
  EXPECT_EQ(text.substr(head.size() + 36),
            "\",\"Datas\":[" + nulls +
                "],\"Version\":6,\"LastUpdatedTime\":\"2024-05-01T14:03:10.0166667+03:00\"}");
  EXPECT_FALSE(data.IsSavePending());
}

TEST_F(DataManagerTest, ChangesInsideTheDelayGiveOneWrite) {
  DataManager& data = StartAndInitialize();
  data.SaveInt(DataType::Level, 1);  // t = 0
  Frames(60);                        // t = 1
  data.SaveInt(DataType::Level, 2);
  Frames(114);  // t = 2.9
  data.SaveInt(DataType::Level, 3);
  Frames(5);  // t = 2.98
  // 60, 114 and 5 frames make 179, or about 2.98 s. The later saves did not move the deadline set
  // at the start; two more frames pass it.
  EXPECT_FALSE(FileText().has_value());
  Frames(2);  // past 3 s
  ASSERT_TRUE(FileText().has_value());
  // Level is slot 5, and the one write holds the last of the three values, as a text.
  EXPECT_EQ(FileJson()["Datas"][5], "3");

  ASSERT_TRUE(engine::Files::Delete(FilePath()));
  // Ten seconds of frames: a write without a change would bring the deleted file back.
  Frames(600);
  EXPECT_FALSE(FileText().has_value()) << "nothing changed after the write";
}

TEST_F(DataManagerTest, DeadlineRules) {
  DataManager& data = StartAndInitialize();  // deadline 3
  engine::Clock::AdvanceVirtual(2.0);
  data.SaveInt(DataType::Level, 1);    // pending, before the deadline: unchanged
  engine::Clock::AdvanceVirtual(1.5);  // t = 3.5, no tick yet
  data.SaveInt(DataType::Level, 2);    // past the deadline: a new one at 6.5
  // At 3.5 s this tick would write if the old deadline still held. A save made after the deadline
  // but before the tick starts a new delay.
  _timer->OnLateFrame();
  EXPECT_FALSE(FileText().has_value());
  engine::Clock::AdvanceVirtual(3.0);  // t = 6.5: not later
  _timer->OnLateFrame();
  EXPECT_FALSE(FileText().has_value());
  Frame();
  EXPECT_TRUE(FileText().has_value());
}

TEST_F(DataManagerTest, SlotsSurviveARestart) {
  PlayerRecord record;
  // Quotes, a backslash, Cyrillic, Chinese characters and a four-byte UTF-8 character, which must
  // all come back unchanged.
  record.Name = "O'Neil \"Chef\" \\ Ёжик 料理 \xF0\x9F\x8D\x95";
  record.Tutorials = {"t1", "t2"};
  record.Counts = {{DataType::Lives, 3}, {DataType::Shop, 1}};
  record.Seen = engine::Clock::LocalNow();
  // One day, one second and 250 ms, written as 1.00:00:01.2500000.
  record.Left = engine::TimeSpan(1, 0, 0, 1) + engine::TimeSpan::FromMilliseconds(250);
  DataManager& data = StartAndInitialize();
  const std::string id = data.CurrentUserId();
  data.Save(DataType::Player, record);
  data.SaveInt(DataType::Level, 42);
  const std::string slotText = data.CurrentUser().Datas[8].value();
  EXPECT_EQ(slotText, game::SlotJson::Serialize(record));
  // Map keys are written by name but ordered by enum value, so Shop comes before Lives although
  // the record listed Lives first.
  EXPECT_NE(slotText.find(R"("Counts":{"Shop":1,"Lives":3})"), std::string::npos) << slotText;
  EXPECT_NE(slotText.find(R"("Left":"1.00:00:01.2500000")"), std::string::npos) << slotText;
  // 200 frames are about 3.3 s, enough to pass the save deadline.
  Frames(200);

  DataManager& again = StartAndInitialize();
  EXPECT_EQ(again.CurrentUserId(), id);
  EXPECT_EQ(again.CurrentUser().Datas[8], slotText) << "slot texts are kept byte for byte";
  bool exists = false;
  auto back = again.Load<PlayerRecord>(DataType::Player, exists);
  EXPECT_TRUE(exists);
  EXPECT_EQ(back.Name, record.Name);
  EXPECT_EQ(back.Tutorials, record.Tutorials);
  EXPECT_EQ(back.Counts, record.Counts);
  EXPECT_EQ(back.Seen, record.Seen);
  EXPECT_EQ(back.Left, record.Left);
  EXPECT_EQ(again.LoadInt(DataType::Level), 42);
}

TEST_F(DataManagerTest, ProfileTextRules) {
  DataManager::User user = DataManager::CreateUser(std::string());
  // The last slot, number 254, is written as null whatever it holds, and the Version of 9 set
  // below is written as 6.
  user.Datas[254] = "\"never\"";
  user.Datas[0] = R"([1,"a\"b"])";
  user.Version = 9;
  user.LastUpdatedTime = engine::DateTime(2024, 1, 2, 3, 4, 5, engine::DateTimeKind::Local);
  const std::string text = game::ProfileSerializer::Serialize(user);
  // The slot is escaped a second time inside the profile: each of its quotes gets a backslash, and
  // the backslash it already had is doubled.
  EXPECT_EQ(
      text.rfind("{\"AuthKey\":null,\"Id\":\"" + *user.Id + "\",\"Datas\":[\"[1,\\\"a\\\\\\\"b\\\"]\",null,",
                 0),
      0u)
      << text;
  EXPECT_NE(text.find(",null],\"Version\":6,\"LastUpdatedTime\":\"2024-01-02T03:04:05+03:00\"}"),
            std::string::npos);
  EXPECT_EQ(text.find("never"), std::string::npos);
  // The text is compact, with no space between its parts.
  EXPECT_EQ(text.find(' '), std::string::npos);
  auto parsed = DataManager::Deserialize<DataManager::User>(text);
  EXPECT_EQ(parsed.Datas.size(), 255u);
  EXPECT_EQ(parsed.Datas[0], user.Datas[0]);
}

TEST_F(DataManagerTest, OldFormatStartsEmptyAndKeepsTheKey) {
  std::string datas = R"(["[1,2]")";
  for (int i = 1; i < 255; ++i) datas += ",null";
  datas += "]";
  WriteFile(R"({"AuthKey":"fb-123","Id":"old","Datas":)" + datas +
            R"(,"Version":5,"LastUpdatedTime":"2020-01-01T00:00:00"})");
  DataManager& data = StartAndInitialize();
  EXPECT_EQ(data.CurrentUserAuthKey(), "fb-123");
  // Version 5 is older than the current 6, so the slots and the id are given up for a new profile.
  // The account key is kept, and the profile still counts as linked.
  EXPECT_NE(data.CurrentUserId(), "old");
  EXPECT_EQ(data.CurrentUser().Version, 6);
  EXPECT_FALSE(data.CurrentUser().Datas[0].has_value());
  EXPECT_TRUE(Logged("Init from server fb-123"));
}

TEST_F(DataManagerTest, OneCorruptSlotOnlyAffectsItsOwner) {
  DataManager& data = StartAndInitialize();
  data.Save(DataType::Settings, Small{1});
  data.Save(DataType::Lives, Small{2});
  // Written into the list directly, since Save would produce readable JSON.
  data.CurrentUser().Datas[9] = "{\"Value\":";  // truncated
  // Starts as true, so the false checked below must come from Load.
  bool exists = true;
  EXPECT_EQ(data.Load<Small>(DataType::Lives, exists).Value, 7);
  EXPECT_FALSE(exists);
  EXPECT_TRUE(Logged("[Core]"));
  EXPECT_EQ(data.Load<Small>(DataType::Settings, exists).Value, 1);
  EXPECT_TRUE(exists);
  EXPECT_EQ(data.CurrentUser().Datas[9], "{\"Value\":") << "kept until its owner saves over it";
}

// Its field is a set of bits, for which combinations of declared values are valid too.
struct FlagsRecord {
  game::BoosterType Selection = game::BoosterType::None;
  PD_JSON_FIELDS(Selection)
};

TEST_F(DataManagerTest, ASavedEnumNumberNamingNoValueGivesTheDefaultAndAnErrorLine) {
  DataManager& data = StartAndInitialize();
  struct Case {
    DataType slot;
    const char* text;
    const char* logged;  // nullptr: read as it stands
  };
  const Case cases[] = {
      {DataType::Settings, R"({"MuteSound":true,"DiscardMode":1000})",
       "The slot Settings (1) field $.DiscardMode held 1000, no value of DiscardModeType; the field keeps its "
       "default"},
      {DataType::Settings, R"({"MuteSound":true,"DiscardMode":3})", nullptr},
      {DataType::AuthorizationType, "7",
       "The slot AuthorizationType (41) field $ held 7, no value of LoginAppType; the field keeps its default"},
      {DataType::AuthorizationType, "2", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    {
      // Log lines are collected under this mutex. They are cleared for each case, so that a line
      // from an earlier one cannot satisfy or spoil the checks.
      std::lock_guard lock(_mutex);
      _lines.clear();
    }
    data.CurrentUser().Datas[static_cast<size_t>(c.slot)] = c.text;
    bool exists = false;
    if (c.slot == DataType::Settings) {
      const auto settings = data.Load<game::SettingsModel>(c.slot, exists);
      // A bad number costs its own field alone: MuteSound is still read as true, and the slot
      // counts as existing.
      EXPECT_TRUE(settings.MuteSound) << "the rest of the slot is kept";
      // 1000 names no mode and gives the default Double; 3 is read as Triple. No line may be
      // logged for the valid number.
      EXPECT_EQ(settings.DiscardMode,
                c.logged ? game::DiscardModeType::Double : game::DiscardModeType::Triple);
    } else {
      EXPECT_EQ(data.Load<game::LoginAppType>(c.slot, exists),
                c.logged ? game::LoginAppType::Guest : game::LoginAppType::Google);
    }
    EXPECT_TRUE(exists);
    if (c.logged) {
      EXPECT_TRUE(Logged(std::string("[Core]</b>: ") + c.logged)) << AllLogs();
    } else {
      EXPECT_FALSE(Logged("no value of")) << AllLogs();
    }
  }
  // Bit flags: any combination of declared bits is a value.
  data.CurrentUser().Datas[0] = R"({"Selection":3})";
  EXPECT_EQ(data.Load<FlagsRecord>(DataType::Customer).Selection,
            game::BoosterType::BurnProofer | game::BoosterType::DoubleCoins);
  // 65536 is a single bit that no declared value has, so the field falls back to None.
  data.CurrentUser().Datas[0] = R"({"Selection":65536})";
  EXPECT_EQ(data.Load<FlagsRecord>(DataType::Customer).Selection, game::BoosterType::None);
}

TEST_F(DataManagerTest, AnUnreadableSlotIsCopiedBeforeItsOwnerWritesOverIt) {
  DataManager& data = StartAndInitialize();
  data.CurrentUser().Datas[9] = "{\"Value\":";
  data.CurrentUser().Datas[5] = "twelve";
  // The copy is made when a load fails to read the slot, so damage that has not been read yet has
  // none.
  EXPECT_FALSE(data.UnreadableSlotCopy(DataType::Lives).has_value()) << "not read yet";
  data.Load<Small>(DataType::Lives);
  data.Load<Small>(DataType::Lives);  // the same text again: one copy
  EXPECT_EQ(data.LoadInt(DataType::Level), 0);
  // The name is built from the slot number and the local time, here 14:03:07 on 1 May 2024.
  const std::string lives = (_folder / "DataManager_User.unreadable-slot9-20240501-140307").string();
  const std::string level = (_folder / "DataManager_User.unreadable-slot5-20240501-140307").string();
  EXPECT_EQ(data.UnreadableSlotCopy(DataType::Lives), lives);
  EXPECT_EQ(engine::Files::ReadText(lives), "{\"Value\":");
  EXPECT_EQ(engine::Files::ReadText(level), "twelve");
  EXPECT_TRUE(Logged("[Core]</b>: The unreadable slot Lives (9) was kept as " + lives)) << AllLogs();
  int copies = 0;
  for (const auto& name : FolderNames())
    copies += name.starts_with(DataManager::kUnreadableCopyPrefix) ? 1 : 0;
  // One copy for slot 9, although it was loaded twice, and one for slot 5, since LoadInt keeps
  // unreadable texts as well.
  EXPECT_EQ(copies, 2);

  data.Save(DataType::Lives, Small{3});
  EXPECT_FALSE(data.UnreadableSlotCopy(DataType::Lives).has_value()) << "written since";
  EXPECT_FALSE(data.UnreadableSlotCopy(DataType::Settings).has_value());
  EXPECT_EQ(engine::Files::ReadText(lives), "{\"Value\":") << "the copy stays";

  engine::Files::FailNextWritesForTests(1);
  data.CurrentUser().Datas[1] = "[";
  data.Load<Small>(DataType::Settings);
  // An empty path means that a copy was tried and failed, while no value at all means that there
  // was nothing to keep.
  EXPECT_EQ(data.UnreadableSlotCopy(DataType::Settings), "") << "no copy could be written";
  EXPECT_TRUE(Logged("The unreadable slot Settings could not be kept as"));
  DataManager::Clear();
  // The copies share the profile file's name prefix, and Clear removes them together with it.
  for (const auto& name : FolderNames()) EXPECT_FALSE(name.starts_with("DataManager_User")) << name;
}

TEST_F(DataManagerTest, SoonerWritesLeaveTheDebouncedSavePending) {
  DataManager& data = StartAndInitialize();
  data.Save(DataType::Settings, Small{1});
  // Writes the file at once but leaves the debounced save in place, so the profile is written
  // again at its deadline.
  data.WriteFileNow();
  EXPECT_EQ(FileJson()["Datas"][1], R"({"Value":1})");
  EXPECT_TRUE(data.IsSavePending());

  data.Save(DataType::Settings, Small{2});
  // Sets a mark and writes nothing yet: the file still holds 1 until the frame ends, then 2.
  data.WriteFileAtEndOfFrame();
  EXPECT_TRUE(data.IsFileWriteAtEndOfFramePending());
  EXPECT_EQ(FileJson()["Datas"][1], R"({"Value":1})");
  Frame();
  EXPECT_EQ(FileJson()["Datas"][1], R"({"Value":2})");
  EXPECT_FALSE(data.IsFileWriteAtEndOfFramePending());
  EXPECT_TRUE(data.IsSavePending());
  Frames(200);
  EXPECT_FALSE(data.IsSavePending());
}

TEST_F(DataManagerTest, ShortSlotListIsPadded) {
  // Ten slots, with Level's 12 in slot 5. The list is padded to 255 on reading, which is what
  // allows the save to slot 54 below.
  WriteFile(
      R"({"AuthKey":null,"Id":"0e4b2d1c-5a6f-4b7c-8d9e-0f1a2b3c4d5e","Datas":["[1]",null,null,null,null,"12",)"
      R"(null,null,null,null],"Version":6,"LastUpdatedTime":"2024-01-01T00:00:00+03:00"})");
  DataManager& data = StartAndInitialize();
  EXPECT_EQ(data.CurrentUser().Datas.size(), 255u);
  EXPECT_EQ(data.LoadInt(DataType::Level), 12);
  data.Save(DataType::TournamentData, Small{54});
  Frames(200);
  auto json = FileJson();
  EXPECT_EQ(json["Datas"].size(), 255u);
  EXPECT_EQ(json["Datas"][54], R"({"Value":54})");
  EXPECT_EQ(json["Datas"][0], "[1]");
}

TEST_F(DataManagerTest, LongSlotListIsTrimmed) {
  std::string datas = R"(["[1]")";
  // 300 slots with a text in the last one, number 299. Reading keeps slots 0 to 254 and drops 45,
  // and the log names both numbers.
  for (int i = 1; i < 300; ++i) datas += i == 299 ? R"(,"far")" : ",null";
  datas += "]";
  WriteFile(R"({"AuthKey":null,"Id":"0e4b2d1c-5a6f-4b7c-8d9e-0f1a2b3c4d5e","Datas":)" + datas +
            R"(,"Version":6,"LastUpdatedTime":"2024-01-01T00:00:00+03:00"})");
  DataManager& data = StartAndInitialize();
  EXPECT_EQ(data.CurrentUser().Datas.size(), 255u);
  EXPECT_EQ(data.CurrentUser().Datas[0], "[1]");
  EXPECT_TRUE(Logged("The profile had 300 slots; the 45 past 255 were dropped")) << AllLogs();
  Frames(200);
  auto json = FileJson();
  EXPECT_EQ(json["Datas"].size(), 255u);
  EXPECT_EQ(json["Datas"][0], "[1]");
}

// A text without any Version is a damaged profile, not an old format: it
// starts over (keeping its account key, as an old format does) and is kept.
TEST_F(DataManagerTest, ProfileWithoutVersionIsKeptAside) {
  struct Case {
    const char* name;
    std::string text;
    const char* key;  // kept account key, or null
  };
  std::string datas = R"(["[1,2]")";
  for (int i = 1; i < 255; ++i) datas += ",null";
  datas += "]";
  const Case cases[] = {
      {"empty object", "{}", nullptr},
      {"damaged full profile",
       R"({"AuthKey":"fb-7","Id":"0e4b2d1c-5a6f-4b7c-8d9e-0f1a2b3c4d5e","Datas":)" + datas +
           R"(,"LastUpdatedTime":"2024-01-01T00:00:00+03:00"})",
       "fb-7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    // Removes the profile and the copy of the previous case. The clock has not moved, so a copy
    // left behind would already hold the name expected below.
    DataManager::Clear();
    {
      std::lock_guard lock(_mutex);
      _lines.clear();
    }
    WriteFile(c.text);
    DataManager& data = StartAndInitialize();
    EXPECT_EQ(data.CurrentUser().Version, 6);
    EXPECT_FALSE(data.CurrentUser().Datas[0].has_value());
    EXPECT_EQ(data.CurrentUser().AuthKey, c.key ? std::optional<std::string>(c.key) : std::nullopt);
    EXPECT_EQ(engine::Files::ReadText((_folder / "DataManager_User.unreadable-20240501-140307").string()),
              c.text)
        << AllLogs();
    EXPECT_TRUE(Logged("[Core]</b>: The profile file without a Version was kept as ")) << AllLogs();
  }

  // The legacy preference is kept the same way.
  Stop();
  DataManager::Clear();
  engine::Preferences::SetString(DataManager::kPlayerPrefsKeyUser, "{}");
  engine::Preferences::Save();
  // With no file present, the profile is read from the preference, and its damaged text is kept in
  // a file of the same name form.
  StartAndInitialize();
  EXPECT_TRUE(Logged("The profile preference without a Version was kept as ")) << AllLogs();
  EXPECT_EQ(engine::Files::ReadText((_folder / "DataManager_User.unreadable-20240501-140307").string()),
            std::optional<std::string>("{}"));

  // An old format, and a Version in other letter case, make no copy.
  for (const char* version : {R"("Version":5)", R"("version":6)"}) {
    SCOPED_TRACE(version);
    Stop();
    DataManager::Clear();
    {
      std::lock_guard lock(_mutex);
      _lines.clear();
    }
    WriteFile(R"({"AuthKey":null,"Id":"0e4b2d1c-5a6f-4b7c-8d9e-0f1a2b3c4d5e","Datas":[],)" +
              std::string(version) + "}");
    StartAndInitialize();
    for (const auto& name : FolderNames()) EXPECT_FALSE(name.starts_with(DataManager::kUnreadableCopyPrefix));
    EXPECT_FALSE(Logged("was kept as")) << AllLogs();
    // The second character tells the cases apart. The lower-case version is accepted as a current
    // profile and keeps its id; Version 5 starts over with a new one.
    EXPECT_EQ(_data->CurrentUserId() == "0e4b2d1c-5a6f-4b7c-8d9e-0f1a2b3c4d5e", version[1] == 'v');
  }
}

TEST_F(DataManagerTest, UnreadableFileIsKeptAside) {
  // Cut off inside the slot list, so it is not valid JSON and not even an account key can be taken
  // from it.
  const std::string broken = R"({"AuthKey":null,"Id":"x","Datas":[)";
  WriteFile(broken);
  DataManager& data = StartAndInitialize();
  EXPECT_TRUE(data.CurrentUser().IsLocal());
  EXPECT_EQ(data.CurrentUser().Datas.size(), 255u);
  std::vector<std::string> copies;
  for (const auto& name : FolderNames()) {
    if (name.starts_with(DataManager::kUnreadableCopyPrefix)) copies.push_back(name);
  }
  ASSERT_EQ(copies.size(), 1u) << AllLogs();
  EXPECT_EQ(copies[0], "DataManager_User.unreadable-20240501-140307");
  EXPECT_EQ(engine::Files::ReadText((_folder / copies[0]).string()), broken);
  EXPECT_TRUE(Logged("[Core]</b>: The unreadable profile file was kept as")) << AllLogs();
  // The new profile then takes the place of the broken file, whose text lives on in the copy.
  Frames(200);
  EXPECT_EQ(FileJson()["Version"], 6);

  // Another unreadable file in the same second gets a name of its own.
  Stop();
  // The 200 frames moved the clock on. It is set back so that the second copy asks for the same
  // name as the first and gets a 2 at its end.
  engine::Clock::UseVirtual(engine::DateTime(2024, 5, 1, 11, 3, 7, engine::DateTimeKind::Utc),
                            engine::TimeSpan(3, 0, 0));
  // Valid JSON, but a list and not an object, which counts as unreadable as well.
  WriteFile("[]");
  StartAndInitialize();
  EXPECT_EQ(engine::Files::ReadText((_folder / "DataManager_User.unreadable-20240501-140307-2").string()),
            "[]")
      << AllLogs();

  DataManager::Clear();
  for (const auto& name : FolderNames()) EXPECT_FALSE(name.starts_with("DataManager_User")) << name;
}

TEST_F(DataManagerTest, QuitAndPauseWritePendingChangesAtOnce) {
  {
    DataManager& data = StartAndInitialize();
    // Gets the first debounced save out of the way, so that nothing is pending when the file is
    // deleted and the application quits.
    Frames(200);
    ASSERT_TRUE(engine::Files::Delete(FilePath()));
    _events->APPLICATION_QUITED.Invoke();
    EXPECT_FALSE(FileText().has_value()) << "nothing pending, nothing written";
    EXPECT_TRUE(data.IsDisposed());
  }
  {
    DataManager& data = StartAndInitialize();
    data.SaveInt(DataType::Level, 5);
    _events->APPLICATION_QUITED.Invoke();
    EXPECT_EQ(FileJson()["Datas"][5], "5");
  }
  {
    DataManager& data = StartAndInitialize();
    data.SaveInt(DataType::Level, 6);
    // False reports the return from a pause and writes nothing: the file still has the 5 from the
    // block before. True writes the pending 6 without waiting for the deadline.
    _events->APPLICATION_PAUSED.Invoke(false);
    EXPECT_EQ(FileJson()["Datas"][5], "5");
    _events->APPLICATION_PAUSED.Invoke(true);
    EXPECT_EQ(FileJson()["Datas"][5], "6");
    EXPECT_FALSE(data.IsSavePending());
  }
}

TEST_F(DataManagerTest, LegacyPreferenceGoesOnlyOnceTheFileHoldsIt) {
  engine::Preferences::SetString(
      DataManager::kPlayerPrefsKeyUser,
      R"({"AuthKey":"k","Id":"0e4b2d1c-5a6f-4b7c-8d9e-0f1a2b3c4d5e","Datas":[null,null,)"
      R"(null,null,null,"3"],"Version":6,"LastUpdatedTime":"2023-01-01T00:00:00"})");
  engine::Preferences::Save();
  DataManager& data = Start();
  data.Initialize();
  EXPECT_EQ(data.LoadInt(DataType::Level), 3);
  EXPECT_TRUE(engine::Preferences::HasKey(DataManager::kPlayerPrefsKeyUser));
  // The preference may go once the file is on disk. If it were removed after a failed write, the
  // player's profile would be left in memory alone.
  engine::Files::FailNextWritesForTests(1);
  Frames(200);
  EXPECT_TRUE(engine::Preferences::HasKey(DataManager::kPlayerPrefsKeyUser)) << "the write failed";
  EXPECT_TRUE(Logged("The profile could not be written"));
  // The failed write is not repeated by itself in the remaining frames; a new change starts the
  // next save, which succeeds and removes the preference.
  data.SaveInt(DataType::Level, 4);
  Frames(200);
  EXPECT_FALSE(engine::Preferences::HasKey(DataManager::kPlayerPrefsKeyUser));
  // Drops the preferences held in memory, so the next check sees what was stored on disk.
  engine::Preferences::Unload();
  EXPECT_FALSE(engine::Preferences::HasKey(DataManager::kPlayerPrefsKeyUser)) << "also on disk";
  EXPECT_EQ(FileJson()["Datas"][5], "4");
}

TEST_F(DataManagerTest, IdsComeFromTheSystemNotTheSeededGenerator) {
  std::set<std::string> ids;
  for (int i = 0; i < 50; ++i) {
    // With the same seed before each id, ids drawn from this generator would all be equal and the
    // set would hold one entry, not 50.
    engine::Random::InitState(7);  // what a level start does
    ids.insert(*DataManager::CreateUser(std::nullopt).Id);
  }
  EXPECT_EQ(ids.size(), 50u);
  for (const auto& id : ids) {
    EXPECT_TRUE(game::Guid::IsWellFormed(id));
    // Character 14 is the first digit of the id's third group, where a random GUID carries its
    // version number 4.
    EXPECT_EQ(id[14], '4');
  }
}

TEST_F(DataManagerTest, EmptyAndNullSlots) {
  DataManager& data = StartAndInitialize();
  EXPECT_EQ(data.LoadInt(DataType::Level), 0);
  EXPECT_EQ(data.GetUserAuthorizationMethod(), game::LoginAppType::Guest);
  data.Save(DataType::AuthorizationType, game::LoginAppType::Google);
  EXPECT_EQ(data.CurrentUser().Datas[41], "2");
  EXPECT_EQ(data.GetUserAuthorizationMethod(), game::LoginAppType::Google);
  // Saving a null stores the text null. The slot is then filled, but Load reports it as not
  // existing and gives the default object.
  data.Save(DataType::Settings, nullptr);
  EXPECT_EQ(data.CurrentUser().Datas[1], "null");
  bool exists = true;
  EXPECT_EQ(data.Load<Small>(DataType::Settings, exists).Value, 7);
  EXPECT_FALSE(exists);
  // A text that is no number reads as 0, the same as an empty slot.
  data.CurrentUser().Datas[5] = "twelve";
  EXPECT_EQ(data.LoadInt(DataType::Level), 0);
}

TEST_F(DataManagerTest, InputRecorderHookSeesEveryRead) {
  struct Recorder : game::InputRecorderHook {
    std::vector<std::string> keys;
    std::string LoadData(const std::string& key, std::string json) override {
      keys.push_back(key);
      // Load treats an exception from the hook like an unreadable slot, with the default object
      // and false.
      if (key == "Lives") throw std::runtime_error("never recorded");
      return key == "Settings" ? R"({"Value":99})" : json;
    }
    int LoadIntData(const std::string& key, int data) override {
      keys.push_back(key);
      return data + 1;
    }
  };
  auto recorder = std::make_shared<Recorder>();
  game::InputRecorderHook::Install(recorder);
  DataManager& data = StartAndInitialize();
  bool exists = false;
  // The slot is empty, yet the hook is asked and its text is read as if it had been stored.
  EXPECT_EQ(data.Load<Small>(DataType::Settings, exists).Value, 99);
  EXPECT_TRUE(exists);
  data.Save(DataType::Lives, Small{3});
  EXPECT_EQ(data.Load<Small>(DataType::Lives, exists).Value, 7);
  EXPECT_FALSE(exists);
  // An empty Level reads as 0, and the hook adds 1. The value it returns is the one the caller
  // gets.
  EXPECT_EQ(data.LoadInt(DataType::Level), 1);
  EXPECT_EQ(recorder->keys, (std::vector<std::string>{"Settings", "Lives", "Level"}));
}

TEST_F(DataManagerTest, LinkedProfilesAreMirroredAndAwaited) {
  auto database = std::make_unique<FakeDatabase>();
  // Taken before the database is moved into the service, after which the test can no longer reach
  // it. The failure is set beforehand for the same reason.
  auto writes = database->writes;
  auto waits = database->waits;
  database->failure = "permission denied";
  DataManager& data = StartAndInitialize(std::move(database));
  Frames(200);
  EXPECT_TRUE(writes->empty()) << "a local profile stays on the device";

  // Gives the current profile an account key without LinkAccount, so no write happens until the
  // save below comes due.
  data.CurrentUser().ConvertToRemote("acc-1");
  data.SaveInt(DataType::Level, 8);
  Frames(200);
  ASSERT_EQ(writes->size(), 1u);
  EXPECT_EQ((*writes)[0].node, "Users_6");
  EXPECT_EQ((*writes)[0].child, data.CurrentUserId());
  // The server gets the same text as the file, under the profile's id.
  EXPECT_EQ((*writes)[0].text, FileText());

  data.SaveInt(DataType::Level, 9);
  // Writes the pending 9 to the file and the database, then waits for the database once and logs
  // the failure it reports.
  data.Dispose();
  EXPECT_EQ(writes->size(), 2u);
  EXPECT_EQ(*waits, 1);
  EXPECT_TRUE(Logged("permission denied"));
  ASSERT_TRUE(engine::Files::Delete(FilePath()));
  data.SaveInt(DataType::Level, 10);
  // The service is already disposed, so the changed Level is written neither to the file nor to
  // the database. The wait is the one step that runs again.
  data.Dispose();  // only waits again
  EXPECT_EQ(*waits, 2);
  EXPECT_EQ(writes->size(), 2u);
  EXPECT_FALSE(FileText().has_value());
}

TEST_F(DataManagerTest, NothingIsWrittenBeforeInitialize) {
  WriteFile(R"({"AuthKey":null,"Id":"0e4b2d1c-5a6f-4b7c-8d9e-0f1a2b3c4d5e","Datas":[],"Version":6})");
  // Started without Initialize, so the service holds a placeholder and has not read the file.
  DataManager& data = Start();
  // The save must not reach outside the placeholder's shorter slot list, and the disposal after it
  // must not write that list over the player's file.
  data.SaveInt(DataType::TournamentData, 1);  // beyond the placeholder's slots
  data.Dispose();
  EXPECT_EQ(FileJson()["Datas"].size(), 0u) << "the placeholder never replaces the player's file";
}

}  // namespace datamanagertest
