#pragma once
// The open orders of a level keyed by the seat of their customer. Iteration
// follows the order in which the orders were added, except that an order added
// after removals takes the place of the most recently removed one (then of the
// one removed before it, and so on). The most impatient order is served first
// and ties keep this order, so it is part of the rules.
//
// Holding the controllers shared lets a caller keep an order alive across an
// event whose listeners may remove it.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "Restaurant/Level/Order/OrderController.h"

namespace game {

class OrderMap {
 public:
  struct Entry {
    int Seat = 0;
    std::shared_ptr<OrderController> Order;  // empty in a free place
  };

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    Iterator() = default;
    reference operator*() const { return *_at; }
    pointer operator->() const { return _at; }
    Iterator& operator++() {
      ++_at;
      SkipFree();
      return *this;
    }
    Iterator operator++(int) {
      Iterator copy = *this;
      ++*this;
      return copy;
    }
    bool operator==(const Iterator& other) const { return _at == other._at; }

   private:
    friend class OrderMap;
    Iterator(const Entry* at, const Entry* end) : _at(at), _end(end) { SkipFree(); }
    void SkipFree() {
      while (_at != _end && !_at->Order) ++_at;
    }
    const Entry* _at = nullptr;
    const Entry* _end = nullptr;
  };

  // False (and nothing changes) when the seat already holds an order or the
  // order is absent.
  bool Add(int seat, std::shared_ptr<OrderController> order);
  // False when the seat holds no order.
  bool Remove(int seat);
  void Clear();

  // The seat's order, or null.
  OrderController* Find(int seat) const;
  std::shared_ptr<OrderController> FindShared(int seat) const;
  bool Contains(int seat) const { return Find(seat) != nullptr; }
  size_t Count() const { return _count; }
  bool Empty() const { return _count == 0; }
  // The seats in iteration order (a copy, for loops that remove orders).
  std::vector<int> Seats() const;

  Iterator begin() const { return Iterator(_entries.data(), _entries.data() + _entries.size()); }
  Iterator end() const {
    const Entry* end = _entries.data() + _entries.size();
    return Iterator(end, end);
  }

 private:
  const Entry* FindEntry(int seat) const;

  std::vector<Entry> _entries;
  std::vector<size_t> _free;  // free places, the most recently freed last
  size_t _count = 0;
};

}  // namespace game
