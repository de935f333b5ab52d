/*
 * Records outside input in one queue and plays such a queue back. While live, the hooks and input
 * overrides append to _datas in call order, and LoadData keeps slot texts. ReplayFromJson swaps in
 * a parsed recording, whose head is then consumed once its frame is reached: TouchCount takes
 * touches and ends the replay when the queue is empty, MouseEvent takes clicks, ProcessDueEvents
 * takes seeds, commands and pauses, and TrackLoadedEvent shifts the remaining times. In a replay
 * GetTouch just reads the slots that TouchCount fills, so TouchCount must be called first in a
 * frame.
 */
#include "DevTools/Recorder/ExtendedInput.h"

#include <algorithm>

#include "DevTools/Recorder/EventDebugPanelInputData.h"
#include "DevTools/Recorder/EventLoadedInputData.h"
#include "DevTools/Recorder/EventPauseInputData.h"
#include "DevTools/Recorder/EventSeedInputData.h"
#include "DevTools/Recorder/RecordingText.h"
#include "DevTools/Recorder/TouchInputData.h"
#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/MessageReceiver.h"

namespace game::DevTools {

namespace {

engine::WeakRef<ExtendedInput>& Current() {
  static engine::WeakRef<ExtendedInput> instance;
  return instance;
}

engine::Touch CancelledTouch(int finger) {
  engine::Touch touch;
  touch.fingerId = finger;
  touch.phase = engine::TouchPhase::Canceled;
  return touch;
}

void SendToController(const std::string& message, const std::vector<std::string>& args) {
  engine::MessageReceiver::Send(engine::GameObject::Find("/Controller"), message, args);
}

}  // namespace

ExtendedInput::ExtendedInput() {
  for (int i = 0; i < kTouchSlots; ++i) {
    _touches[i] = CancelledTouch(i);
    _lastTouchTimes[i] = -1;
  }
  // The newest recorder takes over the static hooks.
  Current() = this;
}

ExtendedInput::~ExtendedInput() {
  // An older recorder that is destroyed later must not clear the registration of a newer one.
  if (Current().Get() == this) Current().Reset();
}

ExtendedInput* ExtendedInput::Instance() {
  return Current().Get();
}

float ExtendedInput::Frame() {
  return static_cast<float>(engine::Time::FrameCount());
}

const std::string* ExtendedInput::FirstLoad(const std::string& key) const {
  auto it = std::find_if(_firstLoadJsons.begin(), _firstLoadJsons.end(),
                         [&key](const auto& entry) { return entry.first == key; });
  return it == _firstLoadJsons.end() ? nullptr : &it->second;
}

std::string ExtendedInput::LoadData(const std::string& key, std::string json) {
  ExtendedInput* self = Instance();
  if (self == nullptr) return json;
  if (self->_isReplay) {
    if (const std::string* recorded = self->FirstLoad(key)) return *recorded;
    Log::Warning(Channel::Debug, "Replay: the recording holds no slot " + key + "; the stored one is used");
    return json;
  }
  // The first text read is the one kept: a slot saved and read again later must not replace the
  // state the recording started from.
  if (self->FirstLoad(key) == nullptr) self->_firstLoadJsons.emplace_back(key, json);
  return json;
}

int ExtendedInput::LoadIntData(const std::string& key, int data) {
  ExtendedInput* self = Instance();
  if (self == nullptr) return data;
  // The number travels as text, so int slots share the record and replay path of LoadData.
  // Recorded text that is not a number falls back to the live value.
  const std::string text = LoadData(key, std::to_string(data));
  if (std::optional<int> value = RecordingText::ParseInt(text)) return *value;
  Log::Warning(Channel::Debug, "Replay: the recorded slot " + key + " is not a number; the stored one is used");
  return data;
}

void ExtendedInput::TrackEvent(InputType type, const std::vector<std::string>& args) {
  ExtendedInput* self = Instance();
  if (self == nullptr || self->_isReplay) return;
  const std::string first = args.empty() ? std::string() : args[0];
  if (type == InputType::EventPause) {
    self->Record(std::make_unique<EventPauseInputData>(Frame(), first == "True"));
  } else if (type == InputType::EventDebugPanel) {
    self->Record(std::make_unique<EventDebugPanelInputData>(Frame(), first));
  }
}

void ExtendedInput::TrackLoadedEvent() {
  ExtendedInput* self = Instance();
  if (self == nullptr) return;
  if (self->_isReplay) {
    self->Realign();
  } else {
    self->Record(std::make_unique<EventLoadedInputData>(Frame()));
  }
}

int ExtendedInput::TrackSeedEvent(int seed) {
  ExtendedInput* self = Instance();
  if (self == nullptr) return seed;
  if (!self->_isReplay) {
    self->Record(std::make_unique<EventSeedInputData>(seed));
    return seed;
  }
  // Seeds due at the head are moved to _seeds first. They are handed out in recorded order, one
  // per call, whatever the live seed is.
  self->ProcessDueEvents();
  if (self->_seeds.empty()) {
    Log::Warning(Channel::Debug, "Replay: no recorded seed left; the live seed is used");
    return seed;
  }
  const int recorded = self->_seeds.front();
  self->_seeds.pop_front();
  return recorded;
}

// Never during a replay: a real press would join the queue being replayed
// and come out at once. Touches and clicks are left out while the console
// shows (IsRecording); its commands are recorded.
void ExtendedInput::Record(std::unique_ptr<InputData> data) {
  if (_isReplay) return;
  _datas.push_back(std::move(data));
}

bool ExtendedInput::HeadDue() const {
  // Looking at the head alone keeps the recorded order: a later entry waits for those before it,
  // even if its own time has passed. Seeds, recorded at 0, are due as soon as they reach the head.
  return !_datas.empty() && _datas.front()->Time <= Frame();
}

bool ExtendedInput::MouseEvent(InputType type, int button, bool real) {
  if (_isReplay && HeadDue() && _datas.front()->Type == type) {
    // Mouse events are stored as TouchInputData too, so the matching type makes this cast valid.
    // The position is kept for the MousePosition calls that follow.
    auto* data = static_cast<TouchInputData*>(_datas.front().get());
    _mousePosition = engine::Vector2(data->Value.x, data->Value.y);
    _datas.pop_front();
    return true;
  }
  if (IsRecording() && button == 0 && real) {
    const engine::Vector2 at = EventInput::MousePosition();
    Record(std::make_unique<TouchInputData>(type, Frame(), engine::Vector3(at.x, at.y, 0), 0));
    return true;
  }
  return real;
}

bool ExtendedInput::GetMouseButtonDown(int button) {
  return MouseEvent(InputType::ButtonDown, button, EventInput::GetMouseButtonDown(button));
}

bool ExtendedInput::GetMouseButtonUp(int button) {
  return MouseEvent(InputType::ButtonUp, button, EventInput::GetMouseButtonUp(button));
}

bool ExtendedInput::GetMouseButton(int button) {
  return MouseEvent(InputType::MouseButton, button, EventInput::GetMouseButton(button));
}

engine::Vector2 ExtendedInput::MousePosition() {
  return _isReplay ? _mousePosition : EventInput::MousePosition();
}

int ExtendedInput::TouchCount() {
  if (!_isReplay) return EventInput::TouchCount();
  ApplyDueTouches();
  // Checked before ProcessDueEvents, so when that call empties the queue the replay ends at the
  // next TouchCount.
  if (_datas.empty()) {
    Log::Warning(Channel::Debug, "Finish replay");
    _isReplay = false;
  }
  ProcessDueEvents();
  return static_cast<int>(std::count_if(std::begin(_touches), std::end(_touches), [](const engine::Touch& t) {
    return t.phase != engine::TouchPhase::Canceled;
  }));
}

engine::Touch ExtendedInput::GetTouch(int index) {
  if (_isReplay) return index >= 0 && index < kTouchSlots ? _touches[index] : engine::Touch{};
  engine::Touch touch = EventInput::GetTouch(index);
  // A touch is recorded when its phase changes, not on each call: ten frames in one phase leave
  // one entry. The slot is updated even while recording is off, so the comparison stays current.
  if (index >= 0 && index < kTouchSlots && touch.phase != _touches[index].phase) {
    _touches[index] = touch;
    if (IsRecording()) {
      Record(std::make_unique<TouchInputData>(InputType::Touch, Frame(),
                                              engine::Vector3(touch.position.x, touch.position.y, index),
                                              static_cast<int>(touch.phase)));
    }
  }
  return touch;
}

void ExtendedInput::ApplyDueTouches() {
  const float now = Frame();
  // An end is seen for exactly one frame.
  for (int i = 0; i < kTouchSlots; ++i) {
    // _lastTouchTimes holds the frame in which the slot was filled. An end applied in frame 50
    // survives repeated calls in that frame and is cancelled in frame 51.
    if (_touches[i].phase == engine::TouchPhase::Ended && _lastTouchTimes[i] != now)
      _touches[i] = CancelledTouch(i);
  }
  while (HeadDue() && _datas.front()->Type == InputType::Touch) {
    auto* data = static_cast<TouchInputData*>(_datas.front().get());
    const int slot = static_cast<int>(data->Value.z);
    // The slot number was stored in z as a float. It must be whole and within 0 to 9, so 2.5 is
    // refused rather than cut to 2, and the phase must lie within the enum. A refused entry is
    // still removed, or it would block the queue.
    if (slot >= 0 && slot < kTouchSlots && data->Value.z == static_cast<float>(slot) && data->Phase >= 0 &&
        data->Phase <= static_cast<int>(engine::TouchPhase::Canceled)) {
      engine::Touch touch;
      touch.fingerId = slot;
      touch.position = engine::Vector2(data->Value.x, data->Value.y);
      touch.phase = static_cast<engine::TouchPhase>(data->Phase);
      _touches[slot] = touch;
      _lastTouchTimes[slot] = now;
    }
    _datas.pop_front();
  }
}

void ExtendedInput::ProcessDueEvents() {
  while (HeadDue()) {
    InputData* head = _datas.front().get();
    if (head->Type == InputType::EventSeed) {
      _seeds.push_back(static_cast<EventSeedInputData*>(head)->Seed);
    } else if (head->Type == InputType::EventDebugPanel) {
      SendToController(static_cast<EventDebugPanelInputData*>(head)->Message, {});
    } else if (head->Type == InputType::EventPause) {
      SendToController("OnApplicationPause",
                       {static_cast<EventPauseInputData*>(head)->IsPaused ? "True" : "False"});
    } else {
      // Touches, clicks and loading markers stay at the head for ApplyDueTouches, MouseEvent and
      // Realign to take.
      break;
    }
    // A command's handler may have started another replay meanwhile.
    if (!_datas.empty() && _datas.front().get() == head) _datas.pop_front();
  }
}

void ExtendedInput::Realign() {
  auto marker = std::find_if(_datas.begin(), _datas.end(),
                             [](const auto& data) { return data->Type == InputType::EventLoaded; });
  if (marker == _datas.end()) return;
  // Read before the erase, which destroys the marker along with everything still unplayed in front
  // of it.
  const float markerTime = (*marker)->SourceTime;
  _datas.erase(_datas.begin(), marker + 1);
  const float now = Frame();
  for (auto& data : _datas) {
    // Entries behind the next marker wait for that loading's own shift. For the others, a marker
    // recorded at frame 300 and reached at 350 moves an event from 310 to 360. SourceTime stays
    // untouched, so shifts do not add up.
    if (data->Type == InputType::EventLoaded) break;
    data->Time = data->SourceTime - markerTime + now;
  }
}

std::string ExtendedInput::ConvertToJson() const {
  // Each list is preceded by its count, which is how ReplayFromJson knows where the events end and
  // the slots begin. A slot takes two lines, key then text, so neither may contain a line break.
  std::string out = std::to_string(_datas.size()) + "\n";
  for (const auto& data : _datas) data->ConvertToJson(out);
  out += std::to_string(_firstLoadJsons.size()) + "\n";
  for (const auto& [key, json] : _firstLoadJsons) out += key + "\n" + json + "\n";
  return out;
}

bool ExtendedInput::ReplayFromJson(const std::string& text) {
  // Everything is parsed into locals first, so a text that breaks halfway leaves the current
  // queue, slots and mode as they were.
  std::deque<std::unique_ptr<InputData>> datas;
  std::vector<std::pair<std::string, std::string>> jsons;
  try {
    RecordingText reader(text);
    reader.SkipPast(kTouchesMarker);
    const int count = reader.ReadInt("the event count");
    if (count < 0) throw RecordingTextError("the event count is below 0");
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<InputData> data = InputData::Create(reader.ReadLine());
      data->Time = data->SourceTime = reader.ReadFloat("an event time");
      data->Parse(reader);
      datas.push_back(std::move(data));
    }
    const int entries = reader.ReadInt("the slot count");
    if (entries < 0) throw RecordingTextError("the slot count is below 0");
    for (int i = 0; i < entries; ++i) {
      std::string key(reader.ReadLine());
      std::string json(reader.ReadLine());
      jsons.emplace_back(std::move(key), std::move(json));
    }
  } catch (const RecordingTextError& e) {
    Log::Error(Channel::Debug, std::string("The replay cannot start: ") + e.what());
    return false;
  }
  // Slots and seeds left from live play or an earlier replay would otherwise leak into this one.
  for (int i = 0; i < kTouchSlots; ++i) {
    _touches[i] = CancelledTouch(i);
    _lastTouchTimes[i] = -1;
  }
  _seeds.clear();
  _datas = std::move(datas);
  _firstLoadJsons = std::move(jsons);
  _isReplay = true;
  Log::Info(Channel::Debug, "Replay of " + std::to_string(_datas.size()) + " recorded events");
  return true;
}

}  // namespace game::DevTools
