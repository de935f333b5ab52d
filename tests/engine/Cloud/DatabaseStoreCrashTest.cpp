// Writers of the database server's store are killed with SIGKILL at random
// moments; after every kill the database opens and every key reads the last
// value whose write was answered (or the one in flight).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DatabaseServer/DatabaseStore.h"
#include "engine/Core/KilledChild.h"
#include "engine/Net/NetTestSupport.h"

namespace {

constexpr int kWriters = 4;

std::string ValueFor(int writer, long round) {
  return "w" + std::to_string(writer) + " r" + std::to_string(round) + " " + std::string(5000, 'x');
}

// The child: writers that store their own key over and over and report each
// answered write through the pipe ("<writer> <round>\n"). Ends by itself
// after a while, should nobody kill it.
[[noreturn]] void WriteForever(const std::string& folder, int reportFd) {
  tools::DatabaseStore store(folder);
  std::string error;
  if (!store.Open(&error, {}, {})) ::_exit(3);
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&store, w, reportFd] {
      for (long round = 1; round < 100000; ++round) {
        if (!store.Put("Users_6", "key" + std::to_string(w), ValueFor(w, round), std::nullopt)) ::_exit(4);
        std::string line = std::to_string(w) + " " + std::to_string(round) + "\n";
        if (::write(reportFd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(5);
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::seconds(20));
  ::_exit(6);
}

TEST(DatabaseStoreCrash, KilledWritersLoseNoAnsweredWrite) {
  pdtest::TempFolder folder;
  std::mt19937 random(4711);
  std::map<int, long> answered;
  size_t reported = 0;
  for (int kill = 0; kill < 20; ++kill) {
    pdtest::KilledChild child([&](int reportFd) { WriteForever(folder.Path().string(), reportFd); });
    ASSERT_TRUE(child.Started());
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 120));
    ASSERT_TRUE(child.Kill()) << "the child ended by itself";
    // Every report the child made before it died.
    std::string reports;
    char buffer[4096];
    for (ssize_t n; (n = ::read(child.ReportFd(), buffer, sizeof(buffer))) > 0;)
      reports.append(buffer, static_cast<size_t>(n));
    int writer = 0;
    long round = 0;
    for (size_t at = 0, end; (end = reports.find('\n', at)) != std::string::npos; at = end + 1) {
      ASSERT_EQ(std::sscanf(reports.substr(at, end - at).c_str(), "%d %ld", &writer, &round), 2);
      answered[writer] = round;
      ++reported;
    }

    tools::DatabaseStore store(folder.Path().string());
    std::string error;
    ASSERT_TRUE(store.Open(&error, {}, {})) << "after kill " << kill << ": " << error;
    for (int w = 0; w < kWriters; ++w) {
      std::optional<std::string> value = store.Value("Users_6", "key" + std::to_string(w));
      if (answered.count(w) == 0) continue;
      ASSERT_TRUE(value.has_value()) << "kill " << kill << ", writer " << w;
      // The write in flight may have landed without its answer.
      std::string last = ValueFor(w, answered[w]);
      std::string next = ValueFor(w, answered[w] + 1);
      EXPECT_TRUE(*value == last || *value == next)
          << "kill " << kill << ", writer " << w << ": " << value->substr(0, 20);
      // The next child starts its rounds anew: what is stored counts as answered.
      answered[w] = 0;
    }
    for (int w = 0; w < kWriters; ++w) {
      if (!store.Put("Users_6", "key" + std::to_string(w), ValueFor(w, 0), std::nullopt)) FAIL();
    }
  }
  // Most kills land after some answered writes, in the middle of others.
  EXPECT_GT(reported, 40u);
}

}  // namespace
