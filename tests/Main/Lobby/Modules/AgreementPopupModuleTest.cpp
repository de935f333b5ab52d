// The first-start agreement dialog: both links underlined with the shipped
// https addresses, and configured addresses that would leave the link's
// markup shown as plain labels with an error naming the parameter.
#include "Main/Lobby/Modules/AgreementPopupModule.h"

#include <gtest/gtest.h>

#include <memory>

#include "Main/Managers/Retention/RetentionFixture.h"
#include "engine/Device/NativeDialog.h"

namespace retentiontest {
namespace {

// Runs the real agreement module on a freshly launched game and checks the text it leaves in the
// native dialog. Show turns the given addresses into parameter overrides, launches with them,
// injects and initialises the module, then returns the dialog's message for the tests to search.
// The dialog's state is static, so teardown resets it after disposing the module.
class AgreementPopupModuleTest : public RetentionFixture {
 protected:
  void TearDown() override {
    if (module) module->Dispose();
    module.reset();
    engine::NativeDialog::Reset();
    RetentionFixture::TearDown();
  }
  // The dialog's message with the given addresses (empty: the shipped ones).
  std::string Show(const std::string& privacy = "", const std::string& terms = "") {
    std::map<std::string, std::string> values;
    if (!privacy.empty()) values["PrivacyPolicyURL"] = privacy;
    if (!terms.empty()) values["TermsOfUseURL"] = terms;
    // Kept in a member because Launch gets only a raw pointer, so the config must outlive this
    // call.
    _edited = WithMainParams(values);
    Launch(_edited.get());
    module = std::make_shared<game::AgreementPopupModule>();
    _context->Get<game::Injector>()->Inject(module.get());
    module->Initialize();
    return engine::NativeDialog::Message();
  }
  std::unique_ptr<game::GameConfig> _edited;
  std::shared_ptr<game::AgreementPopupModule> module;
};

TEST_F(AgreementPopupModuleTest, ShippedAddressesAreLinks) {
  const std::string message = Show();
  EXPECT_NE(message.find("<u><a href='https://pantrydash.example/privacy'>"), std::string::npos) << message;
  EXPECT_NE(message.find("<u><a href='https://pantrydash.example/terms'>"), std::string::npos) << message;
  EXPECT_FALSE(Logged("is not an https address"));
}

TEST_F(AgreementPopupModuleTest, UnfitAddressesShowPlainLabels) {
  // In turn: a quote that would close the single-quoted href, a scheme other than https, an https
  // start followed by markup, and a space inside the address.
  for (const std::string& address : {std::string("x' onclick='y"), std::string("javascript:1"),
                                     std::string("https://a.example/\"><b>"), std::string("https://a b")}) {
    SCOPED_TRACE(address);
    const std::string message = Show(address);
    EXPECT_EQ(message.find("onclick"), std::string::npos) << message;
    EXPECT_EQ(message.find("javascript"), std::string::npos) << message;
    EXPECT_EQ(message.find("<b>"), std::string::npos) << message;
    // First and last match coincide when there is at most one link; the next check rules out none
    // at all.
    EXPECT_EQ(message.find("<a href"), message.rfind("<a href")) << "only the terms stay a link: " << message;
    EXPECT_NE(message.find("<u><a href='https://pantrydash.example/terms'>"), std::string::npos);
    EXPECT_TRUE(Logged("The configuration parameter PrivacyPolicyURL is not an https address"));
    module->Dispose();
    module.reset();
  }
}

}  // namespace
}  // namespace retentiontest
