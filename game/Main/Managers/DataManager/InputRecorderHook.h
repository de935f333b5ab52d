#pragma once
// The input recorder's hooks on slot reads, on the end of each loading
// screen, on the app's pause and on each level's random seed. The developer tools install a recorder that
// remembers the first text read for each slot and hands the recorded texts
// back during a replay, lines up its recorded input with the loading
// screens and records the pauses among its input events; without one (the
// default, and in release builds) every read passes unchanged and the other
// hooks do nothing.
//
//   InputRecorderHook::Install(std::make_shared<MyRecorder>());  // null: back to pass-through
//   std::string text = InputRecorderHook::Current().LoadData("Settings", text);
//   InputRecorderHook::Current().TrackLoadedEvent();             // a loading screen has ended
//
// A hook may raise (a replay asked for a slot it never recorded); the slot
// read then counts as unreadable.
#include <memory>
#include <string>

namespace game {

class InputRecorderHook {
 public:
  virtual ~InputRecorderHook() = default;

  // key: the DataType member name ("Settings"); json: the slot text, empty
  // when the slot is empty. Returns the text to use.
  virtual std::string LoadData(const std::string& key, std::string json);
  // The same for integer slots.
  virtual int LoadIntData(const std::string& key, int data);
  // Called each time a loading screen completes, before its listeners hear it.
  virtual void TrackLoadedEvent();
  // The app went to the background (true) or came back (false).
  virtual void TrackPauseEvent(bool isPaused);
  // A level's random seed, before the level uses it: returns the seed to use
  // (a replay hands back the recorded one).
  virtual int TrackSeedEvent(int seed);

  static InputRecorderHook& Current();
  static void Install(std::shared_ptr<InputRecorderHook> hook);
};

}  // namespace game
