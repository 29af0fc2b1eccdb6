#pragma once

#include <vector>

#include "entity/looks/RecordPool.h"

class ParticleImageSet;

// Deletes the owned sets (null entries are kinds without pictures).
void deleteParticleImageSets(std::vector<ParticleImageSet *> &sets);

// Draws one frame of the set centred at (x, y), `width` wide, in the
// particle's colour and blend; nothing for a missing frame or a set without
// a reference width. The picture is left alpha-blended: the blend belongs
// to the shared picture.
void drawParticleFrame(const ParticleImageSet *set, int frame, bool additive, float red, float green, float blue,
                       float alpha, double x, double y, float angle, double width, float opacity);

// What every particle engine keeps: a fixed pool of particles that know
// their engine, and the engine's table of image sets.
template <class P> class ParticlePool : public RecordPool<P> {
public:
  template <class Engine> ParticlePool(Engine *engine, int count) : RecordPool<P>(count) {
    for (int i = 0; i < this->size(); ++i) {
      P &p = this->record(i);
      p.engine = engine;
      p.reset();
    }
  }
  ~ParticlePool() { deleteParticleImageSets(m_imageSets); }

  // Owned; null for entries without pictures.
  std::vector<ParticleImageSet *> &imageSets() { return m_imageSets; }
  const std::vector<ParticleImageSet *> &imageSets() const { return m_imageSets; }
  // Null for an empty entry or an index outside the table.
  const ParticleImageSet *getImageSet(int index) const {
    if (index < 0 || index >= (int)m_imageSets.size())
      return nullptr;
    return m_imageSets[(size_t)index];
  }

  // A particle in reset state on neither list: a free one, else with
  // `recycle` the oldest live one; null when none is to be had.
  P *takeReset(bool recycle) {
    P *p = recycle ? this->take() : this->takeFree();
    if (p)
      p->reset();
    return p;
  }
  // The live particles, oldest first.
  template <class Out> std::vector<Out *> activeList() {
    std::vector<Out *> list;
    this->forEachActive([&list](P &p) { list.push_back(&p); });
    return list;
  }

private:
  std::vector<ParticleImageSet *> m_imageSets;
};
