/*
 * Runs the simulated store through start, purchase, delivery and confirmation without real time
 * passing. Start hands the store a listener, and the store answers through the main-thread queue.
 * Run moves the virtual clock a frame at a time and empties that queue, so answers arrive only
 * inside Run. The listener just records them for the checks. The store is process-wide, and its
 * unconfirmed deliveries outlive a Reset, which the tests use to act out a restart.
 */
#include "engine/Store/Store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Files.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Net/NetTestSupport.h"
#include "engine/Store/ReceiptSigner.h"

namespace {

using engine::Store;

class Listener : public engine::IStoreListener {
 public:
  void OnInitialized() override { ++initialized; }
  void OnInitializeFailed(engine::StoreInitFailure reason) override { initFailure = reason; }
  // The delivery is stored by value, so a test can still look at it after the callback has
  // returned.
  void ProcessPurchase(const engine::StoreDelivery& delivery) override { deliveries.push_back(delivery); }
  void OnPurchaseFailed(const engine::StoreProduct* product, engine::StorePurchaseFailure reason) override {
    // A failure may come without a product; it is then recorded with an empty id.
    failures.push_back({product ? product->Id : std::string(), reason});
  }

  int initialized = 0;
  std::optional<engine::StoreInitFailure> initFailure;
  std::vector<engine::StoreDelivery> deliveries;
  std::vector<std::pair<std::string, engine::StorePurchaseFailure>> failures;
};

class EngineStore : public ::testing::Test {
 protected:
  // The queue, clock, paths, configuration and store are all shared by the whole process. They are
  // set up afresh for each test, with a temporary folder for what the store writes, and TearDown
  // puts them back.
  void SetUp() override {
    engine::MainThreadQueue::Clear();
    engine::Clock::UseVirtual(engine::DateTime(2026, 3, 1, 10, 0, 0, engine::DateTimeKind::Utc),
                              engine::TimeSpan::Zero());
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::Paths::SetPersistentFolder(_folder.Path().string());
    UseSimulated(true);
    Store::Reset();
  }
  void TearDown() override {
    Store::Reset();
    engine::MainThreadQueue::Clear();
    engine::AppConfig::ResetCurrent();
    engine::Paths::Reset();
    engine::Clock::UseReal();
  }
  static void UseSimulated(bool on) {
    // Replaces the whole current configuration with one that holds just this key.
    engine::AppConfig config;
    config.Set(engine::AppConfig::kStoreUseSimulated, on ? "true" : "false");
    engine::AppConfig::SetCurrent(config);
  }
  // Frames of 1/60 s on the virtual clock.
  static void Run(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.9 s gives 54 and 1/60 s gives 1. Plain
    // truncation would lose a frame whenever the product came out slightly below a whole number.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      engine::Clock::AdvanceVirtual(1.0 / 60.0);
      engine::MainThreadQueue::RunPending();
    }
  }
  void Start(std::vector<std::string> ids = {"gems_100", "starter_pack"}) {
    Store::Initialize(ids, &_listener);
    // The listener must be fresh when this is called. Tests that start the store a second time
    // therefore assign a new Listener first, or the earlier count would fail this check.
    EXPECT_EQ(_listener.initialized, 0) << "answers on a later frame";
    Run(1.0 / 60.0);
  }

  pdtest::TempFolder _folder;
  Listener _listener;
};

TEST_F(EngineStore, StartsWithTheListedProductsAtTheirPrices) {
  // An id that the store does not list is left out without making the start fail.
  Start({"gems_100", "starter_pack", "not_sold_here"});
  ASSERT_EQ(_listener.initialized, 1);
  ASSERT_EQ(Store::Products().size(), 2u);
  const engine::StoreProduct* starter = Store::FindProduct("starter_pack");
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->IsoCurrencyCode, "EUR");
  EXPECT_DOUBLE_EQ(starter->LocalizedPrice, 1.99);
  EXPECT_EQ(starter->Title, "Starter Pack");
  EXPECT_EQ(Store::FindProduct("not_sold_here"), nullptr);
}

TEST_F(EngineStore, StartFailuresNameTheirReason) {
  struct Case {
    bool simulated;
    std::optional<engine::StoreInitFailure> scripted;
    std::vector<std::string> ids;
    engine::StoreInitFailure expected;
  } cases[] = {
      {false, std::nullopt, {"gems_100"}, engine::StoreInitFailure::PurchasingUnavailable},
      {true, engine::StoreInitFailure::AppNotKnown, {"gems_100"}, engine::StoreInitFailure::AppNotKnown},
      {true, std::nullopt, {"nothing_we_sell"}, engine::StoreInitFailure::NoProductsAvailable},
  };
  for (const Case& c : cases) {
    Store::Reset();
    // Assigning in place clears the records but keeps the address, so the pointer handed to the
    // store stays valid.
    _listener = Listener();
    UseSimulated(c.simulated);
    // Set for each case, after Reset; an empty value means that no failure is scripted and the
    // store decides for itself.
    Store::SetInitFailure(c.scripted);
    Start(c.ids);
    EXPECT_EQ(_listener.initialized, 0);
    EXPECT_EQ(_listener.initFailure, c.expected);
    EXPECT_FALSE(Store::IsInitialized());
  }
}

TEST_F(EngineStore, APurchaseIsDeliveredSignedAfterASecondAndKeptUntilConfirmed) {
  Start();
  Store::InitiatePurchase("gems_100");
  Run(0.9);
  EXPECT_TRUE(_listener.deliveries.empty());
  // 54 frames have passed without a delivery; 12 more bring the time to 1.1 s, just beyond the
  // one-second wait.
  Run(0.2);
  ASSERT_EQ(_listener.deliveries.size(), 1u);
  // A copy, because the listener that holds the original is replaced before the restart below.
  const engine::StoreDelivery delivery = _listener.deliveries[0];
  EXPECT_EQ(delivery.ProductId, "gems_100");
  EXPECT_FALSE(delivery.TransactionId.empty());
  EXPECT_TRUE(engine::ReceiptSigner::Verify(Store::PublicKey(), delivery.Receipt, delivery.Signature));
  std::string changed = delivery.Receipt;
  // Flips a single bit in the middle of the receipt, which is enough to make the signature stop
  // matching.
  changed[changed.size() / 2] ^= 1;
  EXPECT_FALSE(engine::ReceiptSigner::Verify(Store::PublicKey(), changed, delivery.Signature));
  ASSERT_EQ(Store::Unconfirmed().size(), 1u);

  // Not confirmed: a new start hands it over again; confirmed: never again.
  Store::Reset();
  _listener = Listener();
  Start();
  ASSERT_EQ(_listener.deliveries.size(), 1u);
  // The transaction id is unchanged across the restart, so a receiver can tell a repeated delivery
  // from a new purchase.
  EXPECT_EQ(_listener.deliveries[0].TransactionId, delivery.TransactionId);
  Store::ConfirmPendingPurchase(delivery.TransactionId);
  EXPECT_TRUE(Store::Unconfirmed().empty());
  Store::Reset();
  _listener = Listener();
  Start();
  EXPECT_TRUE(_listener.deliveries.empty());
}

TEST_F(EngineStore, TheFolderAndItsFilesAreTheOwnersOnly) {
  Start();
  Store::InitiatePurchase("gems_100");
  Run(1.1);
  for (const std::string& path : {Store::Folder(), Store::Folder() + "/signing_key",
                                  Store::Folder() + "/deliveries.json"}) {
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The octal mask 077 covers the group's and others' permission bits. Mode 0600 passes, while
    // 0644 would leave 044 and fail.
    EXPECT_EQ(info.st_mode & 077, 0u) << path;
  }
  // The private key never leaves the folder: the public key is another text.
  const std::string privateKey = engine::Files::ReadText(Store::Folder() + "/signing_key").value_or("");
  EXPECT_NE(Store::PublicKey(), privateKey);
  // The public key can be worked out from the stored private key, which shows that the two belong
  // together.
  EXPECT_EQ(engine::ReceiptSigner::PublicKeyOf(privateKey).value_or(""), Store::PublicKey());
}

TEST_F(EngineStore, ScriptedOutcomes) {
  Start();
  using O = engine::StoreOutcome;
  using F = engine::StorePurchaseFailure;
  for (auto [outcome, failure] : {std::pair{O::Cancelled, F::Cancelled}, std::pair{O::PaymentDeclined, F::PaymentDeclined},
                                  std::pair{O::ProductUnavailable, F::ProductUnavailable}}) {
    _listener.failures.clear();
    // A script covers one purchase, so it is set again in every round.
    Store::ScriptNextPurchase(outcome);
    Store::InitiatePurchase("gems_100");
    Run(1.1);
    ASSERT_EQ(_listener.failures.size(), 1u) << engine::EnumName(outcome);
    EXPECT_EQ(_listener.failures[0].first, "gems_100");
    EXPECT_EQ(_listener.failures[0].second, failure);
  }
  EXPECT_TRUE(_listener.deliveries.empty());
  EXPECT_TRUE(Store::Unconfirmed().empty());

  // Pending: paid later, delivered once.
  Store::ScriptNextPurchase(O::Pending);
  Store::InitiatePurchase("gems_100");
  Run(2);
  EXPECT_TRUE(_listener.deliveries.empty());
  // Returns how many pending purchases were paid. The listener still hears of it only on the next
  // frame.
  EXPECT_EQ(Store::DeliverPending(), 1);
  Run(1.0 / 60.0);
  ASSERT_EQ(_listener.deliveries.size(), 1u);

  // Still owned (unconfirmed): buying again hands the same delivery over.
  Store::InitiatePurchase("gems_100");
  Run(1.1);
  ASSERT_EQ(_listener.deliveries.size(), 2u);
  EXPECT_EQ(_listener.deliveries[1].TransactionId, _listener.deliveries[0].TransactionId);
  EXPECT_EQ(Store::Unconfirmed().size(), 1u);
}

TEST_F(EngineStore, PurchasesThatCannotStartFailOnALaterFrame) {
  // No listener has been given yet. The failure waits in the queue and reaches the listener during
  // the frame that Start runs.
  Store::InitiatePurchase("gems_100");  // not started
  EXPECT_TRUE(_listener.failures.empty());
  Start();
  Store::InitiatePurchase("unknown_id");
  // The one failure so far is the early purchase; the unknown id is reported a frame later.
  EXPECT_EQ(_listener.failures.size(), 1u);
  Run(1.0 / 60.0);
  ASSERT_EQ(_listener.failures.size(), 2u);
  EXPECT_EQ(_listener.failures[0].second, engine::StorePurchaseFailure::PurchasingUnavailable);
  EXPECT_EQ(_listener.failures[1].second, engine::StorePurchaseFailure::ProductUnavailable);
}

}  // namespace
