#pragma once

// Root of every engine class; engine objects are deleted through it.
class KObjectBase {
public:
  virtual ~KObjectBase() {}
};

// An object that can sit in one intrusive list.
class KObjectListable : public KObjectBase {
public:
  KObjectListable *m_next = nullptr;
  KObjectListable *m_prev = nullptr;
};
