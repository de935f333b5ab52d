// The consent service stand-in: answers at once by default, silent on
// request, and scripted answers held until the test releases them.
#include "engine/Consent/ConsentInformation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Consent/ConsentScript.h"

namespace {

// ConsentInformation keeps its script, status and held answers in static state. It is reset on
// both sides of a test, so neither an earlier test nor a later one sees leftovers. The events list
// records the order in which callbacks ran.
class ConsentStandIn : public ::testing::Test {
 protected:
  void SetUp() override { engine::ConsentInformation::Reset(); }
  void TearDown() override { engine::ConsentInformation::Reset(); }
  std::vector<std::string> events;
};

TEST_F(ConsentStandIn, ByDefaultAnUpdateAnswersAtOnceWithNoFormAndNoConsentNeeded) {
  EXPECT_EQ(engine::ConsentInformation::Status(), engine::ConsentStatus::Unknown);
  bool answered = false;
  engine::ConsentInformation::Update({}, [&](std::optional<engine::ConsentError> error) {
    answered = true;
    EXPECT_FALSE(error.has_value());
  });
  // The callback has run before Update returns, so no Answer call is needed with the default
  // script.
  EXPECT_TRUE(answered);
  EXPECT_FALSE(engine::ConsentInformation::IsConsentFormAvailable());
  EXPECT_EQ(engine::ConsentInformation::Status(), engine::ConsentStatus::NotRequired);
  EXPECT_EQ(engine::ConsentInformation::UpdateCount(), 1);
}

TEST_F(ConsentStandIn, ASilentServiceNeverAnswers) {
  engine::ConsentInformation::SetScript(engine::ConsentScript::Silent());
  bool answered = false;
  engine::ConsentInformation::Update({}, [&](auto) { answered = true; });
  EXPECT_FALSE(answered);
  // The unanswered callback is kept in the queue rather than dropped.
  EXPECT_EQ(engine::ConsentInformation::HeldCount(), 1u);
}

// Three requests are chained: the update callback asks for the form, and the load callback shows
// it. As all three are held, each Answer releases one step, and that step queues the next.
TEST_F(ConsentStandIn, HeldAnswersComeInOrderWhenReleased) {
  engine::ConsentScript script;
  script.holdUpdate = true;
  script.formAvailable = true;
  script.statusAfterUpdate = engine::ConsentStatus::Required;
  script.holdLoad = true;
  script.holdShow = true;
  script.statusAfterShow = engine::ConsentStatus::Obtained;
  engine::ConsentInformation::SetScript(script);
  std::shared_ptr<engine::ConsentForm> form;
  engine::ConsentInformation::Update({}, [&](auto error) {
    events.push_back(error ? "update failed" : "updated");
    engine::ConsentInformation::LoadConsentForm(
        [&](std::shared_ptr<engine::ConsentForm> loaded, auto loadError) {
          events.push_back(loadError ? "load failed" : "loaded");
          // The form is kept outside the callback so that the test can ask whether it is shown
          // while the answer to Show is still held.
          form = loaded;
          form->Show([&](auto showError) { events.push_back(showError ? "show failed" : "dismissed"); });
        });
  });
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(engine::ConsentInformation::Answer());
  EXPECT_EQ(engine::ConsentInformation::Status(), engine::ConsentStatus::Required);
  ASSERT_TRUE(engine::ConsentInformation::Answer());
  ASSERT_TRUE(form != nullptr);
  EXPECT_TRUE(form->IsShown());
  ASSERT_TRUE(engine::ConsentInformation::Answer());
  // The third Answer dismissed the form and queued nothing new, so the fourth finds nothing to
  // release and returns false.
  EXPECT_FALSE(engine::ConsentInformation::Answer());
  EXPECT_EQ(events, (std::vector<std::string>{"updated", "loaded", "dismissed"}));
  EXPECT_EQ(engine::ConsentInformation::Status(), engine::ConsentStatus::Obtained);
}

TEST_F(ConsentStandIn, ScriptedErrorsReachTheCallbacks) {
  engine::ConsentScript script;
  script.updateError = engine::ConsentError{2, "offline"};
  engine::ConsentInformation::SetScript(script);
  std::optional<engine::ConsentError> got;
  engine::ConsentInformation::Update({}, [&](std::optional<engine::ConsentError> error) { got = error; });
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->code, 2);
  EXPECT_EQ(got->message, "offline");
  EXPECT_EQ(engine::ConsentInformation::Status(), engine::ConsentStatus::Unknown)
      << "a failed update changes nothing";

  // Starting from an empty script clears the update error, which leaves the load error as the one
  // fault under test.
  script = {};
  script.loadError = engine::ConsentError{5, "no form"};
  engine::ConsentInformation::SetScript(script);
  // Stays false unless the callback gets both a null form and an error, so a failed load has to
  // deliver the two together.
  bool nullForm = false;
  engine::ConsentInformation::LoadConsentForm(
      [&](auto form, auto error) { nullForm = !form && error.has_value(); });
  EXPECT_TRUE(nullForm);
}

}  // namespace
