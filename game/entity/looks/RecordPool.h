#pragma once

#include <memory>
#include <vector>

// A fixed set of records, each on either the free list or the active list
// (oldest first), or held by a caller between take and add. Every record is
// made by the constructor and lives as long as the pool; moving one between
// the lists only relinks indices, so nothing is allocated after
// construction. The particle engine and the ground prints are built on it.
template <class T> class RecordPool {
public:
  explicit RecordPool(int count)
      : m_count(count < 0 ? 0 : count), m_records(new T[(size_t)m_count]), m_prev((size_t)m_count, NONE),
        m_next((size_t)m_count, NONE) {
    for (int i = 0; i < m_count; ++i)
      pushBack(m_free, i);
  }
  RecordPool(const RecordPool &) = delete;
  RecordPool &operator=(const RecordPool &) = delete;

  int size() const { return m_count; }
  int getActiveCount() const { return m_active.count; }
  int getFreeCount() const { return m_free.count; }
  T &record(int index) { return m_records[(size_t)index]; }

  // The most recently freed record, else the oldest active one (its effect
  // simply loses it), else null. The record is on neither list afterwards.
  T *take() {
    int index = m_free.last;
    if (index != NONE) {
      unlink(m_free, index);
      return &m_records[(size_t)index];
    }
    index = m_active.first;
    if (index == NONE)
      return nullptr;
    // A walk in progress steps past the record it was about to visit, which
    // leaves the list here; the record comes back, if at all, at the back.
    if (index == m_walkNext)
      m_walkNext = m_next[(size_t)index];
    unlink(m_active, index);
    return &m_records[(size_t)index];
  }

  // The most recently freed record, or null when none is free: the active
  // records are never taken over.
  T *takeFree() {
    const int index = m_free.last;
    if (index == NONE)
      return nullptr;
    unlink(m_free, index);
    return &m_records[(size_t)index];
  }

  // Appends a taken record to the back of the active list. A walk in
  // progress reaches it in the same walk.
  void add(T *record) {
    const int index = indexOf(record);
    if (index == NONE)
      return;
    pushBack(m_active, index);
    if (m_walking && m_walkNext == NONE)
      m_walkNext = index;
  }

  // Calls step on every active record, oldest first, including records
  // added during the walk; a record for which step answers true goes to the
  // back of the free list. step may take and add records of this pool; when
  // it takes over the very record it is stepping, it must answer false for
  // it (a taken record is the taker's).
  template <class Step> void walk(Step step) {
    m_walking = true;
    int index = m_active.first;
    while (index != NONE) {
      m_walkNext = m_next[(size_t)index];
      if (step(m_records[(size_t)index])) {
        unlink(m_active, index);
        pushBack(m_free, index);
      }
      index = m_walkNext;
    }
    m_walking = false;
    m_walkNext = NONE;
  }

  // Calls visit on every active record, oldest first.
  template <class Visit> void forEachActive(Visit visit) {
    for (int index = m_active.first; index != NONE; index = m_next[(size_t)index])
      visit(m_records[(size_t)index]);
  }

  // Every active record to the free list, taken from the back of the active
  // list.
  void releaseAll() {
    while (m_active.last != NONE) {
      const int index = m_active.last;
      if (index == m_walkNext)
        m_walkNext = NONE;
      unlink(m_active, index);
      pushBack(m_free, index);
    }
  }

private:
  static constexpr int NONE = -1;
  struct List {
    int first = NONE;
    int last = NONE;
    int count = 0;
  };

  int indexOf(const T *record) const {
    if (!record || record < m_records.get() || record >= m_records.get() + m_count)
      return NONE;
    return (int)(record - m_records.get());
  }
  void pushBack(List &list, int index) {
    m_prev[(size_t)index] = list.last;
    m_next[(size_t)index] = NONE;
    if (list.last != NONE)
      m_next[(size_t)list.last] = index;
    else
      list.first = index;
    list.last = index;
    ++list.count;
  }
  void unlink(List &list, int index) {
    const int prev = m_prev[(size_t)index], next = m_next[(size_t)index];
    if (prev != NONE)
      m_next[(size_t)prev] = next;
    else
      list.first = next;
    if (next != NONE)
      m_prev[(size_t)next] = prev;
    else
      list.last = prev;
    m_prev[(size_t)index] = m_next[(size_t)index] = NONE;
    --list.count;
  }

  int m_count;
  std::unique_ptr<T[]> m_records;
  std::vector<int> m_prev, m_next;
  List m_free, m_active;
  bool m_walking = false;
  int m_walkNext = NONE;
};
