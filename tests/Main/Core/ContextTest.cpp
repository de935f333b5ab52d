/*
 * Pins down how Context stores objects by type, in what order it keeps them, and who owns them.
 * The managers write to a shared Journal, which counts Dispose calls and destructor runs
 * separately, since disposing an object and freeing it are different events here. A context
 * installs itself first, further keys follow in install order, and Dispose walks that order before
 * it empties the map. Copying a context gives a child with the same entries that changes
 * independently from then on.
 */
#include "Main/Core/Context.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Manager.h"
#include "Main/Core/Module.h"

namespace game {
namespace {

// Records Dispose calls in one shared journal.
struct Journal {
  std::vector<std::string> disposed;
  int destroyed = 0;
};

class JournalManager : public Manager {
 public:
  JournalManager(Journal* journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  // Counts real destruction apart from Dispose, so a test can tell an object disposed twice from
  // one freed twice.
  ~JournalManager() override { ++_journal->destroyed; }
  void Dispose() override { _journal->disposed.push_back(_name); }

 protected:
  Journal* _journal;
  std::string _name;
};
class FirstManager : public JournalManager {
  using JournalManager::JournalManager;
};
class SecondManager : public JournalManager {
  using JournalManager::JournalManager;
};
class StorageBase : public JournalManager {
  using JournalManager::JournalManager;
};
class ExtendedStorage : public StorageBase {
  using StorageBase::StorageBase;
};
class ThrowingManager : public JournalManager {
 public:
  using JournalManager::JournalManager;
  // Records the call before throwing, so the journal proves that this manager was reached and
  // where the loop stopped.
  void Dispose() override {
    JournalManager::Dispose();
    throw std::runtime_error("dispose failed");
  }
};

// A base at a non-zero offset, so a wrong pointer would show.
struct Padding {
  virtual ~Padding() = default;
  double pad[4] = {};
};
class OffsetService : public Padding, public StorageBase {
 public:
  using StorageBase::StorageBase;
};

struct PlainValue {
  int value = 7;
};

// Entities have identity; modules reach their view.
static_assert(!std::is_copy_constructible_v<Entity> && !std::is_move_constructible_v<Entity>);
static_assert(std::is_base_of_v<Module<>, Module<PlainValue>>);
static_assert(std::is_abstract_v<Manager> && std::is_abstract_v<Module<>>);

TEST(CoreContext, ManagerInitializeMarksIt) {
  Journal journal;
  FirstManager manager(&journal, "m");
  EXPECT_FALSE(manager.IsInitialized());
  manager.Initialize(nullptr);
  EXPECT_TRUE(manager.IsInitialized());
  manager.SetInitialized(false);
  EXPECT_FALSE(manager.IsInitialized());
  // The cast builds an EntityType from a raw number. Entity stores both values as given, including
  // a negative count.
  Entity entity(static_cast<EntityType>(3), -2);
  EXPECT_EQ(static_cast<int32_t>(entity.Id), 3);
  EXPECT_EQ(entity.Count, -2);
}

TEST(CoreContext, InstallsItselfAndAnswersByType) {
  Context context;
  EXPECT_EQ(context.Get<Context>(), &context);
  auto value = std::make_shared<PlainValue>();
  context.Install(value);
  EXPECT_EQ(context.Get<PlainValue>(), value.get());
  EXPECT_EQ(context.GetShared<PlainValue>(), value);
  EXPECT_TRUE(context.Contains<PlainValue>());
}

TEST(CoreContext, ReplacedKeyKeepsItsPosition) {
  Journal journal;
  Context context;
  auto first = std::make_shared<FirstManager>(&journal, "first");
  auto second = std::make_shared<SecondManager>(&journal, "second");
  auto replacement = std::make_shared<FirstManager>(&journal, "replacement");
  context.Install(first, second);
  context.Install(replacement);

  // Context is the first key because it installs itself on construction. Installing the second
  // FirstManager swaps the value under the existing key rather than appending a new one.
  const std::vector<std::type_index> expected = {typeid(Context), typeid(FirstManager),
                                                 typeid(SecondManager)};
  EXPECT_EQ(context.Keys(), expected);
  EXPECT_EQ(context.Get<FirstManager>(), replacement.get());
  context.Dispose();
  // Replacing an entry does not dispose the old object, which is why "first" never appears. A
  // caller that replaces a manager has to dispose the old one itself.
  EXPECT_EQ(journal.disposed, (std::vector<std::string>{"replacement", "second"}));
}

TEST(CoreContext, ChildAnswersWithItselfAndIsASnapshot) {
  Journal journal;
  auto parent = std::make_unique<Context>();
  auto shared = std::make_shared<PlainValue>();
  parent->Install(shared);

  auto child = std::make_unique<Context>(*parent);
  EXPECT_EQ(child->Get<Context>(), child.get());
  EXPECT_EQ(parent->Get<Context>(), parent.get());
  EXPECT_EQ(child->Get<PlainValue>(), shared.get());
  EXPECT_EQ(child->Keys(), parent->Keys());  // Context keeps its first position

  parent->Install(std::make_shared<FirstManager>(&journal, "parent only"));
  child->Install(std::make_shared<SecondManager>(&journal, "child only"));
  EXPECT_FALSE(child->Contains<FirstManager>());
  EXPECT_FALSE(parent->Contains<SecondManager>());

  // Either side may go first; the shared object lives while anyone holds it.
  parent.reset();
  EXPECT_EQ(child->Get<PlainValue>()->value, 7);
  child.reset();
  // One manager went with each context. Each context was the sole owner of its manager, so
  // resetting it ran the destructor.
  EXPECT_EQ(journal.destroyed, 2);
}

// Dispose is called per entry and not per object, so a class installed under two keys must
// tolerate a repeated Dispose. Freeing is not doubled, because both entries share ownership of one
// object.
TEST(CoreContext, ObjectUnderTwoKeysIsDisposedTwiceAndFreedOnce) {
  Journal journal;
  std::weak_ptr<ExtendedStorage> watch;
  {
    Context context;
    auto storage = std::make_shared<ExtendedStorage>(&journal, "storage");
    watch = storage;
    context.Install(storage);
    context.InstallByType<StorageBase>(storage);
    // Leaves the context as the only owner, so the weak pointer expires exactly when the context
    // gives the object up.
    storage.reset();
    EXPECT_EQ(context.Get<StorageBase>(), context.Get<ExtendedStorage>());

    context.Dispose();
    EXPECT_EQ(journal.disposed, (std::vector<std::string>{"storage", "storage"}));
    // Dispose removes the context's own entry too. After that even Get<Context> throws, so nothing
    // may be looked up in a disposed context.
    EXPECT_EQ(context.Size(), 0u);
    EXPECT_THROW(context.Get<Context>(), KeyNotFoundError);
  }
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(journal.destroyed, 1);
}

// The value decides here, not the key: the inner context sits under IDisposable and is still
// skipped. Had it been disposed, the journal would hold "inner" and its size would be 0.
TEST(CoreContext, DisposeSkipsContextValues) {
  Journal journal;
  Context context;
  auto inner = std::make_shared<Context>();
  inner->Install(std::make_shared<FirstManager>(&journal, "inner"));
  context.InstallByType<IDisposable>(inner);
  context.Dispose();
  EXPECT_TRUE(journal.disposed.empty());
  EXPECT_EQ(inner->Size(), 2u);  // untouched: itself and its manager
}

TEST(CoreContext, ThrowingDisposeStopsTheLoopAndKeepsTheMap) {
  Journal journal;
  Context context;
  context.Install(std::make_shared<FirstManager>(&journal, "first"),
                  std::make_shared<ThrowingManager>(&journal, "throwing"),
                  std::make_shared<SecondManager>(&journal, "second"));
  EXPECT_THROW(context.Dispose(), std::runtime_error);
  EXPECT_EQ(journal.disposed, (std::vector<std::string>{"first", "throwing"}));
  // The four entries are the context itself and three managers. The map is emptied only after the
  // loop has finished, so an exception leaves every entry in place, including "first", which has
  // already been disposed.
  EXPECT_EQ(context.Size(), 4u);
}

TEST(CoreContext, BaseKeysAndBasePointersKeepTheRightObject) {
  Journal journal;
  Context context;
  auto service = std::make_shared<OffsetService>(&journal, "offset");
  // Installed through a base-class handle: the key is still the concrete class.
  std::shared_ptr<Manager> asManager = service;
  context.Install(asManager);
  context.InstallByType<StorageBase>(service);

  EXPECT_EQ(context.Get<OffsetService>(), service.get());
  // The cast shifts the pointer past Padding to the StorageBase part. Comparing with the unshifted
  // address would hide a context that stored a raw address and reinterpreted it.
  EXPECT_EQ(context.Get<StorageBase>(), static_cast<StorageBase*>(service.get()));
  EXPECT_EQ(context.GetShared<OffsetService>().get(), service.get());
  EXPECT_THROW(context.Get<Manager>(), KeyNotFoundError);  // no search by base class

  std::vector<Manager*> managers;
  context.FillLinks(managers);
  // FillLinks goes by entry, so one object under two keys is listed twice. The context's own entry
  // is left out because it is not a Manager.
  ASSERT_EQ(managers.size(), 2u);
  EXPECT_EQ(managers[0], static_cast<Manager*>(service.get()));
  EXPECT_EQ(managers[1], static_cast<Manager*>(service.get()));
}

// Installing by reference stores the object without owning it. The caller must keep it alive for
// as long as the context may use it, which is why onStack is declared outside the inner block.
TEST(CoreContext, UnownedObjectsAreNotFreed) {
  Journal journal;
  FirstManager onStack(&journal, "stack");
  {
    Context context;
    context.Install(onStack);
    EXPECT_EQ(context.Get<FirstManager>(), &onStack);
  }
  EXPECT_EQ(journal.destroyed, 0);
}

TEST(CoreContext, UninstallSkipsAbsentEntries) {
  Journal journal;
  Context context;
  auto first = std::make_shared<FirstManager>(&journal, "first");
  auto second = std::make_shared<SecondManager>(&journal, "second");
  context.Install(first, second);

  std::shared_ptr<FirstManager> absent;
  // Null arguments are passed over without stopping the call, so first is still removed. The next
  // two calls name types that are no longer or never were installed, and they do nothing either.
  context.Uninstall(absent, first, static_cast<SecondManager*>(nullptr));
  context.UninstallByType<PlainValue>();
  context.Uninstall(first);
  EXPECT_EQ(context.Keys(), (std::vector<std::type_index>{typeid(Context), typeid(SecondManager)}));
  EXPECT_THROW(context.Get<FirstManager>(), KeyNotFoundError);
  context.Install(first);  // back at the end
  EXPECT_EQ(context.Keys().back(), std::type_index(typeid(FirstManager)));
}

TEST(CoreContext, MissingKeysAndAbsentObjectsFail) {
  Context context;
  // Uses try and catch rather than EXPECT_THROW because the key carried by the exception is
  // checked as well.
  try {
    context.Get<PlainValue>();
    FAIL() << "expected KeyNotFoundError";
  } catch (const KeyNotFoundError& e) {
    EXPECT_EQ(e.Key(), std::type_index(typeid(PlainValue)));
  }
  // This context holds only itself and no Injector, and ApplyInstall reports that as a missing
  // key.
  EXPECT_THROW(context.ApplyInstall(), KeyNotFoundError);
  // Install rejects a null object, whereas Uninstall ignores one.
  EXPECT_THROW(context.Install(std::shared_ptr<PlainValue>()), std::invalid_argument);
}

}  // namespace
}  // namespace game
