/*
 * Chains elements through their own m_next and m_prev, so adding and removing allocate nothing; an
 * element must leave one list before joining another, because adding overwrites its links.
 */
#pragma once

#include "KObjectBase.h"

// Intrusive doubly linked list of KObjectListable elements; it never owns them.
template <class T> class KList : public KObjectListable {
public:
  int m_count = 0;
  T *m_head = nullptr;
  T *m_tail = nullptr;

  void addToTail(T *e) {
    e->m_next = nullptr;
    e->m_prev = m_tail;
    if (m_tail)
      m_tail->m_next = e;
    else
      m_head = e;
    m_tail = e;
    m_count++;
  }

  void addToHead(T *e) {
    e->m_prev = nullptr;
    e->m_next = m_head;
    if (m_head)
      m_head->m_prev = e;
    else
      m_tail = e;
    m_head = e;
    m_count++;
  }

  // e must be in this list: membership is not checked and the count drops regardless. Its links
  // are cleared, so a loop has to fetch next(e) before removing e.
  void remove(T *e) {
    if (e->m_prev)
      e->m_prev->m_next = e->m_next;
    if (e->m_next)
      e->m_next->m_prev = e->m_prev;
    if (m_head == e)
      m_head = static_cast<T *>(e->m_next);
    if (m_tail == e)
      m_tail = static_cast<T *>(e->m_prev);
    e->m_next = e->m_prev = nullptr;
    m_count--;
  }

  T *getHead() const { return m_head; }
  T *getTail() const { return m_tail; }
  int getCount() const { return m_count; }
  static T *next(T *e) { return static_cast<T *>(e->m_next); }
};
