// The purchase flow over the store stand-in: one paid delivery is granted
// exactly once whatever happens to the app, bad receipts and unknown packs
// grant nothing, and the store hears "complete" only after the profile holds
// the grant.
#include "Main/Managers/PaymentManager/PaymentManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/Economy/EconomyFixture.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Store/ReceiptSigner.h"
#include "engine/Store/Store.h"

namespace paymentmanagertest {

using game::DataType;
using game::EntityType;
using game::PaymentManager;
using game::PaymentResult;

// A popup that sells: journals the rewards as a reward window does and commits.
class Seller {
 public:
  // The event and the seller hold plain pointers to each other's side, so the seller must live as
  // long as purchases can still be delivered.
  void Listen(PaymentManager& payments, game::StorageManager& store) {
    _store = &store;
    payments.PAYMENT_SUCCEEDED.Add({this, &Seller::OnPaid});
  }
  void OnPaid(const PaymentResult& result) {
    // A result that is already committed has been taken care of, and journaling it again would
    // grant it twice.
    if (result.IsCommitted) return;
    shown = result.Entities;
    // The rewards enter the journal before Commit. In the other order, a stop between the two
    // steps would leave a purchase marked as processed with no record of what is owed.
    _store->BeginTransaction(shown);
    result.Commit();
    if (afterJournal) afterJournal();
  }
  // The player collects the rewards.
  void Collect() {
    // The journal entry is taken back before the rewards are added for good. Left in place, it
    // would be granted again at the next start.
    _store->RevertTransaction(shown);
    _store->ImmediateAddEntities(shown);
  }
  std::vector<std::shared_ptr<game::Entity>> shown;
  std::function<void()> afterJournal;

 private:
  game::StorageManager* _store = nullptr;
};

// Runs the payment service on the economy services with the simulated store. Launch and KillApp
// stand for one life of the app: the profile folder and the store's files survive between them,
// the objects do not.
class PaymentManagerTest : public economytest::EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    useMapManager = true;  // the coin converter
    engine::MainThreadQueue::Clear();
    engine::AppConfig config;
    // The simulated store is chosen in the configuration before Store::Reset, so the store starts
    // over with that setting in place.
    config.Set(engine::AppConfig::kStoreUseSimulated, "true");
    engine::AppConfig::SetCurrent(config);
    engine::Store::Reset();
  }
  void TearDown() override {
    // The service is released before the store it listens to is reset.
    payments.reset();
    engine::Store::Reset();
    engine::MainThreadQueue::Clear();
    engine::AppConfig::ResetCurrent();
    EconomyFixture::TearDown();
  }

  // A start: the economy services, the payment service and its store.
  void Launch() {
    engine::Store::Reset();  // a new process
    engine::MainThreadQueue::Clear();
    StartGame();
    payments = std::make_shared<PaymentManager>();
    _context->Install(payments, std::make_shared<game::OfflineModeManager>());
    _context->InstallByType<game::WindowManager>(std::make_shared<game::WindowManager>());
    // StartGame has already built the context, so the service that is added afterwards is injected
    // by hand before Initialize uses its dependencies.
    _context->Get<game::Injector>()->Inject(payments);
    payments->Initialize(_config);
  }
  void Pump(double seconds) {
    // Time is turned into frames at 60 a second, rounded to the nearest: 0.1 gives 6 frames and
    // 1.1 gives 66. Work queued for the main thread is run after every frame.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      Frame();
      engine::MainThreadQueue::RunPending();
    }
  }
  void Buy(const std::string& id) {
    payments->BuyProductID(id);
    Pump(1.1);
  }
  void KillApp() {
    payments.reset();
    Kill();
  }
  static void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The target is emptied first, so files that exist only there do not mix with the copied
    // state.
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
  }

  std::shared_ptr<PaymentManager> payments;
};

TEST_F(PaymentManagerTest, TheCatalogueLeavesTheBankOnlyPacksOutAndIsRebuiltAtEveryStart) {
  Launch();
  Pump(0.1);
  ASSERT_TRUE(payments->IsInitialized());
  for (const char* id : {"starter_pack", "gems_100", "famebucks225", "no_ads", "no_ads_pack", "purchase_deal_1"})
    EXPECT_EQ(payments->CatalogueIds().count(id), 1u) << id;
  EXPECT_EQ(payments->CatalogueIds().count("more_pack"), 0u);
  EXPECT_EQ(payments->CatalogueIds().count("best_deal_pack"), 0u);
  const size_t size = payments->CatalogueIds().size();
  // A second Initialize must leave the size unchanged, so the catalogue is built anew and not
  // added to.
  payments->Initialize(_config);
  EXPECT_EQ(payments->CatalogueIds().size(), size);
  EXPECT_EQ(payments->GetPriceStringById("starter_pack"), "EUR 1.99");
  // A pack outside the catalogue has no currency and a price of zero, which leaves a space
  // followed by "0.00".
  EXPECT_EQ(payments->GetPriceStringById("more_pack"), " 0.00");
  // The currency comes from the store's product and the number from the caller.
  EXPECT_EQ(payments->GetPriceStringById("starter_pack", "3.98"), "EUR 3.98");
  // The result is the price before the discount, price / (1 - percent / 100): 4.00 at 80 percent
  // off was 20.00, and 1.99 at 50 percent off was 3.98.
  EXPECT_FLOAT_EQ(PaymentManager::GetDiscountPrice(4.0f, 80.0f), 20.0f);
  EXPECT_EQ(PaymentManager::FormatPrice(payments->GetDiscountPrice(payments->GetPriceById("starter_pack"), 50)),
            "3.98");
  Buy("more_pack");
  EXPECT_TRUE(Logged(
      "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
}

TEST_F(PaymentManagerTest, APurchaseIsGrantedOnceAndConfirmedAfterTheWrite) {
  Launch();
  Pump(0.1);
  const int gems = store->Gems();
  std::vector<bool> firstSeen;
  struct FirstListener {
    PaymentManager* payments;
    std::vector<bool>* seen;
    // Notes what the service says about a first purchase at the moment the event is raised.
    void On(const PaymentResult&) { seen->push_back(payments->IsFirstPurchasedOccurred()); }
  } first{payments.get(), &firstSeen};
  payments->PAYMENT_FIRST_SUCCEEDED.Add({&first, &FirstListener::On});
  Seller seller;
  seller.Listen(*payments, *store);
  bool heldAtJournal = false;
  seller.afterJournal = [&] {
    // The profile holds both the id and the journal entry before the store is told.
    auto processed = FileSlot(DataType::ProcessedPurchases).value_or("");
    auto journal = FileSlot(DataType::Transactions).value_or("[]");
    // Commit has run but the store has not been told yet: the id is in the profile, the journal is
    // no longer the empty "[]", and the store still counts one delivery as unconfirmed.
    heldAtJournal = processed.find("SIM.") != std::string::npos && journal != "[]" &&
                    engine::Store::Unconfirmed().size() == 1;
  };
  Buy("starter_pack");
  ASSERT_EQ(seller.shown.size(), 5u);
  EXPECT_TRUE(heldAtJournal);
  // One entry means the event was raised once, and false means it was raised before the flag was
  // set. The flag reaches the profile afterwards, as the "1" read at the end shows.
  EXPECT_EQ(firstSeen, std::vector<bool>{false});
  EXPECT_TRUE(engine::Store::Unconfirmed().empty());
  EXPECT_TRUE(Logged("Complete buy - id- starter_pack"));
  seller.Collect();
  Pump(0.1);
  // Collecting adds the pack's 100 gems once and empties the journal, although the same rewards
  // were journaled before.
  EXPECT_EQ(store->Gems(), gems + 100);
  EXPECT_EQ(FileSlot(DataType::Transactions).value_or(""), "[]");
  EXPECT_EQ(FileSlot(DataType::IsFirstPurchaseOccurred).value_or(""), "1");
}

// Kills at three points: each ends with the pack granted once over the next
// two starts and nothing left unconfirmed at the store.
TEST_F(PaymentManagerTest, AKillAnywhereGrantsThePurchaseOnce) {
  // The snapshot lies beside the profile folder, not inside it, so clearing the profile leaves it
  // alone.
  const std::filesystem::path snapshot = _folder.string() + "_snapshot";
  enum class At { BeforeAnyWrite, AfterTheJournalWrite, AfterTheFinalWrite };
  for (At at : {At::BeforeAnyWrite, At::AfterTheJournalWrite, At::AfterTheFinalWrite}) {
    SCOPED_TRACE(static_cast<int>(at));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    Launch();
    Pump(0.1);
    const int gems = store->Gems();
    Seller seller;
    seller.Listen(*payments, *store);
    // The copy is taken after the journal write and before the store is told, so it holds both the
    // profile with the grant and a store with the delivery still open.
    seller.afterJournal = [&] { CopyFolder(_folder, snapshot); };
    if (at == At::BeforeAnyWrite) {
      // The store wrote the paid delivery; the app died before it heard of it.
      engine::Store::ScriptNextPurchase(engine::StoreOutcome::Pending);
      payments->BuyProductID("gems_100");
      Pump(1.1);
      // The listener goes before the delivery is made, so the store records a paid purchase that
      // the service never hears of.
      engine::Store::RemoveListener(payments.get());
      engine::Store::DeliverPending();
      Pump(0.1);
      EXPECT_TRUE(seller.shown.empty());
      KillApp();
    } else {
      payments->BuyProductID("gems_100");
      Pump(1.1);
      ASSERT_FALSE(seller.shown.empty());
      KillApp();
      if (at == At::AfterTheJournalWrite) {
        // Profile and store both go back to the moment of the snapshot, as if the app had died
        // right there.
        CopyFolder(snapshot, _folder);
      } else {
        // The profile as finally written; the store still waiting for the confirm.
        std::filesystem::remove_all(_folder / "Store");
        std::filesystem::copy(snapshot / "Store", _folder / "Store", std::filesystem::copy_options::recursive);
      }
    }
    // All three cases meet in this state: the store has one paid delivery that it will offer again
    // at the next start.
    ASSERT_EQ(engine::Store::Unconfirmed().size(), 1u);
    // The first start has to settle the delivery and the second must not grant it again. No Seller
    // listens here, so the gems come from the services alone.
    for (int start = 0; start < 2; ++start) {
      Launch();
      Pump(0.1);
      KillApp();
    }
    Launch();
    // The count is compared with the one taken before the purchase: exactly 100 more, neither 0
    // nor 200.
    EXPECT_EQ(store->Gems(), gems + 100);
    EXPECT_TRUE(engine::Store::Unconfirmed().empty());
    KillApp();
  }
  std::filesystem::remove_all(snapshot);
}

TEST_F(PaymentManagerTest, RepeatedIdsBadReceiptsAndUnknownPacksGrantNothing) {
  Launch();
  Pump(0.1);
  Seller seller;
  seller.Listen(*payments, *store);
  engine::Store::ScriptNextPurchase(engine::StoreOutcome::Pending);
  payments->BuyProductID("gems_100");
  Pump(1.1);
  // A pending purchase grants nothing until it is delivered, and the return value confirms that
  // exactly one was waiting.
  ASSERT_EQ(engine::Store::DeliverPending(), 1);
  Pump(0.1);
  ASSERT_EQ(seller.shown.size(), 1u) << "pending, then delivered once";
  const auto granted = seller.shown;

  // The same transaction again: confirmed, nothing granted.
  auto again = engine::StoreDelivery{};
  again.TransactionId = "SIM.1";
  again.ProductId = "gems_100";
  seller.shown.clear();
  payments->ProcessPurchase(again);
  EXPECT_TRUE(seller.shown.empty());

  // A receipt with one byte changed, a receipt for another product, a product no pack sells.
  engine::Store::ScriptNextPurchase(engine::StoreOutcome::Pending);
  payments->BuyProductID("gems_600");
  Pump(1.1);
  engine::Store::DeliverPending();
  // The delivery has been started but no frame has run, so removing the listener now leaves it
  // unhandled. That yields a genuine signed delivery to alter below.
  engine::Store::RemoveListener(payments.get());
  Pump(0.1);
  ASSERT_EQ(engine::Store::Unconfirmed().size(), 1u);
  const engine::StoreDelivery real = engine::Store::Unconfirmed()[0];
  engine::StoreDelivery changed = real;
  // Flipping the lowest bit of the middle byte always changes the receipt, so the signature no
  // longer fits it.
  changed.Receipt[changed.Receipt.size() / 2] ^= 1;
  engine::StoreDelivery otherProduct = real;
  // Receipt and signature stay intact here. Only the product named by the delivery differs from
  // the one named in the receipt.
  otherProduct.ProductId = "gems_14400";
  for (const auto& delivery : {changed, otherProduct}) payments->ProcessPurchase(delivery);
  EXPECT_TRUE(seller.shown.empty());
  // Refused deliveries are not confirmed, so the genuine one is still open at the store.
  EXPECT_EQ(engine::Store::Unconfirmed().size(), 1u);
  EXPECT_TRUE(Logged("is not valid: nothing is granted"));

  // A well signed receipt of a product no pack sells: an error, left for a later start.
  engine::StoreDelivery unknown;
  unknown.TransactionId = "SIM.99";
  unknown.ProductId = "not_a_pack";
  unknown.Receipt = R"({"ProductId":"not_a_pack","Store":"StandInStore","TransactionId":"SIM.99"})";
  unknown.Signature = engine::ReceiptSigner::Sign(
      engine::Files::ReadText(engine::Store::Folder() + "/signing_key").value_or(""), unknown.Receipt);
  payments->ProcessPurchase(unknown);
  EXPECT_TRUE(Logged("Didn't found any pack for not_a_pack"));
  EXPECT_TRUE(seller.shown.empty());
  EXPECT_FALSE(granted.empty());
}

TEST_F(PaymentManagerTest, FailuresAreLoggedAndTheListenersKeepRunning) {
  Launch();
  Pump(0.1);
  engine::Store::ScriptNextPurchase(engine::StoreOutcome::Cancelled);
  Buy("gems_100");
  // A cancelled purchase leaves two log lines, one with the bare reason and one with the product's
  // title.
  EXPECT_TRUE(Logged("PaymentManager.OnPurchaseFailed. Reasong: Cancelled"));
  EXPECT_TRUE(Logged("Purchase Gems 100 Failed. Reason: Cancelled"));

  struct Thrower {
    void On(const PaymentResult&) { throw std::runtime_error("a broken listener"); }
  } thrower;
  // The throwing listener is added before the seller, so the seller is reached only if the
  // exception is caught for each listener separately.
  payments->PAYMENT_SUCCEEDED.Add({&thrower, &Thrower::On});
  Seller seller;
  seller.Listen(*payments, *store);
  Buy("gems_100");
  EXPECT_TRUE(Logged("a broken listener"));
  EXPECT_EQ(seller.shown.size(), 1u);
  // A listener that throws does not hold back the confirmation either.
  EXPECT_TRUE(engine::Store::Unconfirmed().empty());
}

TEST_F(PaymentManagerTest, AStoreThatDidNotStartSellsNothingUntilItStartsAgain) {
  engine::Store::SetInitFailure(engine::StoreInitFailure::PurchasingUnavailable);
  Launch();
  // Launch resets the store, so the failure is set again before Pump lets the answer to the start
  // arrive.
  engine::Store::SetInitFailure(engine::StoreInitFailure::PurchasingUnavailable);
  Pump(0.1);
  EXPECT_FALSE(payments->IsInitialized());
  EXPECT_TRUE(Logged("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
  payments->BuyProductID("gems_100");
  EXPECT_TRUE(Logged("BuyProductID FAIL. Not initialized."));
  // With the failure cleared, the same service object can start again. No new launch is needed,
  // and prices are available afterwards.
  engine::Store::SetInitFailure(std::nullopt);
  payments->TryToReinitialize();
  Pump(0.1);
  EXPECT_TRUE(payments->IsInitialized());
  EXPECT_EQ(payments->GetPriceStringById("gems_100"), "EUR 0.99");
}

TEST_F(PaymentManagerTest, AnIdMissingFromTheStoreIsNamedAtStart) {
  const std::filesystem::path data = _folder.string() + "_data";
  std::filesystem::create_directories(data / "Store");
  // The store knows only starter_pack while the game's configuration sells more, so the other ids,
  // gems_100 among them, have no product.
  engine::Files::WriteAtomic((data / "Store/Products.json").string(),
                             R"({"Products":[{"Id":"starter_pack","Title":"Starter Pack","Price":1.99}]})");
  (void)Shipped();
  // The folder is switched only after Shipped() has been called with the regular test data,
  // because this one holds nothing but the product list.
  engine::Paths::SetDataFolder(data.string());
  Launch();
  Pump(0.1);
  EXPECT_TRUE(Logged(" Key not found: gems_100"));
  // The regular data folder is put back before the temporary one is deleted, so the path never
  // points at a missing folder.
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  std::filesystem::remove_all(data);
}

}  // namespace paymentmanagertest
