/*
 * Stores orders in a vector whose emptied places are reused, last freed first, which keeps the
 * other orders in their places. An entry without an order is a free place, and _free and _count
 * must change along with it. Lookups are linear scans.
 */
#include "Restaurant/Level/Order/OrderMap.h"

#include <utility>

namespace game {

bool OrderMap::Add(int seat, std::shared_ptr<OrderController> order) {
  if (!order || FindEntry(seat) != nullptr) return false;
  if (_free.empty()) {
    _entries.push_back({seat, std::move(order)});
  } else {
    // After adding seats 1, 2 and 3 and removing 1 then 2, _free holds 0, 1; the next order takes
    // place 1 and iterates before seat 3.
    Entry& entry = _entries[_free.back()];
    _free.pop_back();
    entry.Seat = seat;
    entry.Order = std::move(order);
  }
  ++_count;
  return true;
}

bool OrderMap::Remove(int seat) {
  const Entry* found = FindEntry(seat);
  if (found == nullptr) return false;
  const size_t place = static_cast<size_t>(found - _entries.data());
  // Drop the order only once the entry is free, so its destruction sees a
  // consistent map.
  std::shared_ptr<OrderController> removed = std::move(_entries[place].Order);
  _entries[place].Order.reset();
  _free.push_back(place);
  --_count;
  return true;
}

void OrderMap::Clear() {
  // The orders are destroyed when this local goes out of scope, after the map is already empty and
  // its count is zero.
  std::vector<Entry> removed = std::move(_entries);
  _entries.clear();
  _free.clear();
  _count = 0;
}

// The raw pointer lasts only while someone holds the order; use FindShared when it may be removed
// meanwhile.
OrderController* OrderMap::Find(int seat) const {
  const Entry* entry = FindEntry(seat);
  return entry != nullptr ? entry->Order.get() : nullptr;
}

std::shared_ptr<OrderController> OrderMap::FindShared(int seat) const {
  const Entry* entry = FindEntry(seat);
  return entry != nullptr ? entry->Order : nullptr;
}

std::vector<int> OrderMap::Seats() const {
  std::vector<int> seats;
  seats.reserve(_count);
  for (const Entry& entry : *this) seats.push_back(entry.Seat);
  return seats;
}

const OrderMap::Entry* OrderMap::FindEntry(int seat) const {
  for (const Entry& entry : _entries) {
    // A free place keeps its old seat number, so the order must be tested too.
    if (entry.Order && entry.Seat == seat) return &entry;
  }
  return nullptr;
}

}  // namespace game
