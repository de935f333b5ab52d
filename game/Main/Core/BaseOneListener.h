#pragma once
// An ordered list of slots behind an event, with the re-entrancy rules of the
// game's listener lists:
// - Add of an entry already in the list moves it to the end of the calling
//   order, unless it is the only one (then nothing happens). Adding twice
//   therefore never calls an entry twice.
// - Remove only empties the entry's slot (the list keeps its length), so a
//   removal during a pass is safe; an entry removed before its turn is not
//   called.
// - A pass walks the slots present when it began: entries added during the
//   pass wait for the next one; RemoveAll during a pass ends it. After the
//   pass, empty slots are compacted away. A failure raised by an entry ends
//   the pass and reaches the caller; the list is compacted by a later pass.
// T is an entry type whose default value is the empty slot and which tests
// false when empty (Callback, or a pointer). Empty entries are never added.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace game {

template <class T>
class BaseOneListener {
 public:
  // True when the entry was appended as new (the count grew).
  bool Add(const T& entry) {
    if (!entry) return false;
    const int index = Find(entry);
    if (index < 0) {
      _list.push_back(entry);
      ++_count;
      return true;
    }
    if (_count == 1) return false;
    _list[static_cast<size_t>(index)] = T{};
    _list.push_back(entry);
    return false;
  }

  // True when an entry was removed (the count shrank).
  bool Remove(const T& entry) {
    if (!entry) return false;
    const int index = Find(entry);
    if (index < 0) return false;
    _list[static_cast<size_t>(index)] = T{};
    --_count;
    return true;
  }

  void RemoveAll() {
    _list.clear();
    _count = 0;
  }

  bool Contains(const T& entry) const { return entry && Find(entry) >= 0; }

  int Count() const { return _count; }

  // The raw slots in order, empty ones included.
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }
  size_t SlotCount() const { return _list.size(); }

  // One notification pass: calls `call(entry)` for each occupied slot (with a
  // copy of the entry, which stays valid if the entry removes itself).
  template <class F>
  void Walk(F&& call) {
    if (_count == 0) return;
    const size_t length = _list.size();
    for (size_t i = 0; i < std::min(length, _list.size()); ++i) {
      if (!_list[i]) continue;
      T entry = _list[i];
      call(entry);
    }
    if (static_cast<size_t>(_count) != _list.size()) Compact();
  }

 private:
  int Find(const T& entry) const {
    for (size_t i = 0; i < _list.size(); ++i) {
      if (_list[i] && _list[i] == entry) return static_cast<int>(i);
    }
    return -1;
  }

  void Compact() {
    for (size_t i = _list.size(); i-- > 0;) {
      if (!_list[i]) _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  std::vector<T> _list;
  int _count = 0;
};

}  // namespace game
