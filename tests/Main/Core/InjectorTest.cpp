/*
 * Checks how Injector fills an object's fields with services from a Context, each looked up by the
 * field's declared type. A class lists its fields through PD_INJECT or its own
 * CollectInjectFields, and the injector caches that list per concrete class. Context::ApplyInstall
 * sends every installed object through the same path. A missing service is logged and ends the
 * work on that object only. The small services and views here cover inherited, failing, counted
 * and empty field lists.
 */
#include "Main/Core/Injector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Core/Inject.h"
#include "engine/Core/TypeNames.h"

namespace game {
namespace injector_test {

struct Clock {
  int ticks = 0;
};
struct Store {};
struct Missing {};
struct Config {};

class BaseView : public virtual IInjectable {
 public:
  Clock* BaseClock() const { return _clock; }

 protected:
  PD_INJECT(IInjectable, &BaseView::_clock)
  Clock* _clock = nullptr;  // visible to subclasses, so theirs too
};

class LeafView : public BaseView {
 public:
  Store* GetStore() const { return _store; }
  const Config* GetConfig() const { return _config; }
  const std::shared_ptr<Clock>& SharedClock() const { return _sharedClock; }

 protected:
  // The first argument names the base whose list is collected too, which is how BaseView's _clock
  // gets filled in a LeafView. The fields cover three forms: plain pointer, pointer to const and
  // shared pointer. Each is matched by the type it points to, so const Config* finds the installed
  // Config.
  PD_INJECT(BaseView, &LeafView::_store, &LeafView::_config, &LeafView::_sharedClock)

 private:
  Store* _store = nullptr;
  const Config* _config = nullptr;
  std::shared_ptr<Clock> _sharedClock;
};

// Its second field's service is never installed.
class BrokenService : public virtual IInjectable {
 public:
  Clock* _first = nullptr;
  Missing* _second = nullptr;
  Store* _third = nullptr;

 protected:
  PD_INJECT(IInjectable, &BrokenService::_first, &BrokenService::_second, &BrokenService::_third)
};

class CountingService : public virtual IInjectable {
 public:
  // Counts how often the field list is collected. It is static and outlives a test, so tests reset
  // it first.
  static inline int collected = 0;
  Clock* _clock = nullptr;

 protected:
  void CollectInjectFields(Inject& inject) const override {
    ++collected;
    inject.Fields(&CountingService::_clock);
  }
};

class EmptyService : public virtual IInjectable {
 public:
  static inline int collected = 0;

 protected:
  void CollectInjectFields(Inject& inject) const override {
    ++collected;
    // Defers to the root interface, which adds no fields, so the collected list is empty.
    IInjectable::CollectInjectFields(inject);
  }
};

}  // namespace injector_test
}  // namespace game

// The expected error message contains this name.
PD_TYPE_NAME(game::injector_test::BrokenService, "Game.Tests.BrokenService")

namespace game {
namespace injector_test {
namespace {

class CoreInjector : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::ResetForTests();
    Log::SetLoggerDebugType(LoggerDebugType::SandboxThread);  // keeps every call, unfiltered
    // Missing is deliberately not among the installed services. Tests that need a failing lookup
    // depend on that.
    _context.Install(_injector, _clock, _store, _config);
  }
  void TearDown() override { Log::ResetForTests(); }

  // Entries stored since `from`.
  static std::vector<LogData> LogsSince(size_t from) {
    // Works on one copy of the log. Callers take CountLogs() before the action and pass it as
    // from, so earlier entries do not disturb their counts.
    std::vector<LogData> all = Log::Logs();
    std::vector<LogData> out;
    for (size_t i = from; i < Log::CountLogs(); ++i) out.push_back(all[i]);
    return out;
  }

  Context _context;
  // Must stay below _context, because members are initialised in declaration order and the
  // injector is built from the context.
  std::shared_ptr<Injector> _injector = std::make_shared<Injector>(_context);
  std::shared_ptr<Clock> _clock = std::make_shared<Clock>();
  std::shared_ptr<Store> _store = std::make_shared<Store>();
  std::shared_ptr<Config> _config = std::make_shared<Config>();
};

TEST_F(CoreInjector, FillsOwnAndBaseFieldsByDeclaredType) {
  LeafView view;
  _injector->Inject(&view);
  EXPECT_EQ(view.BaseClock(), _clock.get());
  EXPECT_EQ(view.GetStore(), _store.get());
  EXPECT_EQ(view.GetConfig(), _config.get());
  EXPECT_EQ(view.SharedClock(), _clock);

  // Through a base pointer the concrete class's list still applies.
  LeafView other;
  BaseView* asBase = &other;
  _injector->Inject(asBase);
  EXPECT_EQ(other.GetStore(), _store.get());
  EXPECT_EQ(_injector->Get<Store>(), _store.get());
}

TEST_F(CoreInjector, FailureLogsAndLeavesLaterFieldsUnset) {
  auto broken = std::make_shared<BrokenService>();
  auto leaf = std::make_shared<LeafView>();
  // The broken service is installed ahead of the leaf, so a filled leaf proves that the loop went
  // on after the failure.
  _context.Install(broken, leaf);
  const size_t before = Log::CountLogs();

  _context.ApplyInstall();  // does not raise, and goes on with the next object

  EXPECT_EQ(broken->_first, _clock.get());
  EXPECT_EQ(broken->_second, nullptr);
  // Fields are filled in list order and the first failure ends the list. The third stays null
  // although a Store is installed, and the first keeps its value, so a failed object is left half
  // filled.
  EXPECT_EQ(broken->_third, nullptr);
  EXPECT_EQ(leaf->GetStore(), _store.get());

  const std::vector<LogData> logs = LogsSince(before);
  // One failure gives two entries: an error that names the class being filled, then the exception,
  // whose message names the type that was not found.
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].LogType, engine::LogType::Error);
  EXPECT_EQ(logs[0].Channel, engine::EnumValue(Channel::Core));
  ASSERT_TRUE(std::holds_alternative<std::string>(logs[0].Data));
  EXPECT_EQ(std::get<std::string>(logs[0].Data), "Can`t apply fields to Game.Tests.BrokenService");
  EXPECT_EQ(logs[1].LogType, engine::LogType::Exception);
  EXPECT_EQ(logs[1].Channel, engine::EnumValue(Channel::Core));
  ASSERT_TRUE(std::holds_alternative<ExceptionRecord>(logs[1].Data));
  EXPECT_NE(std::get<ExceptionRecord>(logs[1].Data).message.find("Missing"), std::string::npos);
}

TEST_F(CoreInjector, FieldListsAreCachedPerClassAlsoWhenEmpty) {
  CountingService::collected = 0;
  EmptyService::collected = 0;
  CountingService a, b;
  EmptyService e1, e2;
  Clock plain;
  _injector->Inject(&a);
  _injector->Inject(&b);
  _injector->Inject(&e1);
  _injector->Inject(&e2);
  _injector->Inject(&plain);  // a class that cannot have fields
  // A null object is accepted without a throw.
  _injector->Inject(static_cast<CountingService*>(nullptr));

  EXPECT_EQ(CountingService::collected, 1);
  // An empty list has to be cached as well. If empty were taken to mean "not collected yet", e2
  // would raise this count to 2.
  EXPECT_EQ(EmptyService::collected, 1);
  EXPECT_EQ(b._clock, _clock.get());
  EXPECT_TRUE(_injector->IsCached(typeid(EmptyService)));
  EXPECT_TRUE(_injector->IsCached(typeid(Clock)));
}

TEST_F(CoreInjector, ApplyInstallInjectsEveryObjectInOrder) {
  auto view = std::make_shared<LeafView>();
  _context.Install(view);
  _context.InstallByType<BaseView>(view);  // injected twice: harmless
  _context.ApplyInstall();
  EXPECT_EQ(view->BaseClock(), _clock.get());
  // The context and the injector are entries in the map themselves, so ApplyInstall passes them
  // through the injector like any other object.
  EXPECT_TRUE(_injector->IsCached(typeid(Context)));
  EXPECT_TRUE(_injector->IsCached(typeid(Injector)));
}

}  // namespace
}  // namespace injector_test
}  // namespace game
