// The developer tools' hot paths (development builds): one captured log
// line (uncontended; target under 1 us), one recorder frame with 10 fingers
// held (target under 5 us and no heap allocation once warm) and the parse
// of a 100,000-event recording (target under 100 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "DevTools/Console/ConsoleLogCapture.h"
#include "DevTools/Recorder/ExtendedInput.h"
#include "engine/Core/Console.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

// Times OnLog alone: the capture is started before the loop and stopped after it, and the same
// message is passed in each iteration.
void BM_CapturedLine(benchmark::State& state) {
  game::DevTools::ConsoleLogCapture capture;
  capture.Start(engine::DateTime(), {});
  // Built once, outside the loop, so that constructing the string is not part of the measured
  // time.
  const std::string message = "Pantrydash 10:00:00.033 [UI]: Lock touches LoadingManager 1";
  for (auto _ : state) capture.OnLog(message, "", engine::LogType::Log);
  capture.Stop();
}
BENCHMARK(BM_CapturedLine);

// Presses ten scripted fingers, warms up, then times the touch reads and counts this thread's heap
// allocations.
void BM_RecorderFrameTenFingers(benchmark::State& state) {
  engine::Console::SetPrintEnabled(false);
  engine::Loop loop(engine::LoopClock::Virtual);
  engine::Input::Reset();
  engine::Input::Attach(loop);
  engine::ScriptedInputSource& fingers = engine::Input::UseScripted();
  engine::Scene scene("Bench");
  scene.SetActive();
  auto* input = scene.CreateGameObject("EventSystem")->AddComponent<game::DevTools::ExtendedInput>();
  // Fingers 0 to 9 land at x = 0, 10, ... 90 and are never released, so they stay held for the
  // whole run.
  for (int i = 0; i < 10; ++i) fingers.Press(i, {10.0f * i, 20});
  for (int warm = 0; warm < 3; ++warm) {
    loop.StepFrame(1.0 / 60.0);
    for (int i = 0; i < input->TouchCount(); ++i) benchmark::DoNotOptimize(input->GetTouch(i));
  }
  // Taken after the three warm frames, so buffers that grow on first use do not count.
  const long long before = bench::ThreadAllocations();
  for (auto _ : state) {
    const int count = input->TouchCount();
    for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(input->GetTouch(i));
  }
  // A total over the whole run, not per iteration.
  state.counters["allocations"] = static_cast<double>(bench::ThreadAllocations() - before);
  // Input is shared state and the loop is a local, so the input lets go of the loop before it is
  // destroyed.
  engine::Input::Detach();
  engine::Input::Reset();
}
BENCHMARK(BM_RecorderFrameTenFingers);

void BM_ParseRecording100k(benchmark::State& state) {
  engine::Console::SetPrintEnabled(false);
  std::string text = std::string(game::DevTools::ExtendedInput::kTouchesMarker) + "\n\n100000\n";
  // Four lines per event; i = 5 gives "Touch", "5", the position and "1". The number of events
  // must match the count written in the header above.
  for (int i = 0; i < 100000; ++i) text += "Touch\n" + std::to_string(i) + "\n{640.5:360.25:0}\n" + std::to_string(i % 4) + "\n";
  text += "0\n";
  engine::Scene scene("Bench");
  scene.SetActive();
  auto* input = scene.CreateGameObject("EventSystem")->AddComponent<game::DevTools::ExtendedInput>();
  for (auto _ : state) benchmark::DoNotOptimize(input->ReplayFromJson(text));
  state.SetLabel(std::to_string(input->QueuedCount()) + " events");
}
BENCHMARK(BM_ParseRecording100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
