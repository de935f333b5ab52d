#pragma once
// Stand-in for the hosted analytics service. It takes an event name and an
// ordered list of parameters, each a name with a text or a double value, and
// sends nothing anywhere: each event becomes one JSON line appended to
// "Analytics/events.jsonl" in the persistent folder, and the last 1000 events
// stay in memory for tests and the developer tools.
//
//   using Parameter = engine::AnalyticsService::Parameter;
//   engine::AnalyticsService::DefaultInstance().LogEvent(
//       "purchase_completed", {Parameter::Text("package_id", "gems_100"), Parameter::Double("value", 4.99)});
//
// One line per event, written by the JSON library (texts escaped, doubles in
// their shortest round-trip form, invalid UTF-8 replaced):
//
//   {"time":"2024-05-01T11:03:07.000Z","name":"purchase_completed",
//    "params":[{"name":"package_id","text":"gems_100"},{"name":"value","double":4.99}]}
//
// The time is the engine clock's UTC time. When a line would take the file
// past 1 MB, the file is first renamed to "events.1.jsonl" (replacing the
// older one) and a new "events.jsonl" starts. A line that cannot be written
// raises WriteError; the event is in memory all the same. Main thread only.
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Core/DateTime.h"

namespace engine {

class AnalyticsService {
 public:
  static constexpr std::string_view kFolder = "Analytics";
  static constexpr std::string_view kFileName = "events.jsonl";
  static constexpr std::string_view kOlderFileName = "events.1.jsonl";
  static constexpr size_t kMaxFileBytes = 1024 * 1024;
  static constexpr size_t kKeptEvents = 1000;

  struct Parameter {
    std::string name;
    std::variant<std::string, double> value;

    static Parameter Text(std::string name, std::string text) { return {std::move(name), std::move(text)}; }
    static Parameter Double(std::string name, double number) { return {std::move(name), number}; }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool operator==(const Parameter&) const = default;
  };

  struct Event {
    DateTime time;  // UTC
    std::string name;
    std::vector<Parameter> parameters;
  };

  // A line of the events file could not be written.
  class WriteError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  AnalyticsService() = default;
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  static AnalyticsService& DefaultInstance();
  // A fresh stand-in with no events in memory (tests); the files stay.
  static void ResetDefaultInstance();

  // Keeps the event, then appends its line to the events file.
  void LogEvent(std::string_view name, std::span<const Parameter> parameters = {});
  void LogEvent(std::string_view name, std::initializer_list<Parameter> parameters) {
    LogEvent(name, std::span<const Parameter>(parameters.begin(), parameters.size()));
  }

  // The last kKeptEvents events, oldest first.
  const std::deque<Event>& RecentEvents() const { return _recent; }
  void ClearRecentEvents() { _recent.clear(); }

  // The line of an event, without the line break.
  static std::string ToJsonLine(const Event& event);
  // "yyyy-MM-ddTHH:mm:ss.fffZ" of a UTC time.
  static std::string TimeText(DateTime utc);

  static std::string FilePath();
  static std::string OlderFilePath();
  // Removes both events files (all the player's data is being deleted);
  // true when neither is left.
  static bool DeleteFiles();

 private:
  static void Append(const std::string& line);

  std::deque<Event> _recent;
};

}  // namespace engine
