/*
 * Posts callbacks to the shared MainThreadQueue from worker threads and from inside a run, then
 * calls RunPending and checks what ran, in what order and how many were counted. The queue is
 * reached through static calls, so both tests clear it first to drop anything left by earlier
 * ones.
 */
#include "engine/Core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Core/Console.h"

using engine::MainThreadQueue;

TEST(CoreMainThreadQueue, KeepsEachThreadsOrderAndRunsOnTheCaller) {
  MainThreadQueue::Clear();
  std::vector<std::pair<int, int>> ran;  // touched on this thread only
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &ran] {
      for (int i = 0; i < 100; ++i) MainThreadQueue::Post([t, i, &ran] { ran.emplace_back(t, i); });
    });
  }
  // After the joins all 4 x 100 posts are in, so the count is exact.
  for (auto& t : threads) t.join();
  EXPECT_EQ(MainThreadQueue::PendingCount(), 400u);
  EXPECT_EQ(MainThreadQueue::RunPending(), 400u);
  ASSERT_EQ(ran.size(), 400u);
  int next[4] = {0, 0, 0, 0};
  // Threads may interleave in any way; i must only rise by one within its own t.
  for (const auto& [t, i] : ran) EXPECT_EQ(i, next[t]++);
}

TEST(CoreMainThreadQueue, PostsDuringARunWaitForTheNextAndFaultsAreLogged) {
  MainThreadQueue::Clear();
  engine::Console::SetPrintEnabled(false);
  int errors = 0;
  const int id =
      engine::Console::AddLogCallback([&](const std::string& text, const std::string&, engine::LogType) {
        if (text == "bad callback") ++errors;
      });
  std::vector<int> order;
  MainThreadQueue::Post([&] {
    order.push_back(1);
    MainThreadQueue::Post([&] { order.push_back(3); });
  });
  MainThreadQueue::Post([] { throw std::runtime_error("bad callback"); });
  MainThreadQueue::Post([&] { order.push_back(2); });
  // The throwing callback is counted and does not stop the next one. The nested post waits, so
  // this is 3, not 4.
  EXPECT_EQ(MainThreadQueue::RunPending(), 3u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(MainThreadQueue::RunPending(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  engine::Console::RemoveLogCallback(id);
  engine::Console::SetPrintEnabled(true);
}
