/*
 * Poses a bone and the subtree below it: at rest, from an animation track, fading from a snapshot,
 * or as a blend of two poses. Each of these passes first makes the owning pose forget what it
 * kept, then poses the node and its cells, then hands the fresh tip matrix to the children, so a
 * parent must be done before its children. An animate or crossFade pass without placing leaves
 * just the values a later blend reads. Base and tip points are either stored or worked out from
 * the matrices on reading, as the owner decides.
 */
#include "entity/looks/BonePose.h"

#include <cmath>
#include <cstring>

#include "entity/looks/Bone.h"
#include "entity/looks/SkeletonPose.h"
#include "maths/Geometry.h"
#include "entity/PlayServices.h"

namespace {

// An index outside the slots reads as an empty track: the bone rests.
const AnimationTrack kNoTrack;
inline const AnimationTrack &trackOf(const Bone *bone, int index) {
  return index >= 0 && index < kAnimationCount ? bone->getTrack(index) : kNoTrack;
}

// Whether a key at k was passed between the two times of a frame; a time
// below the previous one means the animation wrapped.
bool keyPassed(float k, float previousTime, float time) {
  // After a wrap the frame covers two stretches: from 0.9 to 0.1, keys at 0.95 and 0.05 were
  // passed and one at 0.5 was not.
  if (time < previousTime)
    return k >= previousTime || k < time;
  // Half open, so a key lying exactly on a frame's time counts in the next frame and not in both.
  // Equal times pass no key.
  return previousTime <= k && k < time;
}

} // namespace

// A node without links or without an owner falls back to its stored points, which is why the
// pointers are tested here although the posing methods use m_links untested.
bool BonePose::pointsDerived() const { return m_links && m_links->owner && m_links->owner->m_pointsDerived; }

// As transformPointF at (0, 0): a * 0 + b * 0 + tx. The base's point is its
// parent frame's origin: an offset bone's base is that frame, and a
// rotating bone's base translation was summed just so.
void BonePose::pointsFromMatrices(float &baseX, float &baseY, float &tipX, float &tipY) const {
  // The tip needs no case of its own: for both kinds of bone it is where the tip matrix puts the
  // origin.
  m_tipMatrix.transformPointF(0.0f, 0.0f, tipX, tipY);
  if (m_links->bone->isOffsetBone) {
    m_baseMatrix.transformPointF(0.0f, 0.0f, baseX, baseY);
  } else {
    baseX = m_baseMatrix.tx;
    baseY = m_baseMatrix.ty;
  }
}

// This getter and the three after it work out both points and return one coordinate. Code that
// reads the member directly would miss the derived case.
float BonePose::getBaseX() const {
  float x, y, tx, ty;
  if (!pointsDerived())
    return m_baseX;
  pointsFromMatrices(x, y, tx, ty);
  return x;
}

float BonePose::getBaseY() const {
  float x, y, tx, ty;
  if (!pointsDerived())
    return m_baseY;
  pointsFromMatrices(x, y, tx, ty);
  return y;
}

float BonePose::getTipX() const {
  float x, y, tx, ty;
  if (!pointsDerived())
    return m_tipX;
  pointsFromMatrices(x, y, tx, ty);
  return tx;
}

float BonePose::getTipY() const {
  float x, y, tx, ty;
  if (!pointsDerived())
    return m_tipY;
  pointsFromMatrices(x, y, tx, ty);
  return ty;
}

// With 4 steps, t = 0.6 gives trunc(2.4) / 4 = 0.5, then 0.51. The extra 0.01 puts the time just
// past the step, so a key at exactly 0.5 already counts as behind it. Bones with steps below 1
// move smoothly, and for them t comes back unchanged.
float BonePose::quantiseTime(float t) const {
  if (m_links->bone->steps < 1)
    return t;
  const float steps = (float)m_links->bone->steps;
  return std::trunc(steps * t) / steps + 0.01f;
}

void BonePose::setRest(const FloatMatrix &parentTip) {
  if (m_links->owner) // what the pose's passes kept no longer stands
    m_links->owner->forgetSteady();
  setRestNode(parentTip);
  for (BonePose *child : m_links->children)
    child->setRest(m_tipMatrix);
}

// No track is read here: the bone's own offset, or its angle and length, are the whole pose. This
// node's m_tipMatrix must be written before setRest goes on to the children.
void BonePose::setRestNode(const FloatMatrix &parentTip) {
  if (m_links->bone->isOffsetBone)
    placeOffset(parentTip, m_links->bone->offsetX, m_links->bone->offsetY);
  else
    placeRotating(parentTip, m_links->bone->angle, m_links->bone->length);
  for (CellPose *cell : m_links->cells)
    cell->setRest();
}

// With place off, parentTip is passed down but not read, so the matrices handed to the children
// may be left over from an earlier pass.
void BonePose::animate(const FloatMatrix &parentTip, const IndexedCellColours *colours, int index, float time,
                       float previousTime, ElementEntity *entity, bool place) {
  if (m_links->owner) // what the pose's passes kept no longer stands
    m_links->owner->forgetSteady();
  animateNode(parentTip, colours, index, time, previousTime, entity, place);
  for (BonePose *child : m_links->children)
    child->animate(m_tipMatrix, colours, index, time, previousTime, entity, place);
}

void BonePose::animateNode(const FloatMatrix &parentTip, const IndexedCellColours *colours, int index, float time,
                           float previousTime, ElementEntity *entity, bool place) {
  // The stepped time drives the track and the cells alike, so a bone's colours change in the same
  // steps as its movement.
  const float t = quantiseTime(time);
  const AnimationTrack &track = trackOf(m_links->bone, index);
  if (m_links->bone->isOffsetBone) {
    float x, y;
    track.evaluateOffset(t, x, y);
    if (place)
      placeOffset(parentTip, m_links->bone->offsetX + x, m_links->bone->offsetY + y);
    else
      setOffset(m_links->bone->offsetX + x, m_links->bone->offsetY + y);
  } else {
    // Track angles are relative to the bone's rest angle. Rest 30 plus track 170 gives 200, which
    // m_angle holds as -160, while the turn matrix is still made from 200.
    const float a = track.evaluateAngle(t) + m_links->bone->angle;
    if (place)
      placeRotating(parentTip, a, m_links->bone->length);
    else
      m_angle = bonepose::wrapHalfTurn(a);
  }
  // Prints are made from the base and tip points, so placing has to come first. The unstepped
  // times are passed, since stepped ones could stand still over a key and then jump past it.
  if (m_links->bone->makesPrints && entity)
    makePrints(track.getKeys().data(), track.getKeys().size(), time, previousTime, *entity);
  for (CellPose *cell : m_links->cells)
    cell->animate(colours, index, t, place);
}

// Two keys passed within one frame add two prints at the same points, as the bone is posed once
// per frame. Without play services nothing is added.
void BonePose::makePrints(const AnimationKey *keys, size_t count, float time, float previousTime,
                          ElementEntity &entity) const {
  PlayServices *window = PlayServices::get();
  if (!window)
    return;
  for (size_t i = 0; i < count; ++i)
    if (keyPassed(keys[i].time, previousTime, time))
      window->addGroundPrint(Point2D(getBaseX(), getBaseY()), Point2D(getTipX(), getTipY()), entity);
}

// Children are paired by position, not by name, so the snapshot should mirror this tree. Where the
// counts differ, the surplus children are not visited and keep their former pose.
void BonePose::crossFade(const FloatMatrix &parentTip, const BonePose &snapshot, const IndexedCellColours *colours,
                         int index, float time, float fraction, bool place) {
  if (m_links->owner) // what the pose's passes kept no longer stands
    m_links->owner->forgetSteady();
  crossFadeNode(parentTip, snapshot, colours, index, time, fraction, place);
  for (size_t i = 0; i < m_links->children.size() && i < snapshot.m_links->children.size(); ++i)
    m_links->children[i]->crossFade(m_tipMatrix, *snapshot.m_links->children[i], colours, index, time, fraction, place);
}

void BonePose::crossFadeNode(const FloatMatrix &parentTip, const BonePose &snapshot,
                             const IndexedCellColours *colours, int index, float time, float fraction, bool place) {
  const AnimationTrack &track = trackOf(m_links->bone, index);
  if (m_links->bone->isOffsetBone) {
    float sx, sy, x = 0.0f, y = 0.0f;
    // The fade starts from the offset the snapshot really had, read back from its local matrix. A
    // snapshot x of 4, a rest offset of 10 and a track value of 2 at fraction 0.25 give 4 * 0.75 +
    // 12 * 0.25 = 6.
    snapshot.m_localMatrix.getTranslation(sx, sy);
    track.evaluateOffset(time, x, y);
    const float ox = sx * (1.0f - fraction) + (m_links->bone->offsetX + x) * fraction;
    const float oy = sy * (1.0f - fraction) + (m_links->bone->offsetY + y) * fraction;
    if (place)
      placeOffset(parentTip, ox, oy);
    else
      setOffset(ox, oy);
  } else {
    const float s = snapshot.m_angle;
    const float target = track.evaluateAngle(time) + m_links->bone->angle;
    // The fade adds a share of the wrapped difference to the snapshot's angle instead of mixing
    // the two angles, which would go the long way round near the half turn. The sum can leave the
    // range, so a result of 190 is stored as -170.
    const float a = s + fraction * wrapAngleDifferenceF(target, s);
    if (place)
      placeRotating(parentTip, a, m_links->bone->length);
    else
      m_angle = bonepose::wrapHalfTurn(a);
  }
  for (size_t i = 0; i < m_links->cells.size() && i < snapshot.m_links->cells.size(); ++i)
    m_links->cells[i]->crossFade(colours, *snapshot.m_links->cells[i], index, time, fraction, place);
}

// From the two source poses just turns, local offsets, cell colours and scales are read, so they
// may come from passes that did not place. Children are matched by position up to the shortest of
// the three lists.
void BonePose::blend(const FloatMatrix &parentTip, const BonePose &a, const BonePose &b, float weight) {
  if (m_links->owner) // what the pose's passes kept no longer stands
    m_links->owner->forgetSteady();
  blendNode(parentTip, a, b, weight);
  for (size_t i = 0; i < m_links->children.size() && i < a.m_links->children.size() && i < b.m_links->children.size(); ++i)
    m_links->children[i]->blend(m_tipMatrix, *a.m_links->children[i], *b.m_links->children[i], weight);
}

void BonePose::blendNode(const FloatMatrix &parentTip, const BonePose &a, const BonePose &b, float weight) {
  // A bone that does not blend gets weight 0 and so takes the first pose's values, whatever weight
  // was asked for. Its children still receive the original weight and decide for themselves.
  const float w = m_links->bone->blends ? weight : 0.0f;
  if (m_links->bone->isOffsetBone) {
    float ax, ay, bx, by;
    a.m_localMatrix.getTranslation(ax, ay);
    b.m_localMatrix.getTranslation(bx, by);
    // An offset bone does not turn, so its cells sit directly in the parent's tip frame.
    m_baseMatrix = parentTip;
    setOffset(ax * (1.0f - w) + bx * w, ay * (1.0f - w) + by * w);
  } else {
    const float ra = a.m_angle;
    const float rb = b.m_angle;
    const float angle = ra + w * wrapAngleDifferenceF(rb, ra);
    m_angle = bonepose::wrapHalfTurn(angle);
    // Besides returning the rotation, turn() brings m_localMatrix up to date for this angle and
    // length. The tip product after the branches relies on that, as it does on setOffset() in the
    // other branch.
    const FloatMatrix r = turn(angle, m_links->bone->length);
    m_baseMatrix = parentTip.multiply(r);
  }
  m_tipMatrix = parentTip.multiply(m_localMatrix);
  // The bone's own w is passed, not weight, so the cells of a bone that does not blend keep the
  // first pose's colours and scales too.
  for (size_t i = 0; i < m_links->cells.size() && i < a.m_links->cells.size() && i < b.m_links->cells.size(); ++i)
    m_links->cells[i]->blend(*a.m_links->cells[i], *b.m_links->cells[i], w);
}

// Copies placement alone: the cells are left as they are, and so are the cosine and sine kept for
// turn(), which still match their own angle bits.
void BonePose::copyValuesFrom(const BonePose &other) {
  if (m_links->owner) // what the pose's passes kept no longer stands
    m_links->owner->forgetSteady();
  m_localMatrix = other.m_localMatrix;
  // The copied local matrix is no longer the one the kept turn made.
  m_localKept = false;
  m_tipMatrix = other.m_tipMatrix;
  m_baseMatrix = other.m_baseMatrix;
  // Read through the getters, because the other pose may derive its points and then its stored
  // members need not match its matrices.
  m_baseX = other.getBaseX();
  m_baseY = other.getBaseY();
  m_tipX = other.getTipX();
  m_tipY = other.getTipY();
  m_angle = other.m_angle;
  for (size_t i = 0; i < m_links->children.size() && i < other.m_links->children.size(); ++i)
    m_links->children[i]->copyValuesFrom(*other.m_links->children[i]);
}

// Depth first, the node before its children, so with duplicate names the first in tree order is
// returned. Null means no bone of the subtree has the name.
BonePose *BonePose::findBone(const std::string &name) {
  if (m_links->bone->name == name)
    return this;
  for (BonePose *child : m_links->children)
    if (BonePose *found = child->findBone(name))
      return found;
  return nullptr;
}

// This bone's cells come before those of its descendants, so a picture used twice is found at the
// node nearest the start of the walk.
CellPose *BonePose::findCell(const std::string &pictureName) {
  for (CellPose *cell : m_links->cells)
    if (cell->getCell()->pictureName == pictureName)
      return cell;
  for (BonePose *child : m_links->children)
    if (CellPose *found = child->findCell(pictureName))
      return found;
  return nullptr;
}

CellPose *BonePose::findFirstCellWithPicture() const {
  for (CellPose *cell : m_links->cells)
    if (cell->getCell()->picture)
      return cell;
  for (BonePose *child : m_links->children)
    if (CellPose *found = child->findFirstCellWithPicture())
      return found;
  return nullptr;
}

// Appends without clearing, so the caller's earlier entries stay in front. The order is the one
// findFirstCellWithPicture searches in.
void BonePose::collectCells(std::vector<CellPose *> &cells) const {
  for (CellPose *cell : m_links->cells)
    cells.push_back(cell);
  for (BonePose *child : m_links->children)
    child->collectCells(cells);
}
