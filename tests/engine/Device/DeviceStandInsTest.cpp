// The stand-ins of the platform's native dialog, performance tuner, ads
// consent flag and fully drawn report.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Ads/AdsSdk.h"
#include "engine/Device/NativeDialog.h"
#include "engine/Device/PerformanceTuner.h"
#include "engine/Runtime/Application.h"

namespace {

// By default the callback gets false before ShowSubmit returns. With SetAnswerAtOnce(false) the
// dialog stays up until Close passes on an answer or Dismiss takes it down without one.
TEST(NativeDialogStandIn, AnswersDismissedAtOnceUnlessHeld) {
  // The dialog's state is static, so it is reset at both ends.
  engine::NativeDialog::Reset();
  std::vector<bool> answers;
  engine::NativeDialog::SetLabels("", "", "Continue");
  engine::NativeDialog::ShowSubmit("Title", "Message", [&](bool submitted) { answers.push_back(submitted); });
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  EXPECT_FALSE(engine::NativeDialog::IsShowing());
  EXPECT_EQ(engine::NativeDialog::Title(), "Title");
  EXPECT_EQ(engine::NativeDialog::CloseLabel(), "Continue");

  engine::NativeDialog::SetAnswerAtOnce(false);
  engine::NativeDialog::ShowSubmit("Again", "Message", [&](bool submitted) { answers.push_back(submitted); });
  EXPECT_TRUE(engine::NativeDialog::IsShowing());
  engine::NativeDialog::Close(true);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  engine::NativeDialog::ShowSubmit("Third", "Message", [&](bool submitted) { answers.push_back(submitted); });
  engine::NativeDialog::Dismiss();
  EXPECT_FALSE(engine::NativeDialog::IsShowing());
  // After Dismiss there is no callback left to answer, so this Close adds nothing and the count
  // stays at 2.
  engine::NativeDialog::Close(true);
  EXPECT_EQ(answers.size(), 2u) << "a dialog taken down by code calls nobody";
  // A dialog counts when it is shown, however it ends.
  EXPECT_EQ(engine::NativeDialog::ShownCount(), 3);
  engine::NativeDialog::Reset();
}

// The tuner is a local object, so its started state and its listeners end with the test and need
// no reset.
TEST(PerformanceTunerStandIn, StartsOnceAndReportsEachUploadToItsListeners) {
  engine::PerformanceTuner tuner("Default");
  EXPECT_EQ(tuner.Start(), engine::PerformanceTunerResult::Ok);
  EXPECT_EQ(tuner.Start(), engine::PerformanceTunerResult::AlreadyStarted);
  std::vector<std::string> heard;
  const int id = tuner.AddUploadListener([&](const std::string& name) { heard.push_back(name); });
  tuner.UploadTelemetry("one");
  // The listener is removed by its id between the two uploads, so it hears "one" and not "two".
  tuner.RemoveUploadListener(id);
  tuner.UploadTelemetry("two");
  EXPECT_EQ(heard, (std::vector<std::string>{"one"}));
  EXPECT_EQ(engine::EnumName(engine::PerformanceTunerResult::Ok), "Ok");
}

TEST(AdsConsentStandIn, KeepsTheFlagAndFailsWhenScriptedTo) {
  engine::AdsSdk::Reset();
  // An empty optional means that consent was never set, which is different from a stored false.
  EXPECT_FALSE(engine::AdsSdk::HasUserConsent().has_value());
  engine::AdsSdk::SetHasUserConsent(true);
  EXPECT_EQ(engine::AdsSdk::HasUserConsent(), true);
  engine::AdsSdk::SetConsentFailure("not initialised");
  // The scripted failure throws before anything changes: the flag stays true and the count stays
  // at 1.
  EXPECT_THROW(engine::AdsSdk::SetHasUserConsent(false), std::runtime_error);
  EXPECT_EQ(engine::AdsSdk::HasUserConsent(), true);
  EXPECT_EQ(engine::AdsSdk::ConsentSetCount(), 1);
  engine::AdsSdk::Reset();
}

TEST(FullyDrawnReport, IsMadeOnce) {
  // The flag is shared by the process, so it is cleared before the first check.
  engine::Application::Reset();
  EXPECT_FALSE(engine::Application::IsFullyDrawnReported());
  engine::Application::ReportFullyDrawn();
  engine::Application::ReportFullyDrawn();
  EXPECT_TRUE(engine::Application::IsFullyDrawnReported());
  engine::Application::Reset();
}

}  // namespace
