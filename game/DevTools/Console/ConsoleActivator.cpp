/*
 * Runs an in-game debug overlay whose buttons send named messages to the game's controller object,
 * and which also saves or uploads the session's log. SetActive is the centre: showing the overlay
 * discards the old canvas and builds a new one from PageButtons for the current _page, so labels
 * reflect the state at that moment. Most actions therefore change some state first and then go
 * through SetActive again. The overlay opens on a back key plus touch, on a long spell of low
 * frame rate, or when the log capture stops. The start time and a pending replay are process-wide
 * and have to be set before Awake and AttachRecorder use them.
 */
#include "DevTools/Console/ConsoleActivator.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "DevTools/Console/ConsoleLogSender.h"
#include "DevTools/Console/ConsoleTimeFormat.h"
#include "DevTools/FPS/FPSDisplay.h"
#include "DevTools/Localization/LocalizationHelperView.h"
#include "DevTools/Recorder/ExtendedInput.h"
#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "Main/Utils/MathUtil.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Preferences.h"
#include "engine/Device/Device.h"
#include "engine/Events/BaseInputModule.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/GraphicRaycaster.h"
#include "engine/Events/StandaloneInputModule.h"
#include "engine/Input/Input.h"
#include "engine/Net/UrlEscape.h"
#include "engine/Platform/Platform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/MessageReceiver.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace game::DevTools {

namespace {

// Sizes are in canvas units against the 1280 by 720 reference resolution set in Build, so the
// 600-high panel leaves 120 units of height free.
constexpr float kPanelWidth = 560;
constexpr float kPanelHeight = 600;
constexpr float kSpacing = 20;
constexpr float kFontSize = 30;
constexpr float kLanguageWidth = 160;
constexpr float kLanguageHeight = 50;

// State that outlives a single console object and can be set before one exists.
struct Statics {
  engine::DateTime startTime;
  std::string pendingReplay;
};
Statics& S() {
  static Statics statics;
  return statics;
}

// The running game's services: null before the game has started.
Context* RunningContext() {
  // Each lookup runs only if the one before it found something, so callers have a single pointer
  // to test.
  engine::GameObject* controller = engine::GameObject::Find("/Controller");
  auto* start = controller != nullptr ? controller->GetComponent<GameStartBehaviour>() : nullptr;
  return start != nullptr ? start->GetContext() : nullptr;
}

// With no current platform the answer is false, so the overlay is allowed to open.
bool Headless() {
  engine::Platform* platform = engine::Platform::Current();
  return platform != nullptr && platform->IsHeadless();
}

// Anchors on opposite corners with zero offsets make the rectangle fill its parent and follow the
// parent's size.
engine::RectTransform* Stretch(engine::GameObject* go) {
  engine::RectTransform* rect = go->GetRectTransform();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return rect;
}

engine::Text* AddLabel(engine::GameObject* parent, const std::string& text) {
  engine::GameObject* go = engine::GameObject::CreateWithRect("Label", parent->GetTransform());
  Stretch(go);
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetColor(engine::Color::Black());
  label->SetFontSize(kFontSize);
  // The maximum equals the normal size, so automatic sizing can shrink a long label to fit but
  // does not enlarge a short one.
  label->SetFontSizeMax(kFontSize);
  label->SetAutoSize(true);
  label->SetWordWrapping(false);
  label->SetHorizontalAlignment(engine::TextHorizontalAlign::Center);
  label->SetVerticalAlignment(engine::TextVerticalAlign::Middle);
  // The label covers its whole button; without this it would be a target for clicks itself, in
  // front of the button's image.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

Event<bool>& ConsoleActivator::ACTIVATED() {
  static Event<bool> event;
  return event;
}

// Awake passes this value to the log capture once, so a later call changes StartTime but not what
// the capture was given.
void ConsoleActivator::SetStartTime(const engine::DateTime& time) {
  S().startTime = time;
}

engine::DateTime ConsoleActivator::StartTime() {
  return S().startTime;
}

// Keeps the recording until AttachRecorder finds an event system to play it on. A second call
// before then replaces the first text, and an empty text means that there is nothing to replay.
void ConsoleActivator::SetPendingReplay(std::string text) {
  S().pendingReplay = std::move(text);
}

// The handler is a member because Awake and OnDestroy have to pass the same object to Add and
// Remove.
ConsoleActivator::ConsoleActivator() : _fpsHandler(this, &ConsoleActivator::OnFps) {}

ConsoleActivator::~ConsoleActivator() = default;

void ConsoleActivator::Awake() {
  // SetActive compares against this thread, so Awake has to run on the thread that owns the scene.
  _mainThread = std::this_thread::get_id();
  _capture.Start(S().startTime, [this] { OnCaptureStopped(); });
  FPSDisplay::FPS_RECEIVED().Add(_fpsHandler);
  // Only the presence of the key counts, not its value; OnLowFpsToggle deletes the key to switch
  // detection off.
  _isNeedToDetectFps = engine::Preferences::HasKey(kDetectFps);
  engine::Scene* active = engine::Scene::Active();
  // The recorder needs the event system of the Main scene. If that scene is already active it is
  // attached now, otherwise the listener waits for Main to load and ignores other scenes.
  if (active != nullptr && active->Name() == "Main") {
    AttachRecorder();
  } else {
    _sceneListener = engine::SceneLoader::AddLoadedListener([this](engine::Scene* scene) {
      if (scene->Name() == "Main") AttachRecorder();
    });
  }
}

void ConsoleActivator::AttachRecorder() {
  engine::EventSystem* eventSystem = nullptr;
  for (engine::EventSystem* candidate : engine::EventSystem::All()) {
    // If several event systems belong to Main, the last one in the list is used.
    if (candidate->GetScene() != nullptr && candidate->GetScene()->Name() == "Main") eventSystem = candidate;
  }
  // Leaving before the listener is removed means that the next load of Main tries again.
  if (eventSystem == nullptr) return;
  if (_sceneListener != 0) {
    engine::SceneLoader::RemoveLoadedListener(_sceneListener);
    _sceneListener = 0;
  }
  engine::GameObject* go = eventSystem->GetGameObject();
  auto* input = go->GetComponent<ExtendedInput>();
  // An input component that is already there is reused, so attaching again does not add a second
  // one.
  if (input == nullptr) input = go->AddComponent<ExtendedInput>();
  // Every input module on the object reads through the recorder from here on; this comes before
  // the replay starts, so replayed input reaches them.
  for (engine::BaseInputModule* module : go->GetComponents<engine::BaseInputModule>()) module->SetInputOverride(input);
  if (!S().pendingReplay.empty()) {
    input->ReplayFromJson(S().pendingReplay);
    // Cleared after use, so that a later attach does not play the same recording again.
    S().pendingReplay.clear();
  }
}

void ConsoleActivator::Start() {
  // Despite its name this holds the time at which the console started, and Update measures
  // kStartDelay from it.
  _firstPressedBackTime = engine::Time::GameTime();
  _started = true;
  // A fixed seed gives MathUtil the same starting point in every run.
  MathUtil::InitSeed(0);
}

// Undoes what Awake registered, since the capture, the frame-rate event and the scene loader hold
// callbacks into this object. Dropping _senders gives up the console's hold on uploads that have
// not answered yet.
void ConsoleActivator::OnDestroy() {
  _capture.Stop();
  FPSDisplay::FPS_RECEIVED().Remove(_fpsHandler);
  if (_sceneListener != 0) engine::SceneLoader::RemoveLoadedListener(_sceneListener);
  _sceneListener = 0;
  _buttonListeners.clear();
  _senders.clear();
}

// Opens the overlay when a touch is down within kBackWindow of the back key being held. While the
// key stays down the time is renewed each frame, so the window counts from its release. Nothing
// happens during the first kStartDelay after Start or while the overlay already shows.
void ConsoleActivator::Update() {
  const float now = engine::Time::GameTime();
  if (now - _firstPressedBackTime < kStartDelay || IsActive()) return;
  if (engine::Input::GetKey(engine::KeyCode::Escape)) _lastPressedBackTime = now;
  if (now - _lastPressedBackTime < kBackWindow && engine::Input::TouchCount() > 0) SetActive(true);
}

// Opens the overlay once the rate has stayed below 60 for more than kLowFpsSeconds without a
// break. A change in either direction restarts the timer: readings of 55, 61, 55 begin a new spell
// at the last one, while exactly 60 does not count as low.
void ConsoleActivator::OnFps(float fps) {
  if (!_isNeedToDetectFps) return;
  const bool low = fps < 60;
  const float now = engine::Time::RealtimeSinceStartup();
  if (low != _isLowerFps) {
    _isLowerFps = low;
    _lastTime = now;
  } else if (low && now - _lastTime > kLowFpsSeconds) {
    if (Headless()) {
      // Without a display the spell is only restarted. In the other branch SetActive restarts it,
      // as it sets _lastTime too.
      _lastTime = now;
    } else {
      SetActive(true);
    }
  }
}

void ConsoleActivator::OnCaptureStopped() {
  // When this arrives on another thread SetActive returns at once, and what remains is the stored
  // page, which is used the next time the overlay is built.
  if (!Headless()) SetActive(true);
  _page = ConsolePageType::Dropbox;
}

// A canvas that was built but is hidden counts as inactive, and so does one that was never built
// or has been destroyed.
bool ConsoleActivator::IsActive() const {
  engine::GameObject* canvas = _canvasGo.Get();
  return canvas != nullptr && canvas->ActiveSelf();
}

// Shows or hides the overlay. Showing replaces an existing canvas even if it is already visible,
// which is how pages are refreshed; hiding keeps the canvas but builds one first if there is none.
// Calls from other threads are dropped, not queued.
void ConsoleActivator::SetActive(bool value) {
  if (std::this_thread::get_id() != _mainThread) return;
  // Subscribers are told before anything changes, so during this call IsActive still gives the old
  // state.
  ACTIVATED().Invoke(value);
  // The recorder's flag is the opposite of the overlay's state, so it is off while the console
  // shows.
  if (ExtendedInput* input = ExtendedInput::Instance()) input->IsActivate = !value;
  if (_canvasGo.Get() != nullptr && value) DestroyOverlay();
  try {
    for (engine::Camera* camera : engine::Camera::AllCameras()) camera->SetRendererIndex(value ? 1 : 0);
  } catch (const std::exception& e) {
    // A failure while switching cameras is logged and goes no further, so the overlay still opens
    // or closes.
    engine::Console::Exception(e);
  }
  if (_canvasGo.Get() == nullptr) Build();
  _lastTime = engine::Time::RealtimeSinceStartup();
  if (engine::GameObject* canvas = _canvasGo.Get()) canvas->SetActive(value);
  // This has to follow Build, which creates the label. On hiding, the meter is given null so that
  // it stops using a label that the next showing will destroy.
  if (auto* fps = GetComponent<FPSDisplay>()) fps->SetLabel(value ? _fpsLabel.Get() : nullptr);
}

void ConsoleActivator::DestroyOverlay() {
  for (auto& listener : _buttonListeners) listener->Dispose();
  _buttonListeners.clear();
  if (engine::GameObject* canvas = _canvasGo.Get()) engine::Object::Destroy(canvas);
  // The references are cleared by hand so that SetActive sees no canvas and builds a new one
  // within the same call.
  _canvasGo.Reset();
  _buttonsRoot.Reset();
  _txtDropboxLabel.Reset();
  _fpsLabel.Reset();
}

void ConsoleActivator::Main() {
  _page = ConsolePageType::Main;
  SetActive(false);
  SetActive(true);
}

void ConsoleActivator::Back() {
  _page = ConsolePageType::Main;
  SetActive(false);
  SetActive(true);
  SetActive(true);
}

// Ends hidden and on the main page, with a canvas already built for it. Subscribers of ACTIVATED
// hear false, true and false in turn.
void ConsoleActivator::Close() {
  _page = ConsolePageType::Main;
  SetActive(false);
  SetActive(true);
  SetActive(false);
}

// Hides and shows the overlay on the same page, which rebuilds its buttons and so renews labels
// that contain values.
void ConsoleActivator::UpdateConsole() {
  SetActive(false);
  SetActive(true);
}

void ConsoleActivator::ShowPage(ConsolePageType page) {
  _page = page;
  SetActive(false);
  SetActive(true);
}

// Logs the command with its first argument, records it with all of them, then delivers it. For
// OnStartLiveOpWithBundleName with GardenParty and ChefsFlowers the log line ends at GardenParty,
// while the recorder gets three strings.
void ConsoleActivator::SendMessage(const std::string& value, const std::vector<std::string>& args) {
  Log::Info(Channel::Debug, args.empty() ? value : value + " " + args[0]);
  std::vector<std::string> recorded{value};
  recorded.insert(recorded.end(), args.begin(), args.end());
  // Recorded before delivery, so the command comes ahead of any events that its handling causes.
  ExtendedInput::TrackEvent(InputType::EventDebugPanel, recorded);
  engine::MessageReceiver::Send(engine::GameObject::Find("/Controller"), value, args);
}

void ConsoleActivator::Command(const std::string& name, bool hide) {
  CommandWithArg(name, {}, hide);
}

// The message goes out before the overlay is hidden, so its receiver runs while the console is
// still active.
void ConsoleActivator::CommandWithArg(const std::string& name, std::vector<std::string> args, bool hide) {
  SendMessage(name, args);
  if (hide) SetActive(false);
}

// For commands that change a number shown on a button. The message goes first, so that the rebuilt
// labels read the new value.
void ConsoleActivator::RebuildCommand(const std::string& name) {
  SendMessage(name);
  UpdateConsole();
}

// Gives 0 when the game or its manager is not there yet, so the page can still be built; its
// buttons then read 1 and -1.
int ConsoleActivator::DdaRating() const {
  Context* context = RunningContext();
  DDAManager* dda = context != nullptr ? context->Get<DDAManager>() : nullptr;
  return dda != nullptr ? dda->Rating() : 0;
}

// Describes the current page as labels with actions, in display order. It runs on every build, so
// values inside labels are those of that moment, while the actions run later, on a click.
std::vector<ConsoleActivator::ButtonSpec> ConsoleActivator::PageButtons() {
  using P = ConsolePageType;
  auto page = [this](P p) { return [this, p] { ShowPage(p); }; };
  // These helpers return closures that hold their own copies of the name and arguments, because
  // the helper's parameters are gone by the time a button is clicked.
  auto send = [this](std::string name) { return [this, name] { Command(name); }; };
  auto sendHide = [this](std::string name) { return [this, name] { Command(name, true); }; };
  auto sendArg = [this](std::string name, std::vector<std::string> args) {
    return [this, name, args] { CommandWithArg(name, args, true); };
  };
  auto rebuild = [this](std::string name) { return [this, name] { RebuildCommand(name); }; };
  const ButtonSpec back{"Back", [this] { Back(); }};
  // The page is read once, so a change made from another thread meanwhile cannot mix two pages.
  switch (_page.load()) {
    case P::Main:
      return {{"Game", page(P::Game)},
              {"Dropbox", page(P::Dropbox)},
              {"DDA", page(P::DDA)},
              {"Currency", page(P::Entity)},
              {"Reset Currency", page(P::ResetEntity)},
              {"LiveOps Currency", page(P::LiveOpsEntity)},
              {"Restaurant Type Open", page(P::RestaurantType)},
              {"LiveOps Scheduler", page(P::LiveOpsScheduler)},
              {"Timer Manager", page(P::TimeManagerType)},
              {"Close", [this] { Close(); }}};
    case P::Dropbox:
      return {{_isNeedToDetectFps ? "Deactive low fps detection" : "Activate low fps detection",
               [this] { OnLowFpsToggle(); }},
              {"Open Ads Debugger", sendHide("OpenAdsDebugger")},
              {"Save", [this] { OnSaveClicked(); }},
              {"SaveToDropbox", [this] { OnSaveToDropboxClicked(); }},
              {"Load", [] {}},
              back};
    case P::Entity:
      return {{"Add lives: 1", send("AddLives")},
              {"Add coins USA: 1000", send("AddCoinsUSA")},
              {"Add coins France: 1000", send("AddCoinsFrance")},
              {"Add coins Italy: 1000", send("AddCoinsItaly")},
              {"Add gems: 1000", send("AddGems")},
              {"Add fame bucks: 1000", send("AddFameBucks")},
              {"Add Energy: 100", send("AddEnergy")},
              {"Add Tournament Cup: 100", send("AddTournamentCup")},
              {"Spend life", send("SpendLife")},
              back};
    case P::Game: {
      // Integer division drops the remainder: a stored 7 gives 2, and the buttons then name levels
      // 2, 3 and 4.
      const int level = engine::Preferences::GetInt("Level", 0) / 3;
      return {{"Reload", sendHide("SwitchToReload")},
              {"Full Upgrades", sendHide("FullUpgrades")},
              {"Clear data",
               [this] {
                 // The data is cleared before the reload is requested, and the overlay is hidden
                 // after both messages have been sent.
                 SendMessage("ClearData");
                 SendMessage("SwitchToReload");
                 SetActive(false);
               }},
              {"Previous " + std::to_string(level) + " level", rebuild("PreviousLevel")},
              {"Complete " + std::to_string(level + 1) + " level", send("CompleteLevel")},
              {"Next " + std::to_string(level + 2) + " level", rebuild("NextLevel")},
              back};
    }
    case P::DDA: {
      const int rating = DdaRating();
      return {{"NextValue " + std::to_string(rating + 1), rebuild("NextRatingValue")},
              {"PreviousValue " + std::to_string(rating - 1), rebuild("PreviousRatingValue")},
              {"Reset", rebuild("ResetRatingValue")},
              back};
    }
    case P::RestaurantType: {
      std::vector<ButtonSpec> buttons;
      const char* names[] = {"FastFood", "Hotdogs and Meatballs", "Seafood",         "Juice",
                             "Ribs And Waffles", "Mexican",       "Fish And Chicken"};
      // The argument is the position counted from one, so FastFood sends 1 and Fish And Chicken
      // sends 7. Reordering the names changes which number each of them sends.
      for (int i = 0; i < 7; ++i)
        buttons.push_back({names[i], sendArg("OnOpenRestaurant", {std::to_string(i + 1)})});
      buttons.push_back(back);
      return buttons;
    }
    case P::TimeManagerType: {
      const engine::DateTime now = DateTimeVariables::Now();
      // Taking the offset away from the shifted game time gives the time that the reload button
      // names.
      const engine::DateTime real = now - DateTimeVariables::TimeOffset;
      return {{"Next hour (" + ConsoleTimeFormat::Clock12(now.AddMinutes(60)) + ")", send("OnAddHour")},
              {"Next ten minutes (" + ConsoleTimeFormat::Clock12(now.AddMinutes(10)) + ")", send("OnTenAddMinutes")},
              {"Add 1 minute", send("OnOneAddMinutes")},
              {"Next day (" + ConsoleTimeFormat::Day(now.AddDays(1)) + ")", sendHide("OnAddDay")},
              {"Next two days (" + ConsoleTimeFormat::Day(now.AddDays(2)) + ")", sendHide("OnTwoAddDays")},
              {"Next ten days (" + ConsoleTimeFormat::Day(now.AddDays(10)) + ")", sendHide("OnTenAddDays")},
              {"Reload to : " + ConsoleTimeFormat::General(real), sendHide("OnReloadToRealTime")},
              back};
    }
    case P::LiveOpsEntity:
      return {{"Add dish coins: 100", send("OnDishPointsAdd")},
              {"Add gems bank points: 100", send("OnGemsBankPointsAdd")},
              {"Add customer coins: 100", send("OnCustomerPointsAdd")},
              {"Add dice coins: 100", send("OnDiceCoinsAdd")},
              {"Reset dice points", send("DicePointsReset")},
              {"Reset dish points", send("DishPointsReset")},
              {"Reset customer points", send("OnCustomerPointsReset")},
              {"Reset gems bank points", send("GemsBankPointsReset")},
              back};
    case P::LiveOpsScheduler:
      return {{"Food Rush Customers", sendArg("OnStartLiveOp", {"FoodRushCustomers"})},
              {"Food Rush Dishes", sendArg("OnStartLiveOp", {"FoodRushDishes"})},
              {"Gems Bank", sendArg("OnStartLiveOp", {"GemsBank"})},
              {"Monopoly", sendArg("OnStartLiveOp", {"Monopoly"})},
              {"GardenParty", sendArg("OnStartLiveOp", {"GardenParty"})},
              {"Chef's Flowers", sendArg("OnStartLiveOpWithBundleName", {"GardenParty", "ChefsFlowers"})},
              {"WeekendDeal", sendArg("OnStartLiveOp", {"WeekendDeal"})},
              back};
    case P::ResetEntity:
      return {{"Reset coins USA", send("ResetCoinsUSA")},
              {"Reset coins France", send("ResetCoinsFrance")},
              {"Reset coins Italy", send("ResetCoinsItaly")},
              {"Reset gems", send("ResetGems")},
              {"Reset fame bucks", send("ResetFameBucks")},
              {"Reset energy", send("ResetEnergy")},
              {"Reset boosters", send("ResetBoosters")},
              back};
    // These pages have no buttons, not even a way back; Build copes with the empty list.
    case P::Farm:
    case P::PurchaseDeal:
      return {};
  }
  return {};
}

// Creates the canvas with its backdrop, button column, frame-rate label and language row, then
// fills the column from PageButtons. It does not check for an earlier canvas, so SetActive calls
// it only when _canvasGo is empty.
void ConsoleActivator::Build() {
  engine::GameObject* root = engine::GameObject::CreateWithRect("Canvas", GetTransform());
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  // A high sorting order places the overlay above canvases with lower ones.
  canvas->SetSortingOrder(1000);
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1280, 720});
  scaler->SetMatchWidthOrHeight(1);
  root->AddComponent<engine::GraphicRaycaster>();
  _canvasGo = root;

  engine::GameObject* panel = engine::GameObject::CreateWithRect("Panel", root->GetTransform());
  Stretch(panel);
  auto* backdrop = panel->AddComponent<engine::Image>();
  backdrop->SetColor(engine::Color(1, 1, 1, 0));
  auto mosaic = std::make_shared<engine::Material>("Mozaika");
  mosaic->SetFloat("_TillSize", 10);
  backdrop->SetMaterial(mosaic);

  engine::GameObject* buttons = engine::GameObject::CreateWithRect("Panel", panel->GetTransform());
  engine::RectTransform* rect = buttons->GetRectTransform();
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta({kPanelWidth, kPanelHeight});
  auto* layout = buttons->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(kSpacing);
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(true);
  layout->SetChildForceExpandHeight(true);
  _buttonsRoot = buttons;

  // The frame-rate meter's label, drawn only while the console shows.
  engine::GameObject* fps = engine::GameObject::CreateWithRect("FPS", root->GetTransform());
  engine::RectTransform* fpsRect = fps->GetRectTransform();
  fpsRect->SetAnchorMin({0, 1});
  fpsRect->SetAnchorMax({0, 1});
  fpsRect->SetPivot({0, 1});
  fpsRect->SetSizeDelta({360, 40});
  fpsRect->SetAnchoredPosition({10, -10});
  engine::Text* fpsLabel = AddLabel(fps, "");
  fpsLabel->SetColor(engine::Color::White());
  fpsLabel->SetHorizontalAlignment(engine::TextHorizontalAlign::Left);
  _fpsLabel = fpsLabel;

  AddLanguageButtons(root);

  // Without an event system the buttons would get no clicks, so one is made if none is present.
  // Its parent is the console and not the canvas, so it survives DestroyOverlay and can serve
  // later builds.
  if (engine::EventSystem::Current() == nullptr && ExtendedInput::Instance() == nullptr) {
    engine::GameObject* events = engine::GameObject::Create("EventSystem", GetTransform());
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
  }

  const std::vector<ButtonSpec> specs = PageButtons();
  const float count = static_cast<float>(std::max<size_t>(specs.size(), 1));
  // Shares the panel height among the buttons after taking off the gaps. Ten buttons give (600 -
  // 20 * 9) / 10 = 42 units each and four give 135. The count is at least one, so an empty page
  // does not divide by zero.
  const float height = (kPanelHeight - kSpacing * (count - 1)) / count;
  for (const ButtonSpec& entry : specs) AddButton(buttons->GetTransform(), entry, kPanelWidth, height);
}

void ConsoleActivator::AddLanguageButtons(engine::GameObject* root) {
  Context* context = RunningContext();
  auto* localization = context != nullptr ? context->Get<LocalizationManager>() : nullptr;
  if (localization == nullptr || localization->CountLanguages() == 0) return;
  // The language switch, top right: one button per language of the sheet,
  // named as its header cell; the helper listens to them while it shows.
  engine::GameObject* row = engine::GameObject::CreateWithRect("Languages", root->GetTransform());
  // The row stays inactive until the view has all its buttons, so that it does not start working
  // with an incomplete list.
  row->SetActive(false);
  engine::RectTransform* rect = row->GetRectTransform();
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  const float count = static_cast<float>(localization->CountLanguages());
  // One gap fewer than there are buttons: three languages need 3 * 160 + 2 * 20 = 520 units.
  rect->SetSizeDelta({count * kLanguageWidth + (count - 1) * kSpacing, kLanguageHeight});
  rect->SetAnchoredPosition({-10, -10});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(kSpacing);
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(true);
  layout->SetChildForceExpandHeight(true);
  auto* view = row->AddComponent<LocalizationHelperView>();
  for (int i = 0; i < localization->CountLanguages(); ++i) {
    engine::GameObject* go =
        AddButton(row->GetTransform(), {localization->GetInfo(i).Language, {}}, kLanguageWidth, kLanguageHeight);
    view->_buttons.emplace_back(go->GetComponent<engine::Button>());
  }
  row->SetActive(true);
}

// Creates a button under the given parent. Width and height go only to the material that rounds
// the corners; the parent's layout group sets the real size, so the caller has to pass values that
// match it.
engine::GameObject* ConsoleActivator::AddButton(engine::Transform* parent, const ButtonSpec& entry, float width,
                                                float height) {
  engine::GameObject* go = engine::GameObject::CreateWithRect(entry.label, parent);
  auto* image = go->AddComponent<engine::Image>();
  auto rounded = std::make_shared<engine::Material>("RoundedCorners");
  rounded->SetVector("_WidthHeightRadius", engine::Vector4(width, height, 10, 10));
  image->SetMaterial(rounded);
  image->SetColor(engine::Color(46 / 255.0f, 168 / 255.0f, 229 / 255.0f, 233 / 255.0f));
  auto* button = go->AddComponent<engine::Button>();
  // The action is copied into the listener, because the entry belongs to a list that is gone once
  // Build returns.
  if (std::function<void()> action = entry.action) button->OnClick().AddListener([action] { action(); });
  engine::Text* label = AddLabel(go, entry.label);
  // Found by its text, so this string has to match the one on the Dropbox page; otherwise
  // UploadCallback has no label to write to.
  if (entry.label == "SaveToDropbox") _txtDropboxLabel = label;
  return go;
}

// Reads the labels from the scene, so it gives the text as it stands now, in display order. The
// language buttons sit outside this column and are left out, and before the first build the list
// is empty.
std::vector<std::string> ConsoleActivator::ButtonLabels() const {
  std::vector<std::string> labels;
  engine::GameObject* root = _buttonsRoot.Get();
  if (root == nullptr) return labels;
  engine::Transform* t = root->GetTransform();
  for (size_t i = 0; i < t->ChildCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->GetGameObject();
    if (auto* text = child->GetComponentInChildren<engine::Text>(true)) labels.push_back(text->GetText());
  }
  return labels;
}

// Compares the visible text and returns the first match. After an upload the SaveToDropbox button
// shows the result instead, so it is no longer found under its old label.
engine::GameObject* ConsoleActivator::FindButton(const std::string& label) const {
  engine::GameObject* root = _buttonsRoot.Get();
  if (root == nullptr) return nullptr;
  engine::Transform* t = root->GetTransform();
  for (size_t i = 0; i < t->ChildCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->GetGameObject();
    auto* text = child->GetComponentInChildren<engine::Text>(true);
    if (text != nullptr && text->GetText() == label) return child;
  }
  return nullptr;
}

// Goes through the button itself, so the same handlers run as for a click. The action may rebuild
// the overlay, so a button obtained from FindButton earlier should be looked up again afterwards.
bool ConsoleActivator::Press(const std::string& label) {
  engine::GameObject* go = FindButton(label);
  auto* button = go != nullptr ? go->GetComponent<engine::Button>() : nullptr;
  if (button == nullptr) return false;
  button->Press();
  return true;
}

void ConsoleActivator::OnLowFpsToggle() {
  if (_isNeedToDetectFps) {
    _isNeedToDetectFps = false;
    engine::Preferences::DeleteKey(kDetectFps);
  } else {
    _isNeedToDetectFps = true;
    _lastTime = engine::Time::RealtimeSinceStartup();
    // Starting from the not-low state makes the first low reading open a new spell, so time from
    // before the switch does not count.
    _isLowerFps = false;
    engine::Preferences::SetInt(kDetectFps, 1);
  }
  engine::Preferences::Save();
  // Rebuilds the page, since the toggle's label depends on the flag just changed.
  UpdateConsole();
}

// Puts the report together in a fixed order: device, time and version, captured log, screen size
// such as [1280_720], then the touch marker followed by the recorded input. The marker is written
// even if there is no recorder, and then nothing follows it.
std::string ConsoleActivator::GetAllLogs() const {
  const engine::DeviceDiagnostics& device = engine::Device::Diagnostics();
  const engine::DateTime now = engine::Clock::LocalNow();
  std::string text;
  text += "Device: " + device.deviceType + " " + device.deviceModel + "\n";
  text += ConsoleTimeFormat::FileHeader(now) + "\n\n";
  text += "v " + engine::Device::AppVersion() +
          (engine::Device::IsDevelopmentBuild() ? " development " : " release ") + "build\n";
  text += "*******\n";
  text += _capture.Text() + "\n";
  text += "[" + std::to_string(engine::Screen::Width()) + "_" + std::to_string(engine::Screen::Height()) + "]\n";
  text += std::string(ExtendedInput::kTouchesMarker) + "\n\n";
  if (ExtendedInput* input = ExtendedInput::Instance()) text += input->ConvertToJson();
  return text;
}

// Writes the report to the persistent folder and returns its path, or an empty string if writing
// failed.
std::string ConsoleActivator::OnSaveClicked() {
  const std::string path =
      (std::filesystem::path(engine::Paths::PersistentFolder()) / ConsoleTimeFormat::FileName(engine::Clock::LocalNow()))
          .string();
  if (!engine::Files::WriteAtomic(path, GetAllLogs())) {
    Log::Error(Channel::Debug, "The log file could not be written");
    return {};
  }
  Log::Info(Channel::Debug, "Log saved to " + path);
  return path;
}

void ConsoleActivator::OnSaveToDropboxClicked() {
  const engine::DeviceDiagnostics& device = engine::Device::Diagnostics();
  // These lines are logged before GetAllLogs takes the captured text below; anything logged after
  // that could not be part of the report.
  engine::Console::Log("deviceModel :" + device.deviceModel);
  engine::Console::Log("deviceType :" + device.deviceType);
  engine::Console::Log("deviceName :" + engine::Device::DeviceName());
  engine::Console::Log("graphicsDeviceName :" + device.graphicsDeviceName);
  engine::Console::Log("graphicsDeviceType :" + device.graphicsDeviceType);
  engine::Console::Log("graphicsDeviceVersion :" + device.graphicsDeviceVersion);
  engine::Console::Log("graphicsDeviceVendor :" + device.graphicsDeviceVendor);
  engine::Console::Log("maxTextureSize :" + std::to_string(device.maxTextureSize));
  engine::Console::Log("systemMemorySize :" + std::to_string(engine::Device::SystemMemorySize()));
  engine::Console::Log("graphicsMemorySize :" + std::to_string(engine::Device::GraphicsMemorySize()));
  engine::Console::Log("totalAllocatedMemory :" + std::to_string(device.totalAllocatedMemory));
  engine::Console::Log("usedHeapSizeLong :" + std::to_string(device.usedHeapSize));

  auto sender = std::make_shared<ConsoleLogSender>();
  // The escaped name is used for the file on disk as well as for the upload, so both stay the
  // same.
  const std::string name = engine::UrlEscape::Segment(ConsoleTimeFormat::FileName(engine::Clock::LocalNow()));
  const std::string path = (std::filesystem::path(engine::Paths::PersistentFolder()) / name).string();
  if (!engine::Files::WriteAtomic(path, GetAllLogs())) {
    UploadCallback("The log file could not be written", name);
    return;
  }
  sender->SetFileName(name);
  sender->SetFilePath(path);
  // The callback is stored inside the sender, so a shared pointer here would make the sender keep
  // itself alive. The console is held weakly too, because it may be destroyed before the answer
  // arrives.
  std::weak_ptr<ConsoleLogSender> weak = sender;
  engine::WeakRef<ConsoleActivator> self(this);
  sender->UPLOAD_RESPONSE.Add(Callback<const ConsoleLogSender::Result&, const std::string&>(
      [self, weak](const ConsoleLogSender::Result& result, const std::string& fileName) {
        ConsoleActivator* console = self.Get();
        if (console == nullptr) return;
        console->UploadCallback(result.error, fileName);
        std::erase_if(console->_senders, [&weak](const auto& s) { return s == weak.lock(); });
      }));
  // The list keeps the sender alive after this method returns. It is added before the upload
  // starts, so that even an immediate answer finds it there to remove.
  _senders.push_back(sender);
  sender->UploadFile();
}

void ConsoleActivator::UploadCallback(const std::string& error, const std::string& fileName) {
  engine::Text* label = _txtDropboxLabel.Get();
  // The label is gone if the overlay was rebuilt on another page in the meantime, and the result
  // is then not shown.
  if (label == nullptr) return;
  std::string name = fileName;
  // Drops the extension for display, so log.txt is shown as log. A name that is nothing but .txt
  // is kept, as it would otherwise be empty.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) name.resize(name.size() - 4);
  label->SetText(error.empty() ? "Uploaded " + name : error);
}

}  // namespace game::DevTools
