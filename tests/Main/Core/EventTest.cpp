/*
 * Compares Event, which keeps every added handler, with OneListener, which holds the same handler
 * at most once. A handler is identified by its object and member function, so a freshly built pair
 * matches one added earlier. Popup logs each call and can run extra code in the middle of a
 * firing.
 */
#include "Main/Core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Main/Core/OneListener.h"

namespace game {
namespace {

struct Popup {
  std::vector<std::string>* calls;
  std::string name;
  std::function<void()> during;
  void OnClosed(int) {
    calls->push_back(name);
    if (during) during();
  }
};

TEST(CoreEvent, FiresOnASnapshot) {
  std::vector<std::string> calls;
  Event<int> closed;
  Popup a{&calls, "a", nullptr}, b{&calls, "b", nullptr}, late{&calls, "late", nullptr};
  closed.Add({&a, &Popup::OnClosed});
  closed.Add({&b, &Popup::OnClosed});
  // Edits the list from inside a handler. The change must wait for the next Invoke: b is still
  // called this time and late is not.
  a.during = [&] {
    closed.Remove({&b, &Popup::OnClosed});
    closed.Add({&late, &Popup::OnClosed});
  };
  closed.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));  // b still called in this firing

  // Without this the second firing would add late again.
  a.during = nullptr;
  calls.clear();
  closed.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

// The same handler added twice: the event holds and calls it twice, the
// one-listener once.
TEST(CoreEvent, SameHandlerTwiceAgainstOneListener) {
  std::vector<std::string> calls;
  Popup a{&calls, "a", nullptr};
  Event<int> event;
  OneListener<int> listener;
  for (int i = 0; i < 2; ++i) {
    event.Add({&a, &Popup::OnClosed});
    listener.Add({&a, &Popup::OnClosed});
  }
  EXPECT_EQ(event.Count(), 2);
  EXPECT_EQ(listener.Count(), 1);
  event.Invoke(0);
  EXPECT_EQ(calls.size(), 2u);
  calls.clear();
  listener.Invoke(0);
  EXPECT_EQ(calls.size(), 1u);

  event.Remove({&a, &Popup::OnClosed});
  listener.Remove({&a, &Popup::OnClosed});
  EXPECT_EQ(event.Count(), 1);
  EXPECT_TRUE(event.Contains({&a, &Popup::OnClosed}));
  EXPECT_EQ(listener.Count(), 0);
}

TEST(CoreEvent, RemoveTakesTheLatestOccurrence) {
  std::vector<std::string> calls;
  Popup a{&calls, "a", nullptr}, b{&calls, "b", nullptr};
  Event<int> event;
  event.Add({&a, &Popup::OnClosed});
  event.Add({&b, &Popup::OnClosed});
  event.Add({&a, &Popup::OnClosed});
  event.Remove({&a, &Popup::OnClosed});
  event.Invoke(0);
  // Of a, b, a the last a goes, leaving a, b. Removing the first one would give b, a.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace game
