/*
 * Keeps one process-wide state that mirrors a JSON file. The calls that need the schedule,
 * channels or permissions go through Loaded, which reads the file on first use or when the
 * persistent folder has changed. Calls that change saved data then pass the state to Write, which
 * replaces the whole file. The scripted answer and the request count live in memory only.
 */
#include "engine/Notifications/LocalNotifications.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace engine {

namespace {

// The path doubles as the loaded mark: while it is empty or names another folder's file, Loaded
// reads again.
struct State {
  std::string path;  // the file the memory was read from
  std::vector<NotificationChannelInfo> channels;
  std::vector<LocalNotification> scheduled;
  std::set<std::string> granted;
  bool answer = true;
  int requests = 0;
};

State& Memory() {
  static State state;
  return state;
}

std::string FilePath() {
  return Paths::PersistentFolder() + "/" + LocalNotifications::kFileName;
}

// The memory of the current persistent folder, read from its file once.
State& Loaded() {
  State& state = Memory();
  const std::string path = FilePath();
  // Also true after a failed read, since the path is set before reading; a missing or unreadable
  // file is therefore not tried again on each call.
  if (state.path == path) return state;
  // The answer may be scripted before the first load, so it is carried over the reset below. The
  // request count is not and restarts at 0.
  const bool answer = state.answer;
  state = State{};
  state.path = path;
  state.answer = answer;
  const auto text = Files::ReadText(path);
  if (!text) return state;
  try {
    const auto doc = nlohmann::json::parse(*text);
    for (const auto& item : doc.value("scheduled", nlohmann::json::array())) {
      LocalNotification n;
      // An entry without "id" or "fireTicks" throws and ends the whole load; the other fields fall
      // back to defaults.
      n.id = item.at("id").get<int>();
      n.channel = item.value("channel", "");
      n.title = item.value("title", "");
      n.text = item.value("text", "");
      n.fireTime = DateTime(item.at("fireTicks").get<int64_t>(),
                            static_cast<DateTimeKind>(item.value("fireKind", 0)));
      n.smallIcon = item.value("smallIcon", "");
      n.largeIcon = item.value("largeIcon", "");
      state.scheduled.push_back(n);
    }
    for (const auto& item : doc.value("channels", nlohmann::json::array())) {
      state.channels.push_back({item.value("id", ""), item.value("name", ""), item.value("description", ""),
                                item.value("importance", NotificationChannelInfo::kDefaultImportance)});
    }
    for (const auto& item : doc.value("granted", nlohmann::json::array())) state.granted.insert(item.get<std::string>());
  } catch (const std::exception& e) {
    Console::Error(std::string("The notification schedule ") + path + " is unreadable, it starts empty: " +
                      e.what());
    // The error may come halfway through the lists, so what was already read is dropped and no
    // partial schedule remains.
    state.scheduled.clear();
    state.channels.clear();
    state.granted.clear();
  }
  return state;
}

void Write(const State& state) {
  nlohmann::json doc;
  doc["scheduled"] = nlohmann::json::array();
  for (const auto& n : state.scheduled) {
    doc["scheduled"].push_back({{"id", n.id},
                                {"channel", n.channel},
                                {"title", n.title},
                                {"text", n.text},
                                {"fireTicks", n.fireTime.Ticks()},
                                {"fireKind", static_cast<int>(n.fireTime.Kind())},
                                {"smallIcon", n.smallIcon},
                                {"largeIcon", n.largeIcon}});
  }
  doc["channels"] = nlohmann::json::array();
  for (const auto& c : state.channels) {
    doc["channels"].push_back(
        {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  }
  doc["granted"] = state.granted;
  // A failed write is only logged: the change stays in memory and goes out with the next
  // successful write.
  if (!Files::WriteAtomic(state.path, doc.dump(2)))
    Console::Error("The notification schedule " + state.path + " could not be written");
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannelInfo& channel) {
  State& state = Loaded();
  auto it = std::find_if(state.channels.begin(), state.channels.end(),
                         [&](const NotificationChannelInfo& c) { return c.id == channel.id; });
  // A known id is overwritten in place, so the channel keeps its position in the list.
  if (it != state.channels.end()) {
    *it = channel;
  } else {
    state.channels.push_back(channel);
  }
  Write(state);
}

std::vector<NotificationChannelInfo> LocalNotifications::Channels() {
  return Loaded().channels;
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
  State& state = Loaded();
  // Erasing first keeps ids unique, which lets Find stop at its first match. The replacement moves
  // to the end.
  std::erase_if(state.scheduled, [&](const LocalNotification& n) { return n.id == notification.id; });
  state.scheduled.push_back(notification);
  Write(state);
}

void LocalNotifications::Cancel(int id) {
  State& state = Loaded();
  // An unknown id removes nothing, and the file is then left untouched.
  if (std::erase_if(state.scheduled, [&](const LocalNotification& n) { return n.id == id; }) > 0) Write(state);
}

std::vector<LocalNotification> LocalNotifications::Scheduled() {
  return Loaded().scheduled;
}

std::optional<LocalNotification> LocalNotifications::Find(int id) {
  for (const auto& n : Loaded().scheduled) {
    if (n.id == id) return n;
  }
  return std::nullopt;
}

bool LocalNotifications::HasPermission(const std::string& permission) {
  return Loaded().granted.contains(permission);
}

void LocalNotifications::RequestPermission(const std::string& permission) {
  State& state = Loaded();
  // Counted before the answer is looked at, so refused requests count too. A refusal does not take
  // back a permission granted earlier.
  ++state.requests;
  if (!state.answer) return;
  state.granted.insert(permission);
  Write(state);
}

void LocalNotifications::SetPermissionAnswer(bool isGranted) {
  // Goes to Memory directly, so scripting an answer never triggers a read of the file.
  Memory().answer = isGranted;
}

int LocalNotifications::PermissionRequestCount() {
  return Loaded().requests;
}

void LocalNotifications::Reset() {
  // The empty path makes the next Loaded call read the file. The scripted answer returns to
  // granted and the request count to 0.
  Memory() = State{};
}

}  // namespace engine
