// The play bot's whole run over the shipped levels, the way a player of the
// checks starts it: the app itself, headless, `--bot play` on a fresh
// profile folder each iteration (removed afterwards), capped at the argument's
// frame count so one iteration stays bounded whatever the bot manages.
//   BM_BotPlayRun/frames:N   wall time of one run (start, lobby, levels)
//   levels                   levels in the bot's report, per wall second
//   level_clock              the report's level clock (each level's last
//                            attempt), seconds per wall second; target at
//                            least 1000
//   run_clock                the whole run's level clock (every attempt,
//                            the waits between levels, a level cut short),
//                            seconds per wall second
//   won                      levels won in one run
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Core/TempFolder.h"

extern char** environ;

namespace {

// Runs the app with `args` and PANTRYDASH_PERSISTENT set to `persistent`,
// its output thrown away; the exit status, or -1 when it could not start.
int RunApp(const std::vector<std::string>& args, const std::string& persistent) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string(*e).rfind("PANTRYDASH_PERSISTENT=", 0) != 0) env.emplace_back(*e);
  }
  env.push_back("PANTRYDASH_PERSISTENT=" + persistent);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "48.16" (the report writes seconds as text) or a number.
double Seconds(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return std::strtod(value.get<std::string>().c_str(), nullptr);
  return 0.0;
}

void BM_BotPlayRun(benchmark::State& state) {
  const std::string frames = std::to_string(state.range(0));
  double levels = 0.0, levelClock = 0.0, runClock = 0.0, won = 0.0;
  for (auto _ : state) {
    coretest::TempFolder folder;  // the run's profile folder, removed with its report
    if (folder.Path().empty()) {
      state.SkipWithError("no temporary folder for the run");
      return;
    }
    const std::string report = folder.Path() + "/report.json";
    const auto began = std::chrono::steady_clock::now();
    const int exitCode = RunApp({PD_APP_PATH, "--data", PD_TEST_DATA_DIR, "--headless", "--bot", "play",
                                 "--frames", frames, "--bot-report", report},
                                folder.Path());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    // A run that does not win everything still counts what it did (exit code 1).
    if (exitCode < 0 || exitCode > 1) {
      state.SkipWithError(("the app ended with " + std::to_string(exitCode)).c_str());
      return;
    }
    std::ifstream in(report);
    const nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.contains("levels")) {
      state.SkipWithError("the run wrote no report");
      return;
    }
    for (const nlohmann::json& level : parsed["levels"]) {
      levels += 1.0;
      levelClock += Seconds(level.value("levelClockSeconds", nlohmann::json()));
    }
    runClock += Seconds(parsed.value("runLevelClockSeconds", nlohmann::json()));
    won += parsed.value("won", 0);
  }
  state.counters["levels"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
  state.counters["level_clock"] = benchmark::Counter(levelClock, benchmark::Counter::kIsRate);
  state.counters["run_clock"] = benchmark::Counter(runClock, benchmark::Counter::kIsRate);
  state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
}

}  // namespace

// The frame cap: the whole sample run (a little over 3000 frames when every level is
// won at once), and a bounded part of it while a level keeps the bot playing
// until it gives up.
BENCHMARK(BM_BotPlayRun)
    ->ArgName("frames")
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
BENCHMARK_MAIN();
