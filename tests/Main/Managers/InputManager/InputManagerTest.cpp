// The touch input service's hit tests (which registered renderer a tap at a
// world point reaches), its registries and its emulation entry points.
#include "Main/Managers/InputManager/InputManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "InputTestSupport.h"
#include "Main/UI/PresentationComponents.h"
#include "Main/UI/ScaleResolutionBehaviour.h"
#include "engine/Events/EventComponents.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Resources/Template.h"
#include "engine/UI/Button.h"

namespace inputtest {
namespace {

// One row of the hit table: a function that builds the scene, the world point to tap, and the
// complete event log expected from that tap.
struct HitCase {
  const char* name;
  void (*arrange)(InputScene& s);
  engine::Vector2 tap;  // world point
  const char* expected;
};

void PrintTo(const HitCase& c, std::ostream* os) {
  *os << c.name;
}

// An overlay canvas with a panel that a ScaleResolutionBehaviour squashes to
// 0.8 on narrow screens, and a button off the panel's centre.
constexpr const char* kScaledPanel = R"({"template": 1,
 "root": {"name": "ScaledPanel", "rect": {"size": [1152, 720]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [
   {"name": "Panel", "rect": {"size": [600, 400]},
    "components": [{"type": "ScaleResolutionBehaviour", "_position": [0.8, 0.8], "_transform": "@Panel"}],
    "children": [
     {"name": "Btn", "rect": {"position": [200, 100], "size": [120, 80]},
      "components": [{"type": "Image"}, {"type": "Button"}]}]}]}})";

// Prepares a canvas button instead of a registered renderer, so its tap shows as the listener's
// "button" word. The service itself then reports "CLICKED:-", as no registered renderer was hit.
void ArrangeScaledPanel(InputScene& s) {
  engine::Screen::SetResolution(1152, 720, false);  // aspect 1.6
  // The template names its components by type, so both registrations have to come before it is
  // parsed and instantiated.
  engine::RegisterEventAndEffectComponents();
  game::RegisterPresentationComponents();
  std::string error;
  auto t = engine::Template::Parse("Tests/ScaledPanel", "Tests/ScaledPanel.json", kScaledPanel, &error);
  // A failed assertion leaves only this function. The test body checks for that before it taps.
  ASSERT_TRUE(t) << error;
  engine::Transform* ui = t->Instantiate()->GetTransform();
  // Called directly, so the scale is in place without waiting for the component to apply it in a
  // frame.
  ui->Find("Panel")->GetGameObject()->GetComponent<game::ScaleResolutionBehaviour>()->SetResolution();
  EXPECT_EQ(ui->Find("Panel")->LocalScale(), engine::Vector3(0.8f, 0.8f, 0.0f));
  // At scale 0.8 the button is 96 by 64 around (160, 80), so it covers x from 112 to 208 and y
  // from 48 to 112. The mirrored point (-160, -80) is still on the panel but off the button. The
  // listener holds a reference to the scene and must not outlive it.
  ui->Find("Panel/Btn")->GetGameObject()->GetComponent<engine::Button>()->OnClick().AddListener([&s] {
    s.Note("button");
  });
}

const HitCase kHitCases[] = {
    {"HigherSortingOrderWins",
     [](InputScene& s) {
       // A covers x from -50 to 50 and B from -20 to 80, so the tap at 15 lies in both and the
       // sorting order has to decide.
       auto* a = s.Make("A", {0, 0}, {100, 100}, 5);
       auto* b = s.Make("B", {30, 0}, {100, 100}, 10);
       for (auto* r : {a, b}) s.RegisterDown(r), s.RegisterClick(r);
     },
     {15, 0},
     "down:B TD:B click:B CLICKED:B"},
    {"EqualOrdersGoToTheFirstRegistered",
     [](InputScene& s) {
       auto* a = s.Make("A", {0, 0}, {100, 100});
       auto* b = s.Make("B", {30, 0}, {100, 100});
       // Registered in the reverse of the order of creation, which shows that registration breaks
       // the tie and not the age of the renderer.
       for (auto* r : {b, a}) s.RegisterDown(r), s.RegisterClick(r);
     },
     {15, 0},
     "down:B TD:B click:B CLICKED:B"},
    {"ADisabledColliderIsNeverHitInAnyRegistry",
     [](InputScene& s) {
       auto* a = s.Make("A", {0, 0}, {100, 100}, 10);
       s.RegisterDown(a);
       s.RegisterClick(a);
       // A would win with order 10. Its collider is turned off after registering, so the state is
       // checked at the tap and B below it is reached.
       a->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
       s.RegisterDown(s.Make("B", {0, 0}, {100, 100}, 0));
     },
     {0, 0},
     "down:B TD:B CLICKED:-"},
    {"ZeroSizeBoundsAtTheOriginAreNeverHit",
     [](InputScene& s) {
       auto* pan = s.Make("Pan", {0, 0}, {100, 100});
       s.RegisterDown(pan);
       // The tap falls exactly on this empty box. Without a rule against zero size, a renderer
       // with no extent would swallow touches at the origin.
       s.input->ChangeBoundsForRenderer(pan, engine::Bounds());
       // No collider and no sprite: its own bounds are an empty box at the origin.
       auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::SpriteRenderer>();
       s.RegisterDown(bare);
     },
     {0, 0},
     "CLICKED:-"},
    {"ChangedBoundsAreWhereTheRendererIsHit",
     [](InputScene& s) {
       auto* a = s.Make("A", {0, 0}, {100, 100});
       s.RegisterDown(a);
       // The new bounds replace those taken at registration, so the renderer is hit at x 300
       // although its object stays at the origin.
       s.input->ChangeBoundsForRenderer(a, engine::Bounds({300, 0, 0}, {100, 100, 0}));
     },
     {300, 0},
     "down:A TD:A CLICKED:-"},
    {"ARendererMovedAfterRegisteringIsHitWhereItWas",
     [](InputScene& s) {
       auto* a = s.Make("A", {0, 0}, {100, 100});
       s.RegisterDown(a);
       // The bounds are taken when the renderer is registered and do not follow it. Code that
       // moves a renderer has to call ChangeBoundsForRenderer for hits to move along.
       a->GetTransform()->SetPosition({300, 0, 0});
     },
     {0, 0},
     "down:A TD:A CLICKED:-"},
    {"InactiveDisabledAndDestroyedRenderersAreSkipped",
     [](InputScene& s) {
       auto* inactive = s.Make("Inactive", {0, 0}, {100, 100}, 30);
       auto* disabled = s.Make("Disabled", {0, 0}, {100, 100}, 20);
       auto* destroyed = s.Make("Destroyed", {0, 0}, {100, 100}, 10);
       auto* live = s.Make("Live", {0, 0}, {100, 100}, 0);
       // Each of the first three has a higher order than Live and would take the tap if it were
       // not skipped.
       for (auto* r : {inactive, disabled, destroyed, live}) s.RegisterDown(r), s.RegisterClick(r);
       inactive->GetGameObject()->SetActive(false);
       disabled->SetEnabled(false);
       // Destroyed without unregistering.
       engine::Object::Destroy(destroyed->GetGameObject());
       // Destruction takes effect with the frame, so the registries then hold an entry whose
       // object is gone.
       s.Frame();
     },
     {0, 0},
     "down:Live TD:Live click:Live CLICKED:Live"},
    {"AClickRendererWithoutColliderIsNotClickedWhereTheEventSystemSeesNothing",
     [](InputScene& s) {
       auto* point = engine::GameObject::Create("Point")->AddComponent<engine::SpriteRenderer>();
       s.RegisterClick(point);
       // The bounds cover the tap, but they are not enough for a click: without a collider of its
       // own, the renderer also needs the event system to find something at that point.
       s.input->ChangeBoundsForRenderer(point, engine::Bounds({0, 0, 0}, {100, 100, 0}));
     },
     {0, 0},
     "CLICKED:-"},
    {"AClickRendererWithoutColliderIsClickedOverTheMapDragZone",
     [](InputScene& s) {
       auto* point = engine::GameObject::Create("Point")->AddComponent<engine::SpriteRenderer>();
       s.RegisterClick(point);
       s.input->ChangeBoundsForRenderer(point, engine::Bounds({0, 0, 0}, {100, 100, 0}));
       // This collider spans 1000 units each way and gives the event system something to find at
       // the tap. The click then goes to the renderer whose bounds contain the point.
       engine::GameObject::Create("DragZone")->AddComponent<engine::BoxCollider2D>()->SetSize({2000, 2000});
     },
     {0, 0},
     "click:Point CLICKED:Point"},
    // The button's centre: (200, 100) from the panel's, scaled by 0.8.
    {"AButtonUnderAScaleResolutionBehaviourIsTappedAtAspect16",
     ArrangeScaledPanel,
     {160, 80},
     "button CLICKED:-"},
    {"AButtonUnderAScaleResolutionBehaviourIsNotTappedBesideIt",
     ArrangeScaledPanel,
     {-160, -80},
     "CLICKED:-"},
};

// Joins the parameterised test with the shared scene, whose set-up and tear-down must be forwarded
// by hand.
class HitTable : public ::testing::TestWithParam<HitCase>, public InputScene {
 protected:
  void SetUp() override { InputScene::SetUp(); }
  void TearDown() override { InputScene::TearDown(); }
};

TEST_P(HitTable, ATapReachesTheExpectedRenderer) {
  GetParam().arrange(*this);
  // An assertion that fails inside an arrange function returns only from there. Going on would tap
  // a half-built scene and add a misleading second failure.
  if (HasFatalFailure()) return;
  Frame();
  Tap(GetParam().tap);
  EXPECT_EQ(TakeEvents(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(InputManager, HitTable, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFixture, ARendererRegistersOncePerRegistry) {
  auto* a = Make("A", {0, 0}, {100, 100});
  RegisterDown(a);
  RegisterClick(a);
  RegisterMulti(a);
  // The first three calls took the same renderer without complaint, since the registries are
  // independent. A second entry in any one of them is refused, and so is a null renderer.
  EXPECT_THROW(RegisterDown(a), std::invalid_argument);
  EXPECT_THROW(RegisterClick(a), std::invalid_argument);
  EXPECT_THROW(RegisterMulti(a), std::invalid_argument);
  EXPECT_THROW(input->Register(nullptr, Noting("down")), std::invalid_argument);

  // Unregistering what a registry does not hold does nothing; a renderer
  // unregistered can register again.
  auto* b = Make("B", {300, 0}, {100, 100});
  input->Unregister(b);
  input->UnregisterClick(b);
  input->UnregisterDoubleClick(b);
  // Removes A from the touch-down registry alone. Its click entry stays, which is why the tap
  // below still clicks it.
  input->Unregister(a);
  EXPECT_NO_THROW(RegisterDown(a));
  Tap({0, 0});
  EXPECT_EQ(TakeEvents(), "down:A TD:A click:A CLICKED:A");
}

TEST_F(InputFixture, ARendererDestroyedWithoutUnregisteringLeavesItsPlaceToANewOne) {
  auto* a = Make("A", {0, 0}, {100, 100});
  RegisterDown(a);
  RegisterClick(a);
  engine::Object::Destroy(a->GetGameObject());
  Frame();  // the memory goes; a new renderer may take its address
  // Several rounds make it likely that a new renderer gets the freed address. An entry left from
  // the destroyed one must not make the new registration look like a duplicate.
  for (int i = 0; i < 8; ++i) {
    auto* b = Make("B" + std::to_string(i), {0, 0}, {100, 100});
    EXPECT_NO_THROW(RegisterDown(b));
    EXPECT_NO_THROW(RegisterClick(b));
    input->Unregister(b);
    input->UnregisterClick(b);
    engine::Object::Destroy(b->GetGameObject());
    Frame();
  }
  Tap({0, 0});
  EXPECT_EQ(TakeEvents(), "CLICKED:-");
}

TEST_F(InputFixture, IsOverRendererLooksAtTouchDownAndClickRenderers) {
  RegisterDown(Make("A", {-200, 0}, {100, 100}));
  RegisterClick(Make("B", {200, 0}, {100, 100}));
  RegisterMulti(Make("C", {0, 200}, {100, 100}));
  EXPECT_TRUE(input->IsOverRenderer({-200, 0, 0}));
  // 40 is within the half height of 50, and the z of 5 plays no part in the test.
  EXPECT_TRUE(input->IsOverRenderer({200, 40, 5}));
  // C is registered for multi-taps only, and those do not count here.
  EXPECT_FALSE(input->IsOverRenderer({0, 200, 0}));
  EXPECT_FALSE(input->IsOverRenderer({0, 0, 0}));
}

TEST_F(InputFixture, EmulationRaisesTouchedDownAndNeverClicked) {
  auto* a = Make("A", {-200, 0}, {100, 100});
  auto* b = Make("B", {200, 0}, {100, 100});
  auto* c = Make("C", {0, 200}, {100, 100});
  RegisterDown(a);
  RegisterClick(b);
  RegisterMulti(c);
  // Kept so that the emulated calls can be shown to leave the reported pointer position alone.
  const engine::Vector3 mouse = input->ScreenPosition();

  input->EmulateTouch({-200, 0, 0});
  EXPECT_EQ(TakeEvents(), "down:A TD:A");
  input->EmulateClick({200, 0, 0});
  // An emulated click runs the click handler but raises the touched-down event, so listeners to
  // the clicked event hear nothing of it.
  EXPECT_EQ(TakeEvents(), "click:B TD:B");
  // The override position is the point on screen, but unused until switched on.
  EXPECT_EQ(input->OverridePosition(), camera->WorldToScreenPoint({200, 0, 0}));
  EXPECT_EQ(input->ScreenPosition(), mouse);
  input->EmulateDoubleClick({0, 200, 0});
  EXPECT_EQ(TakeEvents(), "multi:C TD:C");
  input->EmulateClick({0, -300, 0});
  // An emulated click that hits nothing is silent, where a real tap would raise "CLICKED:-". It
  // still stores its point, as the check after the switch shows.
  EXPECT_EQ(TakeEvents(), "");

  input->SetIsOverridePosition(true);
  EXPECT_EQ(input->ScreenPosition(), camera->WorldToScreenPoint({0, -300, 0}));
}

// A tester that lets only one renderer be hit, as a tutorial step does.
class OnlyOne : public game::InputCollisionDetector {
 public:
  // Keeps a plain pointer and does not own the renderer, which must stay alive for as long as this
  // tester is in use.
  explicit OnlyOne(engine::Renderer* allowed) : _allowed(allowed) {}
  // The identity check comes first, and the default test then still applies, so the allowed
  // renderer is hit only where it really is.
  bool IsCollision(engine::Renderer* r, engine::Vector2 p, const engine::Bounds& b, bool d) override {
    return r == _allowed && InputCollisionDetector::IsCollision(r, p, b, d);
  }
  // The collider test is narrowed in the same way as the bounds test. With only one of them
  // overridden, other renderers could still be hit through the other.
  bool IsCollisionOverlaping(engine::Renderer* r, engine::Vector2 p, engine::Collider2D* c, bool d) override {
    return r == _allowed && InputCollisionDetector::IsCollisionOverlaping(r, p, c, d);
  }

 private:
  engine::Renderer* _allowed;
};

TEST_F(InputFixture, AReplacedTesterDecidesWhatIsHit) {
  auto* top = Make("Top", {0, 0}, {100, 100}, 10);
  auto* below = Make("Below", {0, 0}, {100, 100}, 0);
  for (auto* r : {top, below}) RegisterDown(r), RegisterClick(r);
  // Top has the higher order and would take the tap. A renderer the tester refuses does not block
  // the ones below it, so Below gets both the press and the click.
  input->SetCollisionDetector(std::make_shared<OnlyOne>(below));
  Tap({0, 0});
  EXPECT_EQ(TakeEvents(), "down:Below TD:Below click:Below CLICKED:Below");
  input->SetCollisionDetector(nullptr);  // the default one again
  Tap({0, 0});
  EXPECT_EQ(TakeEvents(), "down:Top TD:Top click:Top CLICKED:Top");
}

TEST_F(InputFixture, AHandlerMayUnregisterItself) {
  auto* a = Make("A", {0, 0}, {100, 100});
  input->Register(a, game::InputManager::RendererAction([this](engine::Renderer* r) {
                    Note("down:" + r->Name());
                    // The entry is removed while its own handler is running. The touched-down
                    // event for this press still names A, and the second tap finds nothing.
                    input->Unregister(r);
                  }));
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(TakeEvents(), "down:A TD:A CLICKED:- CLICKED:-");
}

TEST_F(InputFixture, DisposeEmptiesTheRegistriesAndStopsTheFrames) {
  auto* a = Make("A", {0, 0}, {100, 100});
  RegisterDown(a);
  RegisterClick(a);
  input->Dispose();
  // A second call has to be harmless. After it a tap raises no event at all, not even the one
  // without a target.
  input->Dispose();
  Tap({0, 0});
  EXPECT_EQ(TakeEvents(), "");
  EXPECT_FALSE(input->IsOverRenderer({0, 0, 0}));
  // Registering again after a restart of the service is allowed.
  input->Initialize();
  EXPECT_NO_THROW(RegisterClick(a));
  Tap({0, 0});
  EXPECT_EQ(TakeEvents(), "click:A CLICKED:A");
}

}  // namespace
}  // namespace inputtest
