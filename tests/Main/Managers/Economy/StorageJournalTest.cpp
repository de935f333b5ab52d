// The journal of pending grants: what reaches the profile file when, what a
// kill leaves, and what the next start grants.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EconomyFixture.h"

namespace {

using economytest::EconomyFixture;
using game::DataType;
using game::Entity;
using game::EntityType;
using List = game::StorageManager::EntityList;

class JournalTest : public EconomyFixture {
 protected:
  // Counts lines that contain the text, not occurrences within a line, and holds the mutex while
  // it reads the lines. The log survives Kill and StartGame, so a count that stays at 1 after
  // another start proves that nothing new was logged.
  int LoggedCount(const std::string& part) const {
    std::lock_guard lock(_mutex);
    int count = 0;
    for (const auto& line : _lines) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }
  // Each call makes a new entity. Two calls with the same count give equal but distinct objects,
  // which the journal tells apart.
  static List Gems(int count) { return {std::make_shared<Entity>(EntityType::Gems, count)}; }
};

TEST_F(JournalTest, AnEntryIsInTheFileAtOnceAndEqualEntriesAreRevertedOneByOne) {
  StartGame();
  const List first = Gems(5);
  const List second = Gems(5);
  store->BeginTransaction(first);
  EXPECT_TRUE(Logged("[Transaction]</b>: Total transaction items 1"));
  EXPECT_EQ(FileSlot(DataType::Transactions), R"([{"Id":100,"Count":5}])") << "before any frame";
  store->BeginTransaction(second);
  EXPECT_EQ(FileSlot(DataType::Transactions), R"([{"Id":100,"Count":5},{"Id":100,"Count":5}])");

  // Entries are matched by object, not by kind and count: reverting the second list must leave the
  // first entry, though both read 5 gems.
  store->RevertTransaction(second);
  EXPECT_TRUE(Logged("[Transaction]</b>: Remain transaction items 1"));
  ASSERT_EQ(store->TransactionItems().size(), 1u);
  EXPECT_EQ(store->TransactionItems()[0], first[0]) << "the very object that stayed";
  store->RevertTransaction(second);  // gone already: skipped
  EXPECT_EQ(store->TransactionItems().size(), 1u);
  EXPECT_EQ(FileSlot(DataType::Transactions), R"([{"Id":100,"Count":5},{"Id":100,"Count":5}])")
      << "until the end of the frame";
  // Adding an entry writes the file at once, but removing one waits for the end of the frame.
  // Without this frame the kill would leave both entries in the file, and the next start would
  // grant 10 gems instead of 5.
  Frame();
  EXPECT_EQ(FileSlot(DataType::Transactions), R"([{"Id":100,"Count":5}])");

  Kill();
  StartGame();
  EXPECT_EQ(LoggedCount("[Transaction]</b>: Add previous items 1"), 1) << AllLogs();
  // The start grant of 20 gems plus the one remaining entry of 5.
  EXPECT_EQ(store->Gems(), 25);
  EXPECT_EQ(FileSlot(DataType::Transactions), "[]") << "written with the grant";
  EXPECT_EQ(FileSlot(DataType::Storage).value_or("").find(R"({"Id":100,"Count":25})") != std::string::npos,
            true);

  // Killed without a single frame in between: the grant and the emptied journal must already be in
  // the file, or the 5 gems would be given a second time.
  Kill();
  StartGame();
  EXPECT_EQ(store->Gems(), 25);
  EXPECT_EQ(LoggedCount("Add previous items"), 1) << "an empty journal logs nothing";
}

TEST_F(JournalTest, AGiftCollectedRightBeforeAKillIsGrantedExactlyOnce) {
  // The kill falls right after the collecting call, one frame later, or long after it. Whichever
  // state the file is in by then, the next start must end with 20 + 5 gems and 200 + 150 coins.
  for (int framesBeforeKill : {0, 1, 100}) {
    SCOPED_TRACE(framesBeforeKill);
    // Each round needs a fresh profile so that the totals start from the same grant. The delete is
    // attempted only when a file exists, as in the first round there may be none.
    ASSERT_TRUE(!FileText() || engine::Files::Delete(FilePath()));
    StartGame();
    const List gift = {std::make_shared<Entity>(EntityType::Gems, 5),
                       std::make_shared<Entity>(EntityType::CoinsUSA, 150)};
    store->BeginTransaction(gift);
    Frames(10);
    // The popup closes: the entries leave the journal, and the fly that
    // follows in the same call adds them.
    store->RevertTransaction(gift);
    for (const auto& entity : gift) store->AddEntity(*entity);
    Frames(framesBeforeKill);
    Kill();

    StartGame();
    EXPECT_EQ(store->Gems(), 25);
    EXPECT_EQ(store->GetCoins(EntityType::CoinsUSA), 350);
    EXPECT_TRUE(store->TransactionItems().empty());
    Kill();
  }
}

TEST_F(JournalTest, InvalidEntriesAreSkippedTheRestGrantedAndTheNextStartIsClean) {
  // Of the five entries, the negative count and the unknown kind 999 are dropped while reading.
  // The remaining three include the null, so the log says 3 although only two are granted: 3 + 2
  // gems and 0 + 10 coins.
  WriteSlots(
      {{DataType::Storage, R"({"StorageItems":[{"Id":100,"Count":3}]})"},
       {DataType::Transactions,
        R"([{"Id":100,"Count":-5},{"Id":999,"Count":3},null,{"Id":101,"Count":10},{"Id":100,"Count":2}])"}});
  StartGame();
  // Dropped as the journal is read, each with its line; the rest is granted.
  EXPECT_TRUE(Logged("[Core]</b>: The slot Transactions (17) held -5 of kind 100 (a negative count); the entry "
                     "was dropped"))
      << AllLogs();
  EXPECT_TRUE(Logged("[Core]</b>: The slot Transactions (17) field $[1].Id held 999, no value of EntityType"));
  EXPECT_TRUE(Logged("[Core]</b>: The slot Transactions (17) held 3 of kind -1 (no entity); the entry was dropped"));
  EXPECT_TRUE(Logged("[Transaction]</b>: Add previous items 3"));
  EXPECT_EQ(store->Gems(), 5);
  EXPECT_EQ(store->GetCoins(EntityType::CoinsUSA), 10);
  EXPECT_EQ(FileSlot(DataType::Transactions), "[]");

  // The journal was emptied together with the first grant, so the bad entries are gone too and
  // neither total grows on this start.
  Kill();
  StartGame();
  EXPECT_EQ(store->Gems(), 5);
  EXPECT_EQ(store->GetCoins(EntityType::CoinsUSA), 10);
  EXPECT_EQ(LoggedCount("Add previous items"), 1);
}

}  // namespace
