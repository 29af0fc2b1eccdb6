#include "entity/looks/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "atlas/MipSet.h"
#include "maths/Matrix.h"

#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonRig.h"
#include "maths/Geometry.h"

// What a pass reads and writes of a node fills its two lines, and no more.
static_assert(sizeof(BonePose) == 128, "a pose's node spans two cache lines");

SkeletonPose::SkeletonPose(Skeleton *skeleton)
    : m_skeleton(skeleton),
      m_rig(skeleton ? skeleton->shareRig() : std::make_shared<const SkeletonRig>(nullptr)) {
  if (skeleton && skeleton->getRoot())
    collect(skeleton->getRoot(), -1);
  if (m_bones.size() > kNearbyBones)
    m_terms.resize(m_bones.size());
  link();
}

// The nodes' values come with the blocks; only the links are made anew.
SkeletonPose::SkeletonPose(const SkeletonPose &other)
    : m_skeleton(other.m_skeleton), m_rig(other.m_rig), m_bones(other.m_bones), m_cells(other.m_cells),
      m_keptCells(other.m_keptCells), m_steady(other.m_steady), m_pointsDerived(other.m_pointsDerived),
      m_steadySteps(other.m_steadySteps), m_links(other.m_links), m_parents(other.m_parents),
      m_cellBones(other.m_cellBones), m_terms(other.m_terms) {
  link();
}

SkeletonPose::~SkeletonPose() = default;

void SkeletonPose::collect(const Bone *bone, int parent) {
  const int index = static_cast<int>(m_bones.size());
  m_bones.emplace_back();
  m_links.emplace_back();
  m_links.back().bone = bone;
  m_parents.push_back(parent);
  for (const std::unique_ptr<BoneCell> &cell : bone->getCells()) {
    m_cells.emplace_back(cell.get(), nullptr);
    m_cellBones.push_back(index);
  }
  for (const std::unique_ptr<Bone> &child : bone->getChildren())
    collect(child.get(), index);
}

void SkeletonPose::link() {
  m_root = m_bones.empty() ? nullptr : &m_bones[0];
  const size_t n = m_bones.size();
  // Each node's children follow its subtree's start, so by ascending index
  // they come in the bone's order.
  std::vector<size_t> childCount(n, 0), firstChild(n, 0);
  for (size_t i = 0; i < n; ++i) {
    m_bones[i].m_links = &m_links[i];
    m_links[i].owner = this;
    m_links[i].parent = m_parents[i] < 0 ? nullptr : &m_bones[m_parents[i]];
    if (m_parents[i] >= 0)
      ++childCount[m_parents[i]];
  }
  for (size_t i = 1; i < n; ++i)
    firstChild[i] = firstChild[i - 1] + childCount[i - 1];
  m_childLinks.assign(n > 0 ? n - 1 : 0, nullptr);
  std::vector<size_t> filled(firstChild);
  for (size_t i = 0; i < n; ++i)
    if (m_parents[i] >= 0)
      m_childLinks[filled[m_parents[i]]++] = &m_bones[i];

  m_treeCells.resize(m_cells.size());
  std::vector<size_t> cellCount(n, 0), firstCell(n, 0);
  for (size_t k = 0; k < m_cells.size(); ++k) {
    m_cells[k].m_bone = &m_bones[m_cellBones[k]];
    m_treeCells[k] = &m_cells[k];
    if (cellCount[m_cellBones[k]]++ == 0)
      firstCell[m_cellBones[k]] = k;
  }
  for (size_t i = 0; i < n; ++i) {
    m_links[i].children = PoseNodeList<BonePose>(m_childLinks.data() + firstChild[i], childCount[i]);
    m_links[i].cells = PoseNodeList<CellPose>(m_treeCells.data() + firstCell[i], cellCount[i]);
  }
  sortCells();
}

int SkeletonPose::getMinMipLevel() const { return m_skeleton ? m_skeleton->getMinMipLevel() : 2; }

int SkeletonPose::getMaxMipLevel() const { return m_skeleton ? m_skeleton->getMaxMipLevel() : 2; }

// Tree order is the blocks' order.
BonePose *SkeletonPose::findBone(const std::string &name) const {
  for (const BonePose &bone : m_bones)
    if (bone.getBone()->name == name)
      return const_cast<BonePose *>(&bone);
  return nullptr;
}

CellPose *SkeletonPose::findCell(const std::string &pictureName) const {
  for (CellPose *cell : m_treeCells)
    if (cell->getCell()->pictureName == pictureName)
      return cell;
  return nullptr;
}

void SkeletonPose::getSortedCellPoses(std::vector<CellPose *> &cells) const { cells = m_sortedCells; }

void SkeletonPose::sortCells() {
  m_makesPrints = false;
  for (const BonePose &bone : m_bones)
    m_makesPrints = m_makesPrints || bone.getBone()->makesPrints;
  m_sortedCells = m_treeCells;
  std::stable_sort(m_sortedCells.begin(), m_sortedCells.end(), [](const CellPose *x, const CellPose *y) {
    return x->getCell()->drawOrder < y->getCell()->drawOrder;
  });
}

void SkeletonPose::copyValuesFrom(const SkeletonPose &other) {
  forgetSteady();
  if (m_root && other.m_root)
    m_root->copyValuesFrom(*other.m_root);
}

// One pass over the block does what the recursion from the root would, in
// the same order: each node is placed before its children read its tip.
void SkeletonPose::setRestPose(IndexedCellColours *, const FloatMatrix &frame) {
  forgetKeptCells();
  forgetSteady();
  for (BonePose &bone : m_bones)
    bone.setRestNode(bone.getParent() ? bone.getParent()->m_tipMatrix : frame);
}

void SkeletonPose::animate(IndexedCellColours *colours, const FloatMatrix &frame, int index, float time,
                           float previousTime, ElementEntity *entity) {
  // Prints are placed from the bones' points, which only placing sets.
  const bool place = !m_valuesOnly || (entity && m_makesPrints);
  const LastPass pass = passOf(colours, frame, index, time, place);
  // No key lies between a time and itself: such a pass places no prints.
  const bool printless = !(entity && m_makesPrints) || bonepose::bitsOf(time) == bonepose::bitsOf(previousTime);
  if (printless && m_lastPass.valid && std::memcmp(&pass, &m_lastPass, sizeof pass) == 0)
    return;
  animatePass(colours, frame, index, time, previousTime, entity, place);
  std::memcpy(&m_lastPass, &pass, sizeof pass);
}

void SkeletonPose::keepPoints() {
  m_pointsDerived = false;
  for (BonePose &bone : m_bones)
    bone.keepPoints();
}

void SkeletonPose::prefetchBlock() const {
  // Four nodes a turn: asking past the block's end is harmless.
  const char *nodes = reinterpret_cast<const char *>(m_bones.data());
  const size_t lines = m_bones.size() * sizeof(BonePose);
  for (size_t at = 0; at < lines; at += 4 * sizeof(BonePose)) {
    __builtin_prefetch(nodes + at, 1);
    __builtin_prefetch(nodes + at + sizeof(BonePose), 1);
    __builtin_prefetch(nodes + at + 2 * sizeof(BonePose), 1);
    __builtin_prefetch(nodes + at + 3 * sizeof(BonePose), 1);
  }
  if (!m_lastPass.valid || !m_lastPass.place)
    return;
  // The second lines and the cells of what changes in the last pass's
  // animation; the rest of a steady pass stays in the first lines.
  size_t count;
  const uint32_t *changing = m_rig->changingBones(m_lastPass.index, count);
  for (size_t c = 0; c < count; ++c)
    __builtin_prefetch(nodes + changing[c] * sizeof(BonePose) + 64, 1);
  changing = m_rig->changingCells(m_lastPass.index, count);
  for (size_t c = 0; c < count; ++c)
    __builtin_prefetch(&m_cells[changing[c]], 1);
}

SkeletonPose::LastPass SkeletonPose::passOf(const IndexedCellColours *colours, const FloatMatrix &frame, int index,
                                            float time, bool place) {
  // Zeroed whole, padding too, so two passes compare byte for byte.
  LastPass pass;
  std::memset(&pass, 0, sizeof pass);
  pass.valid = true;
  pass.place = place;
  pass.index = index;
  pass.time = bonepose::bitsOf(time);
  pass.colours = colours;
  pass.stamp = colours ? colours->getStamp() : 0;
  const float f[6] = {frame.a, frame.b, frame.tx, frame.c, frame.d, frame.ty};
  for (int i = 0; i < 6; ++i)
    pass.frame[i] = bonepose::bitsOf(f[i]);
  return pass;
}

void SkeletonPose::crossFade(IndexedCellColours *colours, const FloatMatrix &frame, const BonePose &snapshot, int index,
                             float time, float fraction) {
  if (!m_root)
    return;
  forgetSteady();
  forgetKeptCells();
  const SkeletonPose *frozen = rootOwner(snapshot);
  if (frozen && pairsWith(*frozen))
    crossFadePass(colours, frame, *frozen, index, time, fraction);
  else // a snapshot of another shape fades what the two trees share
    m_root->crossFade(frame, snapshot, colours, index, time, fraction, !m_valuesOnly);
}

void SkeletonPose::blend(const SkeletonPose &a, const SkeletonPose &b, float weight) {
  if (!m_root || !a.m_root || !b.m_root)
    return;
  forgetSteady();
  forgetKeptCells();
  if (pairsWith(a) && pairsWith(b))
    blendPass(a, b, weight);
  else
    m_root->blend(FloatMatrix(), *a.m_root, *b.m_root, weight);
}

bool SkeletonPose::pairsWith(const SkeletonPose &other) const {
  return m_rig == other.m_rig || m_rig->sameShape(*other.m_rig);
}

const SkeletonPose *SkeletonPose::rootOwner(const BonePose &node) {
  const SkeletonPose *owner = node.m_links ? node.m_links->owner : nullptr;
  return owner && owner->m_root == &node ? owner : nullptr;
}

namespace {

// The time a bone of that many steps shows.
inline float quantised(int32_t steps, float time) {
  if (steps < 1)
    return time;
  const float n = (float)steps;
  return std::trunc(n * time) / n + 0.01f;
}

} // namespace

// Every bone in order, each below its parent's tip as just placed, from
// the rig's terms or, for a bone whose track changes, the pass's.
void SkeletonPose::placeAll(const FloatMatrix &frame, const SkeletonRig::BoneTrack *steps,
                            const SkeletonRig::PlaceTerms *rowTerms, const SkeletonRig::PlaceTerms *changed) {
  const SkeletonRig::BoneData *data = m_rig->bones();
  BonePose *bones = m_bones.data();
  const size_t count = m_bones.size();
  // The root alone lies below the frame: the first node, as the block
  // holds the tree in order.
  for (size_t i = 0; i < count; ++i) {
    const FloatMatrix &parentTip = i == 0 ? frame : bones[data[i].parent].m_tipMatrix;
    const SkeletonRig::PlaceTerms &terms = steps[i].track.count > 1 ? changed[i] : rowTerms[i];
    if (data[i].offset)
      bones[i].placeByTerms<true>(&parentTip.a, &parentTip.d, terms);
    else
      bones[i].placeByTerms<false>(&parentTip.a, &parentTip.d, terms);
  }
}

// Runs over the block: the changing tracks first, with the sines and
// cosines of the turns they give, then every bone placed in order (each
// before its children read its tip) with no call on its way, then the
// prints in bone order, then the cells that need posing. Each run keeps
// little in hand, so little is saved and restored around the calls it
// makes.
void SkeletonPose::animatePass(const IndexedCellColours *colours, const FloatMatrix &frame, int index, float time,
                               float previousTime, ElementEntity *entity, bool place) {
  const SkeletonRig &rig = *m_rig;
  const SkeletonRig::BoneTrack *steps = rig.boneTracks(index);
  BonePose *bones = m_bones.data();
  const size_t count = m_bones.size();
  // The last pass placed every bone from this same animation and nothing
  // wrote the pose since: each bone whose track never changes holds the
  // turn or offset it is given now, and only the first line of its node
  // (its tip and base) is read or written.
  const bool rowKept = place && m_steady && m_steadySteps == steps;
  size_t changing;
  const uint32_t *changingBones = rig.changingBones(index, changing);
  const SkeletonRig::BoneData *data = rig.bones();
  // The pose is a block of its own among thousands; its lines asked for
  // all at once arrive together, rather than one miss after another. Four
  // nodes a turn: asking past the block's end is harmless.
  const char *nodes = reinterpret_cast<const char *>(bones);
  const size_t lines = count * sizeof(BonePose);
  for (size_t at = 0; at < lines; at += 4 * sizeof(BonePose)) {
    __builtin_prefetch(nodes + at, 1);
    __builtin_prefetch(nodes + at + sizeof(BonePose), 1);
    __builtin_prefetch(nodes + at + 2 * sizeof(BonePose), 1);
    __builtin_prefetch(nodes + at + 3 * sizeof(BonePose), 1);
  }
  if (rowKept)
    for (size_t c = 0; c < changing; ++c)
      __builtin_prefetch(nodes + changingBones[c] * sizeof(BonePose) + 64, 1);
  else
    for (size_t at = 64; at < lines; at += sizeof(BonePose))
      __builtin_prefetch(nodes + at, 1);
  // The changing bones' terms live only through the pass: on the stack,
  // which is in the nearest cache, for any skeleton of a creature's size.
  SkeletonRig::PlaceTerms nearbyTerms[kNearbyBones];
  SkeletonRig::PlaceTerms *terms = count <= kNearbyBones ? nearbyTerms : m_terms.data();
  // Bones whose keys fall alike come together: one search and one eased
  // fraction serve them all.
  const uint8_t *shares = rig.sharesSpan(index);
  SkeletonRig::Span span;
  for (size_t c = 0; c < changing; ++c) {
    const uint32_t i = changingBones[c];
    const SkeletonRig::BoneData &b = data[i];
    BonePose &bone = bones[i];
    if (!shares[c])
      span = rig.spanAt(steps[i].track, quantised(b.steps, time), bone.m_cursor);
    if (b.offset) {
      float dx, dy;
      rig.offsetIn(steps[i].track, span, dx, dy);
      const float x = b.offsetX + dx, y = b.offsetY + dy;
      bone.setOffset(x, y);
      if (place)
        SkeletonRig::makeOffsetTerms(x, y, terms[i]);
    } else {
      const float a = rig.angleIn(steps[i].track, span) + b.angle;
      bone.m_angle = bonepose::wrapHalfTurn(a);
      // The sine and cosine here, among the other calls: the placing run
      // below then calls nothing.
      if (place) {
        if (!bone.turnsAsBefore(a, b.length))
          bone.turn(a, b.length);
        SkeletonRig::makeTurnTerms(bone.m_localMatrix, bone.m_cos, bone.m_sin, terms[i]);
      }
    }
  }
  // Otherwise the bones whose tracks never change are given their turns
  // and offsets, which the rig's terms are made from.
  if (!rowKept)
    for (size_t i = 0; i < count; ++i) {
      const SkeletonRig::BoneData &b = data[i];
      const SkeletonRig::BoneTrack &step = steps[i];
      if (step.track.count > 1)
        continue;
      BonePose &bone = bones[i];
      if (b.offset) {
        bone.setOffset(step.x, step.y);
      } else {
        bone.m_angle = bonepose::wrapHalfTurn(step.x);
        if (place && !bone.turnsAsBefore(step.x, b.length))
          bone.turn(step.x, b.length);
      }
    }
  if (place) {
    placeAll(frame, steps, rig.placeTerms(index), terms);
    m_pointsDerived = true;
  }
  m_steady = place;
  m_steadySteps = steps;
  // Each print bone in order, once every bone is placed: a print reads only
  // its own bone's points.
  if (entity && m_makesPrints)
    for (size_t i = 0; i < count; ++i)
      if (data[i].makesPrints) {
        const SkeletonRig::Track &track = steps[i].track;
        bones[i].makePrints(rig.keys(track), track.count, time, previousTime, *entity);
      }

  const int32_t slot = index >= 0 && index < kAnimationCount ? index : -1;
  const uint64_t stamp = colours ? colours->getStamp() : 0;
  const bool kept = m_keptCells.valid && m_keptCells.slot == slot && m_keptCells.colours == colours &&
                    m_keptCells.stamp == stamp && (m_keptCells.placed || !place);
  const SkeletonRig::Track *tracks = rig.colourTracks(index);
  if (kept) {
    // An unchanging track gives what it gave last time while the colour
    // table stays as it was: only the changing cells are looked at.
    size_t cells;
    const uint32_t *changingCells = rig.changingCells(index, cells);
    for (size_t c = 0; c < cells; ++c)
      animateCell(changingCells[c], tracks[changingCells[c]], colours, slot >= 0, time, place);
  } else {
    for (size_t k = 0; k < m_cells.size(); ++k)
      animateCell(k, tracks[k], colours, slot >= 0, time, place);
  }
  m_keptCells.valid = true;
  m_keptCells.placed = place;
  m_keptCells.slot = slot;
  m_keptCells.colours = colours;
  m_keptCells.stamp = stamp;
}

void SkeletonPose::animateCell(size_t k, const SkeletonRig::Track &track, const IndexedCellColours *colours,
                               bool slotted, float time, bool place) {
  const SkeletonRig &rig = *m_rig;
  CellPose &cell = m_cells[k];
  if (slotted) {
    const float t = quantised(rig.bone(rig.cellBone(k)).steps, time);
    rig.coloursAt(track, t, cell.m_cursor, rig.baseColour(k, colours), cell.cornerColours, cell.scaleFactorX,
                  cell.scaleFactorY);
  } else {
    for (Colour &corner : cell.cornerColours)
      corner = Colour();
    cell.scaleFactorX = cell.scaleFactorY = 1.0f;
  }
  if (place)
    cell.updateMatrix();
}

void SkeletonPose::crossFadePass(const IndexedCellColours *colours, const FloatMatrix &frame,
                                 const SkeletonPose &snapshot, int index, float time, float fraction) {
  const SkeletonRig &rig = *m_rig;
  const bool place = !m_valuesOnly;
  for (size_t i = 0; i < m_bones.size(); ++i) {
    const SkeletonRig::BoneData &b = rig.bone(i);
    BonePose &bone = m_bones[i];
    const BonePose &frozen = snapshot.m_bones[i];
    const FloatMatrix &parentTip = b.parent < 0 ? frame : m_bones[(size_t)b.parent].m_tipMatrix;
    const SkeletonRig::Track &track = rig.track(i, index);
    if (b.offset) {
      float sx, sy, x = 0.0f, y = 0.0f;
      frozen.m_localMatrix.getTranslation(sx, sy);
      rig.offsetAt(track, time, bone.m_cursor, x, y);
      const float ox = sx * (1.0f - fraction) + (b.offsetX + x) * fraction;
      const float oy = sy * (1.0f - fraction) + (b.offsetY + y) * fraction;
      if (place)
        bone.placeOffset(parentTip, ox, oy);
      else
        bone.setOffset(ox, oy);
    } else {
      const float s = frozen.m_angle;
      const float target = rig.angleAt(track, time, bone.m_cursor) + b.angle;
      const float a = s + fraction * wrapAngleDifferenceF(target, s);
      if (place)
        bone.placeRotating(parentTip, a, b.length);
      else
        bone.m_angle = bonepose::wrapHalfTurn(a);
    }
    for (size_t k = b.firstCell; k < b.firstCell + b.cellCount; ++k)
      m_cells[k].crossFadeValues(colours, snapshot.m_cells[k], index, time, fraction, place);
  }
}

void SkeletonPose::blendPass(const SkeletonPose &a, const SkeletonPose &b, float weight) {
  const SkeletonRig &rig = *m_rig;
  const FloatMatrix identity;
  for (size_t i = 0; i < m_bones.size(); ++i) {
    const SkeletonRig::BoneData &data = rig.bone(i);
    BonePose &bone = m_bones[i];
    const BonePose &from = a.m_bones[i], &to = b.m_bones[i];
    const FloatMatrix parentTip = data.parent < 0 ? identity : m_bones[(size_t)data.parent].m_tipMatrix;
    const float w = data.blends ? weight : 0.0f;
    if (data.offset) {
      float ax, ay, bx, by;
      from.m_localMatrix.getTranslation(ax, ay);
      to.m_localMatrix.getTranslation(bx, by);
      bone.m_baseMatrix = parentTip;
      bone.setOffset(ax * (1.0f - w) + bx * w, ay * (1.0f - w) + by * w);
    } else {
      const float ra = from.m_angle;
      const float rb = to.m_angle;
      const float angle = ra + w * wrapAngleDifferenceF(rb, ra);
      bone.m_angle = bonepose::wrapHalfTurn(angle);
      const FloatMatrix r = bone.turn(angle, data.length);
      bone.m_baseMatrix = parentTip.multiply(r);
    }
    bone.m_tipMatrix = parentTip.multiply(bone.m_localMatrix);
    for (size_t k = data.firstCell; k < data.firstCell + data.cellCount; ++k) {
      const CellPose &ca = a.m_cells[k], &cb = b.m_cells[k];
      m_cells[k].mix(ca.cornerColours, ca.scaleFactorX, ca.scaleFactorY, cb.cornerColours, cb.scaleFactorX,
                     cb.scaleFactorY, w);
    }
  }
}

// A cell without a picture has no levels to answer with; the first that has
// one speaks for the skeleton.
namespace {

const CellPose *firstWithPicture(const std::vector<CellPose *> &cells) {
  for (const CellPose *cell : cells)
    if (cell->getCell()->picture)
      return cell;
  return nullptr;
}

} // namespace

int SkeletonPose::cellFrameForSize(float scale) const {
  const CellPose *cell = firstWithPicture(m_treeCells);
  return cell ? cell->getCell()->picture->levelForScale(scale) : -1;
}

void SkeletonPose::selectCellFramesBySize(float scale) {
  for (CellPose *cell : m_treeCells) {
    const BoneCell *c = cell->getCell();
    if (c->sizeFrames && c->picture)
      cell->sizeFrame = c->picture->levelForScale((std::fabs(c->scaleX) + std::fabs(c->scaleY)) * 0.5f * scale);
  }
}

void SkeletonPose::clampSizeFrame(int &frame) const {
  const CellPose *cell = firstWithPicture(m_treeCells);
  if (cell)
    cell->getCell()->picture->clampLevel(frame);
}

void SkeletonPose::drawCells(int level, const Matrix &frame) const {
  for (const CellPose *cell : m_treeCells)
    cell->draw(cell->frameFor(level), frame, whiteColour, 1.0f);
}

bool SkeletonPose::widenByCells(int level, double box[4]) const {
  bool any = false;
  for (const CellPose *cell : m_treeCells)
    any = cell->widenBox(cell->frameFor(level), box) || any;
  return any;
}
