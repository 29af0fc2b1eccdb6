#pragma once
// Placeholder until the vertex list class lands.
#include "KObjectBase.h"
class KVertexList : public KObjectBase {};
class KVertexListSDL : public KVertexList {
public:
  KVertexListSDL() {}
};
