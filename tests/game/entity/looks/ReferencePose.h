/*
 * Turns a skeleton, an animation index and a time into matrices, end points and cell colours. Pose
 * flattens the bone tree into nodes, root first, and the free functions work out an angle, an
 * offset or a set of colours from one track. Each node's tip matrix is handed down as the frame
 * its children are placed in. Cross-fading and blending read the angles, offsets, colours and
 * scales stored in other poses, so those must be filled first. Nodes point straight at the
 * skeleton's bones and cells, so the skeleton must outlive the pose.
 */
#pragma once

// Posing as written first, before it was tuned for speed: the bone tree
// walked from the root, every key searched from the first, every turn worked
// out afresh and every colour track evaluated each time. It reads the same
// skeleton and keeps the same values as SkeletonPose, so the two can be
// compared float for float; nothing here shares code with the game's posing
// but the matrix and colour arithmetic.

#include <cmath>
#include <memory>
#include <vector>

#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/Skeleton.h"
#include "maths/Colour.h"
#include "maths/FloatMatrix.h"

namespace refpose {

const float kDegToRad = 0.017453294f;

inline FloatMatrix rotation(float degrees) {
  const float t = degrees * kDegToRad;
  const float cs = std::cos(t);
  const float sn = std::sin(t);
  return FloatMatrix(cs, -sn, 0.0f, sn, cs, 0.0f);
}

inline FloatMatrix translation(float x, float y) { return FloatMatrix(1.0f, 0.0f, x, 0.0f, 1.0f, y); }

// The result lies above -180 and up to 180: 190 becomes -170, and -180 itself becomes 180 through
// the last line.
inline float wrapHalfTurn(float degrees) {
  if (degrees > -180.0f && degrees <= 180.0f)
    return degrees;
  const float wrapped = degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
  return wrapped <= -180.0f ? wrapped + 360.0f : wrapped;
}

// The short way round from b to a: 170 and -170 differ by 340, which becomes -20. At most one turn
// is corrected, so the result stays within 180 either way only if a - b is within 540.
inline float wrapDifference(float a, float b) {
  float d = a - b;
  if (d > 180.0f)
    d -= 360.0f;
  if (d < -180.0f)
    d += 360.0f;
  return d;
}

// ---- A bone track ----

inline void findKeys(const AnimationTrack &track, float t, const AnimationKey *&prev, const AnimationKey *&next) {
  // The track must have keys, in time order. A key lying exactly at t counts as next, not prev.
  const std::vector<AnimationKey> &keys = track.getKeys();
  const size_t n = keys.size();
  size_t i = 0;
  while (i < n && keys[i].time < t)
    ++i;
  // Past the last key the track wraps round to the first, unless it has an end key. Then both
  // pointers meet on one key, which callers take as a value to hold. The case before the first key
  // mirrors this.
  if (i == n) {
    prev = &keys.back();
    next = track.hasEndKey() ? &keys.back() : &keys.front();
  } else if (i == 0) {
    next = &keys.front();
    prev = track.hasEndKey() ? &keys.front() : &keys.back();
  } else {
    prev = &keys[i - 1];
    next = &keys[i];
  }
}

inline float easedFraction(const AnimationKey &prev, const AnimationKey &next, float t) {
  // A pair that wraps past 1 has a negative span: from 0.8 to 0.2 it becomes 0.4. At t 0.1 the
  // distance is 1 - 0.8 + 0.1 = 0.3, so u is 0.75.
  float span = next.time - prev.time;
  if (span < 0.0f)
    span += 1.0f;
  const float d = prev.time > t ? 1.0f - prev.time + t : t - prev.time;
  const float u = d / span;
  // Easing belongs to the end of the span it touches: prev eases out of its key, next eases in to
  // its own. At u 0.5 easing in alone gives about 0.71, easing out alone about 0.29, and both
  // together 0.5.
  if (next.easeIn && prev.easeOut)
    return (std::sin((u - 0.5f) * 180.0f * kDegToRad) + 1.0f) * 0.5f;
  if (next.easeIn)
    return std::sin(90.0f * u * kDegToRad);
  if (prev.easeOut)
    return std::sin((u * 0.5f - 0.5f) * 180.0f * kDegToRad) + 1.0f;
  return u;
}

inline float angleAt(const AnimationTrack &track, float t) {
  if (track.getKeys().empty())
    return 0.0f;
  const AnimationKey *prev, *next;
  findKeys(track, t, prev, next);
  // The key found at t decides how often the whole track runs. With repeat 2, t 0.7 becomes 1.4
  // and then 0.4, and the keys are searched again there.
  if (prev->repeat > 1) {
    const float rt = (float)prev->repeat * t;
    t = rt - std::trunc(rt);
    findKeys(track, t, prev, next);
  }
  if (prev == next)
    return prev->angle;
  float delta = next->angle - prev->angle;
  if (delta > 180.0f)
    delta -= 360.0f;
  else if (delta < -180.0f)
    delta += 360.0f;
  // The turn takes the short way and is not wrapped: from 170 to -170, a fraction of 0.75 gives
  // 185. Callers wrap it when they store it.
  return prev->angle + easedFraction(*prev, *next, t) * delta;
}

inline void offsetAt(const AnimationTrack &track, float t, float &x, float &y) {
  if (track.getKeys().empty()) {
    x = y = 0.0f;
    return;
  }
  const AnimationKey *prev, *next;
  // Unlike angleAt, the key's repeat is not read here; offsets follow t as given.
  findKeys(track, t, prev, next);
  if (prev == next) {
    x = prev->x;
    y = prev->y;
    return;
  }
  const float e = easedFraction(*prev, *next, t);
  x = prev->x * (1.0f - e) + next->x * e;
  y = prev->y * (1.0f - e) + next->y * e;
}

// ---- A cell's colour track ----

inline void findColourKeys(const std::vector<CellColourKey> &keys, float t, const CellColourKey *&prev,
                           const CellColourKey *&next, float &f) {
  // The keys must not be empty, or n - 1 would wrap to a huge index.
  const size_t n = keys.size();
  size_t nextIndex = 0, prevIndex = n - 1;
  bool found = false;
  for (size_t i = 0; i < n; ++i)
    if (keys[i].time >= t) {
      nextIndex = i;
      prevIndex = i == 0 ? n - 1 : i - 1;
      found = true;
      break;
    }
  if (!found) {
    prevIndex = n - 1;
    nextIndex = 0;
  }
  prev = &keys[prevIndex];
  // A null next means a lone key. When prev does not interpolate, next stays set but f is 0, so
  // the caller's mix still yields prev unchanged.
  next = prevIndex == nextIndex ? nullptr : &keys[nextIndex];
  f = 0.0f;
  if (!next || !prev->interpolate)
    return;
  float span = next->time - prev->time;
  if (span < 0.0f)
    span += 1.0f;
  // Keys at 0 and 1 meet this at t 0: the last key is prev, the first is next, and the span of -1
  // becomes 0. Returning here avoids the division and holds the last key.
  if (span < 0.00001f)
    return;
  if (nextIndex < prevIndex && prev->time > t)
    f = (1.0f - prev->time + t) / span;
  else
    f = (t - prev->time) / span;
}

inline Colour baseColour(const BoneCell &cell, const IndexedCellColours *colours) {
  if (!colours || cell.colourIndex < 0 || cell.colourIndex >= colours->getCount())
    return cell.colour;
  return cell.colour.multiply(colours->getColour(cell.colourIndex));
}

// The corners and scales of track index at t; true when the track steps.
inline bool coloursAt(const BoneCell &cell, int index, float t, const IndexedCellColours *colours, Colour corners[4],
                      float &scaleX, float &scaleY) {
  scaleX = scaleY = 1.0f;
  if (index < 0 || index >= kAnimationCount) {
    // An index outside the animations gives default colours, not the cell's own; a valid but empty
    // track gives the base colour.
    for (int i = 0; i < 4; ++i)
      corners[i] = Colour();
    return false;
  }
  const std::vector<CellColourKey> &keys = cell.colourTracks[index].getKeys();
  const Colour base = baseColour(cell, colours);
  if (keys.empty()) {
    for (int i = 0; i < 4; ++i)
      corners[i] = base;
    return false;
  }
  const CellColourKey *prev, *next;
  float f;
  findColourKeys(keys, t, prev, next, f);
  if (prev->repeat > 1) {
    const float r = static_cast<float>(prev->repeat) * t;
    findColourKeys(keys, r - std::floor(r), prev, next, f);
  }
  Colour mix = prev->keyColour;
  for (int i = 0; i < 4; ++i)
    corners[i] = prev->corners[i];
  scaleX = prev->scaleX;
  scaleY = prev->scaleY;
  if (next) {
    // Key colours and corner colours are mixed separately and multiplied afterwards, so each
    // corner is its own mix times the key mix times the base.
    mix = prev->keyColour.multiplyByScalar(1.0f - f).add(next->keyColour.multiplyByScalar(f));
    for (int i = 0; i < 4; ++i)
      corners[i] = prev->corners[i].multiplyByScalar(1.0f - f).add(next->corners[i].multiplyByScalar(f));
    scaleX = prev->scaleX * (1.0f - f) + next->scaleX * f;
    scaleY = prev->scaleY * (1.0f - f) + next->scaleY * f;
  }
  mix = mix.multiply(base);
  for (int i = 0; i < 4; ++i)
    corners[i] = corners[i].multiply(mix);
  // The first key alone decides whether the track counts as stepping, whichever pair was used at
  // t. crossFade acts on this; animate ignores it.
  return !keys.front().interpolate;
}

// ---- The pose ----

struct Cell {
  const BoneCell *cell;
  FloatMatrix matrix;
  Colour corners[4];
  float scaleX = 1.0f, scaleY = 1.0f;

  // S(scale x factor) x T(x, y) x R(angle).
  void place() {
    FloatMatrix move, turn, scale;
    move.setTranslation(cell->x, cell->y);
    turn.setRotation(cell->angle);
    const FloatMatrix placed = move.multiply(turn);
    // The scale is applied after the move, so it stretches the position too: x 2 under a factor of
    // 1.5 lands at 3. The bone's matrix is not included.
    const float sx = cell->scaleX * scaleX, sy = cell->scaleY * scaleY;
    matrix = FloatMatrix(sx * placed.a, sx * placed.b, sx * placed.tx, sy * placed.c, sy * placed.d, sy * placed.ty);
  }

  void mix(const Colour from[4], float fromX, float fromY, const Colour to[4], float toX, float toY, float w,
           bool placing) {
    for (int i = 0; i < 4; ++i)
      corners[i] = from[i].multiplyByScalar(1.0f - w).add(to[i].multiplyByScalar(w));
    scaleX = fromX * (1.0f - w) + toX * w;
    scaleY = fromY * (1.0f - w) + toY * w;
    // Placing comes last because place reads the scales just mixed.
    if (placing)
      place();
  }
};

// Children are indices into the pose's node list, so they survive its growth and mean the same
// bone in every pose collected from the same skeleton. local is relative to the parent's tip; base
// and tip include the parent's frame.
struct Node {
  const Bone *bone;
  std::vector<size_t> children;
  std::vector<Cell> cells;
  FloatMatrix local, tip, base;
  float baseX = 0.0f, baseY = 0.0f, tipX = 0.0f, tipY = 0.0f;
  // Turn relative to the parent, the bone's own angle included, kept wrapped. Offset bones leave
  // it at 0.
  float angle = 0.0f;
};

class Pose {
public:
  explicit Pose(const Skeleton &skeleton) {
    if (skeleton.getRoot())
      collect(skeleton.getRoot());
  }

  // When set, animate and crossFade can skip the matrices and keep only what a later blend reads:
  // angles, offsets in local, colours and scales.
  bool valuesOnly = false;
  const std::vector<Node> &nodes() const { return m_nodes; }

  void setRest(const FloatMatrix &frame) {
    if (!m_nodes.empty())
      rest(0, frame);
  }

  void animate(const IndexedCellColours *colours, const FloatMatrix &frame, int index, float time, bool entity) {
    bool prints = false;
    for (const Node &n : m_nodes)
      prints = prints || n.bone->makesPrints;
    // A single bone that makes prints is enough to have the whole tree placed for an entity, even
    // when only values are wanted.
    const bool placing = !valuesOnly || (entity && prints);
    if (!m_nodes.empty())
      animate(0, frame, colours, index, time, placing);
  }

  // A fraction of 0 gives the snapshot, 1 the animation at time. The snapshot needs values but no
  // placed matrices.
  void crossFade(const IndexedCellColours *colours, const FloatMatrix &frame, const Pose &snapshot, int index,
                 float time, float fraction) {
    if (!m_nodes.empty() && !snapshot.m_nodes.empty())
      crossFade(0, frame, snapshot, 0, colours, index, time, fraction, !valuesOnly);
  }

  // Weight 0 gives a and 1 gives b. All three poses must come from the same skeleton, since nodes
  // and cells are matched by index without a bounds check.
  void blend(const Pose &a, const Pose &b, float weight) {
    if (!m_nodes.empty() && !a.m_nodes.empty() && !b.m_nodes.empty())
      blend(0, FloatMatrix(), a, b, weight);
  }

  // Points and matrices, node by node; cells are not copied.
  void copyValuesFrom(const Pose &other) {
    for (size_t i = 0; i < m_nodes.size() && i < other.m_nodes.size(); ++i) {
      Node &n = m_nodes[i];
      const Node &o = other.m_nodes[i];
      n.local = o.local;
      n.tip = o.tip;
      n.base = o.base;
      n.baseX = o.baseX;
      n.baseY = o.baseY;
      n.tipX = o.tipX;
      n.tipY = o.tipY;
      n.angle = o.angle;
    }
  }

private:
  static const AnimationTrack &trackOf(const Bone *bone, int index) {
    // An index outside the animations gets this shared empty track, so angles and offsets add 0
    // and the bone keeps its own rest placement.
    static const AnimationTrack none;
    return index >= 0 && index < kAnimationCount ? bone->getTrack(index) : none;
  }

  void collect(const Bone *bone) {
    // The node is reached by index, not by reference, because the recursion below grows m_nodes
    // and may move its elements.
    const size_t index = m_nodes.size();
    m_nodes.push_back(Node());
    m_nodes[index].bone = bone;
    for (const std::unique_ptr<BoneCell> &cell : bone->getCells()) {
      Cell c;
      c.cell = cell.get();
      m_nodes[index].cells.push_back(c);
    }
    for (const std::unique_ptr<Bone> &child : bone->getChildren()) {
      // The child's index is the current size, so it must be recorded before collect adds the
      // child and its descendants.
      m_nodes[index].children.push_back(m_nodes.size());
      collect(child.get());
    }
  }

  static void placeRotating(Node &n, const FloatMatrix &p, float a) {
    p.transformPointF(0.0f, 0.0f, n.baseX, n.baseY);
    n.angle = wrapHalfTurn(a);
    const FloatMatrix r = rotation(a);
    n.base = p.multiply(r);
    n.local = r.multiply(translation(n.bone->length, 0.0f));
    n.tip = p.multiply(n.local);
    n.tip.transformPointF(0.0f, 0.0f, n.tipX, n.tipY);
  }

  static void placeOffset(Node &n, const FloatMatrix &p, float x, float y) {
    p.transformPointF(0.0f, 0.0f, n.baseX, n.baseY);
    n.base = p;
    n.local = translation(x, y);
    n.tip = p.multiply(n.local);
    n.tip.transformPointF(0.0f, 0.0f, n.tipX, n.tipY);
  }

  void rest(size_t i, const FloatMatrix &p) {
    Node &n = m_nodes[i];
    if (n.bone->isOffsetBone)
      placeOffset(n, p, n.bone->offsetX, n.bone->offsetY);
    else
      placeRotating(n, p, n.bone->angle);
    for (Cell &c : n.cells) {
      for (Colour &corner : c.corners)
        corner = Colour();
      c.scaleX = c.scaleY = 1.0f;
      c.place();
    }
    for (size_t child : n.children)
      rest(child, m_nodes[i].tip);
  }

  void animate(size_t i, const FloatMatrix &p, const IndexedCellColours *colours, int index, float time,
               bool placing) {
    Node &n = m_nodes[i];
    float t = time;
    // A stepping bone holds its pose: with 4 steps, 0.6 becomes 0.5 + 0.01. The 0.01 puts t just
    // past the step, so a key exactly on it is found as prev. Cells use this t, while children
    // receive the unstepped time.
    if (n.bone->steps >= 1) {
      const float steps = (float)n.bone->steps;
      t = std::trunc(steps * t) / steps + 0.01f;
    }
    const AnimationTrack &track = trackOf(n.bone, index);
    if (n.bone->isOffsetBone) {
      float x, y;
      offsetAt(track, t, x, y);
      if (placing)
        placeOffset(n, p, n.bone->offsetX + x, n.bone->offsetY + y);
      else
        n.local = translation(n.bone->offsetX + x, n.bone->offsetY + y);
    } else {
      const float a = angleAt(track, t) + n.bone->angle;
      if (placing)
        placeRotating(n, p, a);
      else
        n.angle = wrapHalfTurn(a);
    }
    for (Cell &c : n.cells) {
      coloursAt(*c.cell, index, t, colours, c.corners, c.scaleX, c.scaleY);
      if (placing)
        c.place();
    }
    for (size_t child : n.children)
      animate(child, m_nodes[i].tip, colours, index, time, placing);
  }

  void crossFade(size_t i, const FloatMatrix &p, const Pose &snapshot, size_t s, const IndexedCellColours *colours,
                 int index, float time, float fraction, bool placing) {
    Node &n = m_nodes[i];
    const Node &frozen = snapshot.m_nodes[s];
    const AnimationTrack &track = trackOf(n.bone, index);
    if (n.bone->isOffsetBone) {
      float x = 0.0f, y = 0.0f;
      const float sx = frozen.local.tx, sy = frozen.local.ty;
      offsetAt(track, time, x, y);
      // The snapshot's offset already contains the bone's own, so that is added to the target side
      // only.
      const float ox = sx * (1.0f - fraction) + (n.bone->offsetX + x) * fraction;
      const float oy = sy * (1.0f - fraction) + (n.bone->offsetY + y) * fraction;
      if (placing)
        placeOffset(n, p, ox, oy);
      else
        n.local = translation(ox, oy);
    } else {
      const float target = angleAt(track, time) + n.bone->angle;
      // Frozen at 170 with a target of -170, half way gives 180, not 0.
      const float a = frozen.angle + fraction * wrapDifference(target, frozen.angle);
      if (placing)
        placeRotating(n, p, a);
      else
        n.angle = wrapHalfTurn(a);
    }
    for (size_t k = 0; k < n.cells.size() && k < frozen.cells.size(); ++k) {
      Cell &c = n.cells[k];
      const Cell &f = frozen.cells[k];
      Colour target[4];
      float scaleX, scaleY;
      float mixed = fraction;
      // A stepping colour track jumps at half way instead of fading. Only this cell is affected;
      // the bone's turn keeps the plain fraction.
      if (coloursAt(*c.cell, index, time, colours, target, scaleX, scaleY))
        mixed = mixed < 0.5f ? 0.0f : 1.0f;
      c.mix(f.corners, f.scaleX, f.scaleY, target, scaleX, scaleY, mixed, placing);
    }
    for (size_t k = 0; k < n.children.size() && k < frozen.children.size(); ++k)
      crossFade(n.children[k], m_nodes[i].tip, snapshot, frozen.children[k], colours, index, time, fraction,
                placing);
  }

  void blend(size_t i, const FloatMatrix &p, const Pose &a, const Pose &b, float weight) {
    Node &n = m_nodes[i];
    const Node &na = a.m_nodes[i], &nb = b.m_nodes[i];
    // A bone that does not blend keeps a's angle or offset and a's cell colours, yet still hangs
    // from its parent's blended tip.
    const float w = n.bone->blends ? weight : 0.0f;
    if (n.bone->isOffsetBone) {
      n.base = p;
      n.local = translation(na.local.tx * (1.0f - w) + nb.local.tx * w, na.local.ty * (1.0f - w) + nb.local.ty * w);
    } else {
      const float angle = na.angle + w * wrapDifference(nb.angle, na.angle);
      n.angle = wrapHalfTurn(angle);
      const FloatMatrix r = rotation(angle);
      n.base = p.multiply(r);
      n.local = r.multiply(translation(n.bone->length, 0.0f));
    }
    n.tip = p.multiply(n.local);
    for (size_t k = 0; k < n.cells.size(); ++k) {
      const Cell &ca = na.cells[k], &cb = nb.cells[k];
      // Cells are placed here whatever valuesOnly says, as blend makes the final matrices.
      n.cells[k].mix(ca.corners, ca.scaleX, ca.scaleY, cb.corners, cb.scaleX, cb.scaleY, w, true);
    }
    for (size_t child : n.children)
      blend(child, m_nodes[i].tip, a, b, weight);
  }

  std::vector<Node> m_nodes;
};

} // namespace refpose
