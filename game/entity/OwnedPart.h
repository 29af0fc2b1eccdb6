#pragma once

#include <memory>

// An entity's owned part. The holders differ only in what a prototype copy
// gets, which the policy says.
template <class T, class CopyPolicy> class OwnedPart {
public:
  OwnedPart() = default;
  explicit OwnedPart(T *part) : m_part(part) {}
  OwnedPart(const OwnedPart &other) : m_part(other ? CopyPolicy::copy(*other) : nullptr) {}
  OwnedPart(OwnedPart &&) = default;
  OwnedPart &operator=(const OwnedPart &other) {
    m_part.reset(other ? CopyPolicy::copy(*other) : nullptr);
    return *this;
  }
  OwnedPart &operator=(OwnedPart &&) = default;

  void reset(T *part = nullptr) { m_part.reset(part); }
  T *get() const { return m_part.get(); }
  T *operator->() const { return m_part.get(); }
  T &operator*() const { return *m_part; }
  explicit operator bool() const { return m_part != nullptr; }

private:
  std::unique_ptr<T> m_part;
};

// A copy gets a deep copy of the part (its copy constructor).
struct DeepCopyPolicy {
  template <class T> static T *copy(const T &part) { return new T(part); }
};
// A copy gets the part's own clone, so a part of a derived kind keeps it.
struct ClonePolicy {
  template <class T> static T *copy(const T &part) { return part.clone(); }
};
// A copy gets a new part in its first state; the running state stays behind.
struct FreshPolicy {
  template <class T> static T *copy(const T &) { return new T(); }
};

template <class T> using DeepCopied = OwnedPart<T, DeepCopyPolicy>;
template <class T> using Cloned = OwnedPart<T, ClonePolicy>;
template <class T> using FreshOnCopy = OwnedPart<T, FreshPolicy>;
