#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A table from names to values for lookups that come many times a frame:
// one flat array probed in a line, each slot holding the name's hash, the
// name and the value side by side, so a lookup by a view of someone
// else's text reads one slot and copies nothing. Entries are kept in no
// particular order.
template <class T> class NameTable {
public:
  // Null when the name has no entry.
  const T *find(std::string_view name) const {
    if (m_slots.empty())
      return nullptr;
    const std::size_t hash = hashName(name);
    for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
      const Slot &slot = m_slots[i];
      if (!slot.used)
        return nullptr;
      if (slot.hash == hash && std::string_view(slot.name) == name)
        return &slot.value;
    }
  }
  T *find(std::string_view name) { return const_cast<T *>(static_cast<const NameTable *>(this)->find(name)); }

  // The entry of the name, made with a value-initialised T when new.
  T &operator[](std::string_view name) {
    if (T *found = find(name))
      return *found;
    if ((m_count + 1) * 2 > m_slots.size())
      grow();
    Slot &slot = place(hashName(name));
    slot.name = std::string(name);
    slot.value = T();
    ++m_count;
    return slot.value;
  }

  // Drops every entry for which keep(name, value) is false.
  template <class Keep> void keepIf(Keep keep) {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.resize(old.size());
    m_count = 0;
    for (Slot &slot : old)
      if (slot.used && keep(slot.name, slot.value))
        move(slot);
  }

  // Calls visit(name, value) for every entry.
  template <class Visit> void forEach(Visit visit) const {
    for (const Slot &slot : m_slots)
      if (slot.used)
        visit(slot.name, slot.value);
  }

  void clear() {
    m_slots.clear();
    m_mask = 0;
    m_count = 0;
  }
  std::size_t size() const { return m_count; }

  // Eight bytes a step, the last step over the final eight (or fewer, in
  // overlapping loads), so a name's length costs no loop of its own; then a
  // finish that brings every bit into the low ones the index takes.
  static std::size_t hashName(std::string_view name) {
    const char *bytes = name.data();
    const std::size_t length = name.size();
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ length;
    std::uint64_t word = 0;
    if (length >= 8) {
      for (std::size_t at = 0; at + 8 < length; at += 8) {
        std::memcpy(&word, bytes + at, 8);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
      }
      std::memcpy(&word, bytes + length - 8, 8);
    } else if (length >= 4) {
      std::uint32_t low, high;
      std::memcpy(&low, bytes, 4);
      std::memcpy(&high, bytes + length - 4, 4);
      word = low | (std::uint64_t)high << 32;
    } else if (length > 0) {
      word = (std::uint64_t)(unsigned char)bytes[0] | (std::uint64_t)(unsigned char)bytes[length / 2] << 8 |
             (std::uint64_t)(unsigned char)bytes[length - 1] << 16;
    }
    hash ^= word;
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ull;
    hash ^= hash >> 33;
    return (std::size_t)hash;
  }

private:
  struct Slot {
    std::size_t hash = 0;
    bool used = false;
    std::string name;
    T value = T();
  };

  std::size_t mask() const { return m_mask; }

  // The first free slot on the hash's line; the table has room.
  Slot &place(std::size_t hash) {
    std::size_t i = hash & mask();
    while (m_slots[i].used)
      i = (i + 1) & mask();
    Slot &slot = m_slots[i];
    slot.used = true;
    slot.hash = hash;
    return slot;
  }

  void move(Slot &from) {
    Slot &slot = place(from.hash);
    slot.name = std::move(from.name);
    slot.value = std::move(from.value);
    ++m_count;
  }

  // Twice the slots (16 at first), at most half of them used.
  void grow() {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.resize(old.empty() ? 16 : old.size() * 2);
    m_mask = m_slots.size() - 1;
    m_count = 0;
    for (Slot &slot : old)
      if (slot.used)
        move(slot);
  }

  std::vector<Slot> m_slots;
  // The slot count less one: it is a power of two.
  std::size_t m_mask = 0;
  std::size_t m_count = 0;
};
