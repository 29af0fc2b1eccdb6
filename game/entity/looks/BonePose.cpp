#include "entity/looks/BonePose.h"

#include <cmath>
#include <cstring>

#include "entity/looks/Bone.h"
#include "maths/Geometry.h"
#include "entity/PlayServices.h"

namespace {

// Built here rather than by the matrix's setters, so the products below see
// the ones and zeros and drop what multiplying by one leaves unchanged. The
// same constant and functions as FloatMatrix::setRotation: the same floats.
const float kDegToRadF = 0.017453294f;

inline FloatMatrix rotation(float degrees) {
  const float t = degrees * kDegToRadF;
  const float cs = std::cos(t);
  const float sn = std::sin(t);
  return FloatMatrix(cs, -sn, 0.0f, sn, cs, 0.0f);
}

// Into (-180, 180], where an arc tangent of the turned matrix would land.
float wrapHalfTurn(float degrees) {
  if (degrees > -180.0f && degrees <= 180.0f)
    return degrees;
  const float wrapped = degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
  return wrapped <= -180.0f ? wrapped + 360.0f : wrapped;
}

inline FloatMatrix translation(float x, float y) { return FloatMatrix(1.0f, 0.0f, x, 0.0f, 1.0f, y); }

// An index outside the slots reads as an empty track: the bone rests.
const AnimationTrack kNoTrack;
inline const AnimationTrack &trackOf(const Bone *bone, int index) {
  return index >= 0 && index < kAnimationCount ? bone->getTrack(index) : kNoTrack;
}

// Whether a key at k was passed between the two times of a frame; a time
// below the previous one means the animation wrapped.
bool keyPassed(float k, float previousTime, float time) {
  if (time < previousTime)
    return k >= previousTime || k < time;
  return previousTime <= k && k < time;
}

} // namespace

BonePose::BonePose(const Bone *bone, BonePose *parent) : m_bone(bone), m_parent(parent) {}

const FloatMatrix &BonePose::turn(float a) {
  // Compared by bits: -0 turns otherwise than 0 in the last place of a sine.
  uint32_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  if (!m_turnKept || bits != m_turnBits) {
    m_turn = rotation(a);
    m_turnBits = bits;
    m_turnKept = true;
  }
  return m_turn;
}

float BonePose::quantiseTime(float t) const {
  if (m_bone->steps < 1)
    return t;
  const float steps = (float)m_bone->steps;
  return std::trunc(steps * t) / steps + 0.01f;
}

void BonePose::placeRotating(const FloatMatrix &parentTip, float a) {
  parentTip.transformPointF(0.0f, 0.0f, m_baseX, m_baseY);
  m_angle = wrapHalfTurn(a);
  const FloatMatrix &r = turn(a);
  m_baseMatrix = parentTip.multiply(r);
  m_localMatrix = r.multiply(translation(m_bone->length, 0.0f));
  m_tipMatrix = parentTip.multiply(m_localMatrix);
  m_tipMatrix.transformPointF(0.0f, 0.0f, m_tipX, m_tipY);
}

void BonePose::placeOffset(const FloatMatrix &parentTip, float x, float y) {
  parentTip.transformPointF(0.0f, 0.0f, m_baseX, m_baseY);
  m_baseMatrix = parentTip;
  m_localMatrix = translation(x, y);
  m_tipMatrix = parentTip.multiply(m_localMatrix);
  m_tipMatrix.transformPointF(0.0f, 0.0f, m_tipX, m_tipY);
}

void BonePose::setRest(const FloatMatrix &parentTip) {
  setRestNode(parentTip);
  for (BonePose *child : m_children)
    child->setRest(m_tipMatrix);
}

void BonePose::setRestNode(const FloatMatrix &parentTip) {
  if (m_bone->isOffsetBone)
    placeOffset(parentTip, m_bone->offsetX, m_bone->offsetY);
  else
    placeRotating(parentTip, m_bone->angle);
  for (CellPose *cell : m_cells)
    cell->setRest();
}

void BonePose::animate(const FloatMatrix &parentTip, const IndexedCellColours *colours, int index, float time,
                       float previousTime, ElementEntity *entity, bool place) {
  animateNode(parentTip, colours, index, time, previousTime, entity, place);
  for (BonePose *child : m_children)
    child->animate(m_tipMatrix, colours, index, time, previousTime, entity, place);
}

void BonePose::animateNode(const FloatMatrix &parentTip, const IndexedCellColours *colours, int index, float time,
                           float previousTime, ElementEntity *entity, bool place) {
  const float t = quantiseTime(time);
  const AnimationTrack &track = trackOf(m_bone, index);
  if (m_bone->isOffsetBone) {
    float x, y;
    track.evaluateOffset(t, x, y);
    if (place)
      placeOffset(parentTip, m_bone->offsetX + x, m_bone->offsetY + y);
    else
      m_localMatrix = translation(m_bone->offsetX + x, m_bone->offsetY + y);
  } else {
    const float a = track.evaluateAngle(t) + m_bone->angle;
    if (place)
      placeRotating(parentTip, a);
    else
      m_angle = wrapHalfTurn(a);
  }
  if (m_bone->makesPrints && entity)
    makePrints(track, time, previousTime, *entity);
  for (CellPose *cell : m_cells)
    cell->animate(colours, index, t, place);
}

void BonePose::makePrints(const AnimationTrack &track, float time, float previousTime, ElementEntity &entity) const {
  PlayServices *window = PlayServices::get();
  if (!window)
    return;
  for (const AnimationKey &key : track.getKeys())
    if (keyPassed(key.time, previousTime, time))
      window->addGroundPrint(Point2D(m_baseX, m_baseY), Point2D(m_tipX, m_tipY), entity);
}

void BonePose::crossFade(const FloatMatrix &parentTip, const BonePose &snapshot, const IndexedCellColours *colours,
                         int index, float time, float fraction, bool place) {
  const AnimationTrack &track = trackOf(m_bone, index);
  if (m_bone->isOffsetBone) {
    float sx, sy, x = 0.0f, y = 0.0f;
    snapshot.m_localMatrix.getTranslation(sx, sy);
    track.evaluateOffset(time, x, y);
    const float ox = sx * (1.0f - fraction) + (m_bone->offsetX + x) * fraction;
    const float oy = sy * (1.0f - fraction) + (m_bone->offsetY + y) * fraction;
    if (place)
      placeOffset(parentTip, ox, oy);
    else
      m_localMatrix = translation(ox, oy);
  } else {
    const float s = snapshot.m_angle;
    const float target = track.evaluateAngle(time) + m_bone->angle;
    const float a = s + fraction * wrapAngleDifferenceF(target, s);
    if (place)
      placeRotating(parentTip, a);
    else
      m_angle = wrapHalfTurn(a);
  }
  for (size_t i = 0; i < m_cells.size() && i < snapshot.m_cells.size(); ++i)
    m_cells[i]->crossFade(colours, *snapshot.m_cells[i], index, time, fraction, place);
  for (size_t i = 0; i < m_children.size() && i < snapshot.m_children.size(); ++i)
    m_children[i]->crossFade(m_tipMatrix, *snapshot.m_children[i], colours, index, time, fraction, place);
}

void BonePose::blend(const FloatMatrix &parentTip, const BonePose &a, const BonePose &b, float weight) {
  blendNode(parentTip, a, b, weight);
  for (size_t i = 0; i < m_children.size() && i < a.m_children.size() && i < b.m_children.size(); ++i)
    m_children[i]->blend(m_tipMatrix, *a.m_children[i], *b.m_children[i], weight);
}

void BonePose::blendNode(const FloatMatrix &parentTip, const BonePose &a, const BonePose &b, float weight) {
  const float w = m_bone->blends ? weight : 0.0f;
  if (m_bone->isOffsetBone) {
    float ax, ay, bx, by;
    a.m_localMatrix.getTranslation(ax, ay);
    b.m_localMatrix.getTranslation(bx, by);
    m_baseMatrix = parentTip;
    m_localMatrix = translation(ax * (1.0f - w) + bx * w, ay * (1.0f - w) + by * w);
  } else {
    const float ra = a.m_angle;
    const float rb = b.m_angle;
    const float angle = ra + w * wrapAngleDifferenceF(rb, ra);
    m_angle = wrapHalfTurn(angle);
    const FloatMatrix &r = turn(angle);
    m_baseMatrix = parentTip.multiply(r);
    m_localMatrix = r.multiply(translation(m_bone->length, 0.0f));
  }
  m_tipMatrix = parentTip.multiply(m_localMatrix);
  for (size_t i = 0; i < m_cells.size() && i < a.m_cells.size() && i < b.m_cells.size(); ++i)
    m_cells[i]->blend(*a.m_cells[i], *b.m_cells[i], w);
}

void BonePose::copyValuesFrom(const BonePose &other) {
  m_localMatrix = other.m_localMatrix;
  m_tipMatrix = other.m_tipMatrix;
  m_baseMatrix = other.m_baseMatrix;
  m_baseX = other.m_baseX;
  m_baseY = other.m_baseY;
  m_tipX = other.m_tipX;
  m_tipY = other.m_tipY;
  m_angle = other.m_angle;
  for (size_t i = 0; i < m_children.size() && i < other.m_children.size(); ++i)
    m_children[i]->copyValuesFrom(*other.m_children[i]);
}

BonePose *BonePose::findBone(const std::string &name) {
  if (m_bone->name == name)
    return this;
  for (BonePose *child : m_children)
    if (BonePose *found = child->findBone(name))
      return found;
  return nullptr;
}

CellPose *BonePose::findCell(const std::string &pictureName) {
  for (CellPose *cell : m_cells)
    if (cell->getCell()->pictureName == pictureName)
      return cell;
  for (BonePose *child : m_children)
    if (CellPose *found = child->findCell(pictureName))
      return found;
  return nullptr;
}

CellPose *BonePose::findFirstCellWithPicture() const {
  for (CellPose *cell : m_cells)
    if (cell->getCell()->picture)
      return cell;
  for (BonePose *child : m_children)
    if (CellPose *found = child->findFirstCellWithPicture())
      return found;
  return nullptr;
}

void BonePose::collectCells(std::vector<CellPose *> &cells) const {
  for (CellPose *cell : m_cells)
    cells.push_back(cell);
  for (BonePose *child : m_children)
    child->collectCells(cells);
}
