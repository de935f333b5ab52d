/*
 * Checks the listener list OneListener, the Callback values it stores and the SafeInvoke helper.
 * Probes log their names when called and can run a script in the middle of a pass, so the tests
 * see how adding, removing, moving or throwing affects the running pass and the next one. Removal
 * only empties a slot, and a completed pass compacts the list, which is why Count and SlotCount
 * are checked separately. The last tests cover when two callbacks count as equal, since Add and
 * Remove depend on it.
 */
#include "Main/Core/OneListener.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main/Core/Callback.h"
#include "Main/Core/SafeInvoke.h"

namespace game {
namespace {

// A listener whose behaviour during a call is scripted by the test.
struct Probe {
  std::vector<std::string>* calls;
  std::string name;
  std::function<void()> during;
  void OnCall() {
    // The name is logged before the script runs, so a probe that throws or removes itself still
    // shows up as called.
    calls->push_back(name);
    if (during) during();
  }
  // Builds a new Callback on each call. Remove still finds the one added earlier, because equality
  // compares the object and the method.
  Callback<> Handler() { return {this, &Probe::OnCall}; }
};

class CoreOneListener : public ::testing::Test {
 protected:
  Probe& Make(const std::string& name) {
    // Each probe has its own allocation because callbacks hold its address, which must not move
    // when the vector grows.
    _probes.push_back(std::make_unique<Probe>(Probe{&_calls, name, nullptr}));
    return *_probes.back();
  }
  std::vector<std::string> Fire() {
    // Starts from an empty log, so the returned names belong to this pass alone.
    _calls.clear();
    _listener.Invoke();
    return _calls;
  }

  OneListener<> _listener;
  std::vector<std::string> _calls;
  std::vector<std::unique_ptr<Probe>> _probes;
};

TEST_F(CoreOneListener, AddingAgainKeepsOneSlotAndMovesToTheEnd) {
  Probe& a = Make("a");
  _listener.Add(a.Handler());
  _listener.Add(a.Handler());  // the only one: nothing happens
  EXPECT_EQ(_listener.Count(), 1);
  EXPECT_EQ(_listener.SlotCount(), 1u);

  Probe& b = Make("b");
  Probe& c = Make("c");
  _listener.Add(b.Handler());
  _listener.Add(c.Handler());
  _listener.Add(a.Handler());  // one of several: moves to the end
  EXPECT_EQ(_listener.Count(), 3);
  // The slots are now empty, b, c, a: four slots for three listeners.
  EXPECT_EQ(_listener.SlotCount(), 4u);  // its old slot is empty until the next pass
  EXPECT_EQ(Fire(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(_listener.SlotCount(), 3u);
}

TEST_F(CoreOneListener, RemovingTwiceCountsOnce) {
  Probe& a = Make("a");
  Probe& b = Make("b");
  _listener.Add(a.Handler());
  _listener.Add(b.Handler());
  _listener.Remove(a.Handler());
  _listener.Remove(a.Handler());
  EXPECT_EQ(_listener.Count(), 1);
  EXPECT_FALSE(_listener.Contains(a.Handler()));
  EXPECT_TRUE(_listener.Contains(b.Handler()));
}

// What a listener does during a pass, and what the pass and the next one call.
struct DuringPassCase {
  const char* name;
  // Runs after a, b and c are added and only sets the probes' hooks; late is not in the list
  // unless a hook adds it.
  std::function<void(OneListener<>&, Probe& a, Probe& b, Probe& c, Probe& late)> script;
  std::vector<std::string> firstPass;
  std::vector<std::string> secondPass;
};

TEST_F(CoreOneListener, ChangesDuringAPass) {
  const std::vector<DuringPassCase> cases = {
      {"a removes a later one",
       [](auto& l, Probe& a, Probe&, Probe& c, Probe&) {
         a.during = [pl = &l, pc = &c] { pl->Remove(pc->Handler()); };
       },
       {"a", "b"},
       {"a", "b"}},
      {"b removes itself",
       [](auto& l, Probe&, Probe& b, Probe&, Probe&) {
         // b's slot is emptied and not erased, so the later ones do not shift and c still gets its
         // call in this pass.
         b.during = [pl = &l, pb = &b] { pl->Remove(pb->Handler()); };
       },
       {"a", "b", "c"},
       {"a", "c"}},
      {"a adds a new one",
       [](auto& l, Probe& a, Probe&, Probe&, Probe& late) {
         // A pass covers the listeners that were there when it began, so late is first called in
         // the next one.
         a.during = [pl = &l, plate = &late] { pl->Add(plate->Handler()); };
       },
       {"a", "b", "c"},
       {"a", "b", "c", "late"}},
      {"a moves itself to the end",
       [](auto& l, Probe& a, Probe&, Probe&, Probe&) {
         // The new slot at the end lies beyond the running pass, so a is called once now and last
         // in the next pass.
         a.during = [pl = &l, pa = &a] { pl->Add(pa->Handler()); };
       },
       {"a", "b", "c"},
       {"b", "c", "a"}},
      {"b removes all",
       [](auto& l, Probe&, Probe& b, Probe&, Probe&) { b.during = [pl = &l] { pl->RemoveAll(); }; },
       {"a", "b"},
       {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The list is emptied before the probes are destroyed, since its callbacks point at them.
    _listener.RemoveAll();
    _probes.clear();
    Probe& a = Make("a");
    Probe& b = Make("b");
    Probe& c = Make("c");
    Probe& late = Make("late");
    for (Probe* p : {&a, &b, &c}) _listener.Add(p->Handler());
    test.script(_listener, a, b, c, late);

    EXPECT_EQ(Fire(), test.firstPass);
    EXPECT_EQ(_listener.SlotCount(), static_cast<size_t>(_listener.Count()));  // compacted
    // With the scripts off, the second pass shows only what the first one left behind.
    for (Probe* p : {&a, &b, &c, &late}) p->during = nullptr;
    EXPECT_EQ(Fire(), test.secondPass);
  }
}

TEST_F(CoreOneListener, CountZeroWithEmptySlotsDoesNothing) {
  Probe& a = Make("a");
  _listener.Add(a.Handler());
  _listener.Remove(a.Handler());
  EXPECT_EQ(_listener.Count(), 0);
  EXPECT_EQ(_listener.SlotCount(), 1u);
  EXPECT_TRUE(Fire().empty());
  EXPECT_EQ(_listener.SlotCount(), 1u);  // no pass, no compaction
  int slots = 0, empty = 0;
  // Iteration hands out empty slots too, so a loop over the list has to test each slot before
  // using it.
  for (const auto& slot : _listener) {
    ++slots;
    if (!slot) ++empty;
  }
  EXPECT_EQ(slots, 1);
  EXPECT_EQ(empty, 1);
}

TEST_F(CoreOneListener, FailureEndsThePassAndReachesTheCaller) {
  Probe& a = Make("a");
  Probe& b = Make("b");
  Probe& c = Make("c");
  for (Probe* p : {&a, &b, &c}) _listener.Add(p->Handler());
  b.during = [&] {
    // Leaves an empty slot that the end of the pass would have removed. The throw skips that step,
    // so three slots remain until the next full pass leaves two.
    _listener.Remove(a.Handler());
    throw std::runtime_error("listener failed");
  };
  EXPECT_THROW(_listener.Invoke(), std::runtime_error);
  EXPECT_EQ(_calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(_listener.SlotCount(), 3u);  // not compacted
  b.during = nullptr;
  EXPECT_EQ(Fire(), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(_listener.SlotCount(), 2u);
}

TEST_F(CoreOneListener, LambdaRemovingItselfStaysAliveForItsCall) {
  auto token = std::make_shared<std::string>("captured");
  std::string seen;
  Callback<> self;
  // self is captured by reference because it is assigned only after the lambda is built; token is
  // captured by value, so the closure shares ownership of the string.
  self = Callback<>([this, token, &seen, &self] {
    _listener.Remove(self);
    // The list and the test have now both let go of the callback, so only the running Invoke can
    // keep the closure alive.
    self = Callback<>();
    seen = *token;  // the capture is still alive here
  });
  _listener.Add(self);
  // From here the closure's copy is the string's only owner.
  token.reset();
  _listener.Invoke();
  EXPECT_EQ(seen, "captured");
  EXPECT_EQ(_listener.Count(), 0);
}

void FreeHandler(int) {}
void OtherFreeHandler(int) {}

struct Target {
  int sum = 0;
  void Add(int v) { sum += v; }
  void Sub(int v) { sum -= v; }
};

TEST(CoreCallback, IdentityIsTargetAndFunction) {
  Target t1, t2;
  auto lambda = [](int) {};
  const Callback<int> unique(lambda);
  // Only the owner and the key identify a keyed callback; a case below pairs it with a different
  // lambda and still expects equality.
  const Callback<int> keyed = Callback<int>::Keyed(&t1, "k", lambda);
  struct Case {
    const char* name;
    Callback<int> a, b;
    bool equal;
  };
  const std::vector<Case> cases = {
      {"same object and method", {&t1, &Target::Add}, {&t1, &Target::Add}, true},
      {"other object", {&t1, &Target::Add}, {&t2, &Target::Add}, false},
      {"other method", {&t1, &Target::Add}, {&t1, &Target::Sub}, false},
      {"same free function", {&FreeHandler}, {&FreeHandler}, true},
      {"other free function", {&FreeHandler}, {&OtherFreeHandler}, false},
      {"keyed, same owner and key", keyed, Callback<int>::Keyed(&t1, "k", [](int) {}), true},
      {"keyed, other key", keyed, Callback<int>::Keyed(&t1, "j", lambda), false},
      {"keyed, other owner", keyed, Callback<int>::Keyed(&t2, "k", lambda), false},
      {"lambda and its copy", unique, unique, true},
      {"two lambdas from one function", unique, Callback<int>(lambda), false},
      {"empty and set", Callback<int>(), unique, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.name;
  }

  OneListener<int> listener;
  listener.Add({&t1, &Target::Add});
  listener.Add({&t2, &Target::Add});
  listener.Invoke(5);
  listener.Remove({&t1, &Target::Add});
  // Only t2 is left, so it ends at 5 + 2 = 7 while t1 stays at 5.
  listener.Invoke(2);
  EXPECT_EQ(t1.sum, 5);
  EXPECT_EQ(t2.sum, 7);
  listener.Add(Callback<int>());  // empty callbacks are ignored
  EXPECT_EQ(listener.Count(), 1);
}

TEST(CoreCallback, SafeInvokeCallsOnlyWhenSet) {
  Target t;
  SafeInvoke(Callback<int>{&t, &Target::Add}, 3);
  SafeInvoke(Callback<int>(), 100);
  std::function<void(int)> absent;
  // Calling an empty std::function directly would throw std::bad_function_call, so reaching the
  // check below shows that the call was skipped.
  SafeInvoke(absent, 100);
  EXPECT_EQ(t.sum, 3);
}

}  // namespace
}  // namespace game
