#pragma once

#include <memory>

// How an entity's owned parts follow a prototype copy. Each holder owns its
// part; they differ only in what a copy of the holder gets.

// A copy gets a deep copy of the part (its copy constructor).
template <class T> class DeepCopied {
public:
  DeepCopied() = default;
  explicit DeepCopied(T *part) : m_part(part) {}
  DeepCopied(const DeepCopied &other) : m_part(other ? new T(*other) : nullptr) {}
  DeepCopied(DeepCopied &&) = default;
  DeepCopied &operator=(const DeepCopied &other) {
    m_part.reset(other ? new T(*other) : nullptr);
    return *this;
  }
  DeepCopied &operator=(DeepCopied &&) = default;

  void reset(T *part = nullptr) { m_part.reset(part); }
  T *get() const { return m_part.get(); }
  T *operator->() const { return m_part.get(); }
  T &operator*() const { return *m_part; }
  explicit operator bool() const { return m_part != nullptr; }

private:
  std::unique_ptr<T> m_part;
};

// A copy gets the part's own clone, so a part of a derived kind keeps it.
template <class T> class Cloned {
public:
  Cloned() = default;
  explicit Cloned(T *part) : m_part(part) {}
  Cloned(const Cloned &other) : m_part(other ? other->clone() : nullptr) {}
  Cloned(Cloned &&) = default;
  Cloned &operator=(const Cloned &other) {
    m_part.reset(other ? other->clone() : nullptr);
    return *this;
  }
  Cloned &operator=(Cloned &&) = default;

  void reset(T *part = nullptr) { m_part.reset(part); }
  T *get() const { return m_part.get(); }
  T *operator->() const { return m_part.get(); }
  T &operator*() const { return *m_part; }
  explicit operator bool() const { return m_part != nullptr; }

private:
  std::unique_ptr<T> m_part;
};

// A copy gets a new part in its first state when the source has one; the
// source's running state is not taken.
template <class T> class FreshOnCopy {
public:
  FreshOnCopy() = default;
  explicit FreshOnCopy(T *part) : m_part(part) {}
  FreshOnCopy(const FreshOnCopy &other) : m_part(other ? new T() : nullptr) {}
  FreshOnCopy(FreshOnCopy &&) = default;
  FreshOnCopy &operator=(const FreshOnCopy &other) {
    m_part.reset(other ? new T() : nullptr);
    return *this;
  }
  FreshOnCopy &operator=(FreshOnCopy &&) = default;

  void reset(T *part = nullptr) { m_part.reset(part); }
  T *get() const { return m_part.get(); }
  T *operator->() const { return m_part.get(); }
  T &operator*() const { return *m_part; }
  explicit operator bool() const { return m_part != nullptr; }

private:
  std::unique_ptr<T> m_part;
};
