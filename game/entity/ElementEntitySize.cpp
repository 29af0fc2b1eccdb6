/*
 * Keeps an entity's width, height, scale, diameter and area in step, and measures its natural size
 * and coverage from its appearance. setDisplayArea turns an area into a width through coverage and
 * aspect ratio, and recalcSize derives height, scale, diameter and the physics body from that
 * width. setArea stores the area on its own and picks the detail levels of the pictures for it.
 * calcSizeAndCoverage measures bounds first and then counts drawn pixels, and calcNaturalDiameter
 * builds on the natural size it leaves. The remaining methods convert the retained rectangle and
 * work out the area gained from meals and damage.
 */
#include "entity/ElementEntity.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "animation/Sprite.h"
#include "atlas/ImageMap.h"
#include "atlas/MipSet.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/EntitySizeFormulas.h"
#include "world/GrowthCurveManager.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/QuickTweak.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/WavyImage.h"
#include "entity/parts/EntityTentacle.h"
#include "graphics/ViewTransform.h"
#include "maths/FloatMatrix.h"
#include "world/Camera.h"
#include "entity/PlayServices.h"
#include "world/ViewFromCamera.h"
#include "world/ViewParams.h"
#include "shell/Manager.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

// Grows the first rectangle until it also encloses the second. Inverted starting bounds work,
// because the first real rectangle then replaces all four sides.
void widen(int &left, int &top, int &right, int &bottom, int l, int t, int r, int b) {
  left = std::min(left, l);
  top = std::min(top, t);
  right = std::max(right, r);
  bottom = std::max(bottom, b);
}

// Draws the picture centred at scale 1 into a width x height off-screen
// picture and counts the pixels whose alpha is above the threshold; false
// when no picture could be made or read back. So far the picture is the
// only part of an appearance that draws; the skeleton, representations and
// images join here with their drawing.
bool countCoveredPixels(Sprite *picture, const Point2D &centre, int width, int height,
                        int threshold, long &covered) {
  KGraphicSDL *target = static_cast<KGraphicSDL *>(createKGraphic());
  if (!target)
    return false;
  if (!target->makeRenderTarget(width, height)) {
    delete target;
    return false;
  }
  // Hidden only after the last early return, so every path that hides the cursor also reaches the
  // call that shows it again.
  Manager::setCursorVisible(false);
  target->beginRenderToTarget();
  target->clearRenderTarget();
  Camera camera;
  // The camera looks at the picture's own centre, so the picture lands in the middle of the target
  // wherever the entity stands in the level.
  camera.setPosition(centre);
  camera.setScale(1.0);
  camera.setVisibility(1.0);
  ViewTransform view;
  setFromCamera(view, camera, 1.0, 1.0, 0, 0, width, height, false, ViewParams());
  if (picture)
    picture->draw(view);
  target->endRenderToTarget();
  // The read hands over an array that is released here; delete[] also accepts the null left when
  // nothing was read.
  uint32_t *pixels = nullptr;
  const bool read = target->readPixelsForward(&pixels) && pixels;
  if (read) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Alpha sits in the top byte, so the shift leaves 0 to 255. With a threshold of 127, alpha 127
    // is left out and 128 counts. The count is added to covered, which the caller must start at
    // zero.
    for (size_t i = 0; i < count; i++)
      if (static_cast<int>(pixels[i] >> 24) > threshold)
        covered++;
  }
  delete[] pixels;
  delete target;
  Manager::setCursorVisible(true);
  return read;
}

} // namespace

// The answer depends on coverage and aspectRatio as they stand at the call. A width worked out
// earlier does not follow later changes to them by itself.
double ElementEntity::calcWidthFromArea(double area) const {
  return widthFromAreaRatio(area, m_size.coverage, m_size.aspectRatio);
}

double ElementEntity::calcAreaFromWidth(double width) const {
  return areaFromWidth(width, m_size.coverage, m_size.aspectRatio);
}

void ElementEntity::applyNaturalWidth() { setWidth(m_size.naturalWidth); }

// Derives everything that follows from width, which must be set first. With width 100, natural
// width 50 and aspect ratio 0.8, height becomes 80, scale 2 and diameter twice the natural
// diameter.
void ElementEntity::recalcSize() {
  m_size.height = m_size.width * m_size.aspectRatio;
  // The setters keep the natural width positive; the test stays for
  // subclasses that write the field themselves.
  m_size.scale = m_size.naturalWidth > 0 ? m_size.width / m_size.naturalWidth : 0.0;
  m_size.diameter = m_size.scale * m_size.naturalDiameter;
  // The body is rebuilt last of the size steps, once height, scale and diameter hold their new
  // values. An entity without a body skips this.
  if (m_live.body)
    rebuildBody();
  // A negative index means that no representation is chosen yet. The first one in state 0 is
  // taken, and a choice already made is left alone.
  if (m_looks.currentVisualRep < 0) {
    for (size_t i = 0; i < m_visualReps.size(); i++)
      if (m_visualReps[i] && m_visualReps[i]->getState() == 0) {
        m_looks.currentVisualRep = static_cast<int>(i);
        break;
      }
  }
}

// Goes from width to area, the reverse of setDisplayArea. recalcSize runs first because
// setDisplayArea returns without it when the area has moved by 0.01 or less, which would leave
// height and scale behind the width.
void ElementEntity::setSizeFromWidth() {
  recalcSize();
  double a = calcAreaFromWidth(m_size.width);
  setDisplayArea(a);
  setArea(a);
}

// A width or height of 0 or less would divide every scale by zero: the
// value is refused and the one in place (50 unless set) is kept.
void ElementEntity::setNatWidth(int width) {
  if (width <= 0) {
    log("natwidth " + intToString(width) + " of " + m_id.definitionName +
        " is not positive: keeping " + intToString(m_size.naturalWidth));
    return;
  }
  // Only the field changes here; scale and diameter follow at the next recalcSize.
  m_size.naturalWidth = width;
}

void ElementEntity::setNatHeight(int height) {
  if (height <= 0) {
    log("natheight " + intToString(height) + " of " + m_id.definitionName +
        " is not positive: keeping " + intToString(m_size.naturalHeight));
    return;
  }
  m_size.naturalHeight = height;
}

// Once setCoverageFixed has run, calls to this setter are silently ignored.
void ElementEntity::setCoverage(double coverage) {
  if (!m_size.coverageFixed)
    m_size.coverage = coverage;
}

// The value goes in before the flag is raised, since setCoverage would refuse it afterwards. For
// the same reason a second call keeps the first fixed value.
void ElementEntity::setCoverageFixed(double coverage) {
  setCoverage(coverage);
  m_size.coverageFixed = true;
}

// Stores the area and chooses detail levels, but leaves width and displayArea alone, so the drawn
// size can lag behind the real area until setDisplayArea is called.
void ElementEntity::setArea(double area) {
  m_size.area = area;
  // initialArea starts at -1 as a mark for not yet set, so the first area given becomes the
  // starting area. For a player that first area is also passed on as pending growth.
  if (m_size.initialArea < 0.0) {
    m_size.initialArea = area;
    PlayServices *window = PlayServices::get();
    if (m_id.player && window)
      window->setPendingGrowth(area);
  }

  // The scale the entity will be drawn at picks the detail of its pictures.
  const float s = static_cast<float>(calcWidthFromArea(m_size.area) / m_size.naturalWidth);
  MipSet *imageA = getBlockImageA();
  if (imageA)
    m_size.pictureDetailLevel = imageA->levelForScale(s);
  SkeletonPose *pose = m_pose.get();
  if (pose) {
    m_size.cellFrameIndex = pose->cellFrameForSize(s);
    Skeleton *skeleton = pose->getSkeleton();
    if (skeleton && skeleton->hasSizeFrames())
      pose->selectCellFramesBySize(s);
  }
  MipSet *wavy = m_wavyImage ? m_wavyImage->getMipSet() : nullptr;
  if (wavy)
    m_size.wavyDetailLevel = wavy->levelForScale(s);

  // Levels are limited twice: first by the global tweak, then by what each picture or pose has.
  // The second pass must come last, because the tweak knows nothing of a particular picture.
  const QuickTweak *tweak = QuickTweak::getInstance();
  for (int *level : {&m_size.pictureDetailLevel, &m_size.cellFrameIndex, &m_size.wavyDetailLevel})
    *level = tweak->clampLevel(*level);
  if (imageA)
    imageA->clampLevel(m_size.pictureDetailLevel);
  // A level the wavy picture lacks would leave its sheet without a picture.
  if (wavy)
    wavy->clampLevel(m_size.wavyDetailLevel);
  if (pose)
    pose->clampSizeFrame(m_size.cellFrameIndex);
}

// Changes of 0.01 or less are dropped, which spares a body rebuild for steps too small to matter.
// Small steps are not lost for good: the comparison is with the last area applied, so they add up
// until they pass the limit.
void ElementEntity::setDisplayArea(double area) {
  if (std::fabs(m_size.displayArea - area) <= 0.01)
    return;
  m_size.displayArea = area;
  setWidth(calcWidthFromArea(area));
  recalcSize();
}

double ElementEntity::getScaledArea() const { return m_size.digestValue * m_size.area; }

double ElementEntity::getGrowthValue() const { return m_size.area * m_eat.feedFactor; }

// Makes the current area the display target, so no growth is left to show. displayArea itself is
// not touched.
void ElementEntity::resetGrowth() {
  m_size.displayHold = 1000.0;
  m_size.displayTarget = m_size.area;
}

// The meal's worth is fixed when it starts being eaten: its area shrinks
// while it slides into the stomach, and its digest value is 0 for every
// kind, which would make every meal worth nothing.
void ElementEntity::accumulateGrowth(boost::shared_ptr<ElementEntity> digested) {
  const double amount = digested->getEatenStartArea() * digested->getFeedFactor();
  // A meal that started at area 20 with a feed factor of 0.5 adds 10. The total only collects
  // here; area does not change in this method.
  m_size.digestTotal += amount;
  if (m_bloodyMouth)
    m_bloodyMouth->addBlood(amount);
  // The pointer came by value, so this drops only this call's share of the meal; other holders
  // keep it alive.
  digested.reset();
}

// Scales damage down as the victim nears the attacker's size. Up to 5% of this entity's area the
// factor is 1.0, at 52.5% it is 0.85, and from equal size upwards it stays at 0.7. The area must
// not be zero, as it is the divisor.
double ElementEntity::calcHurtScale(double victimArea) const {
  if (m_eat.noHurtScaling)
    return 1.0;
  double r = (victimArea / m_size.area - 0.05) / 0.95;
  r = std::min(1.0, std::max(0.0, r));
  return 1.0 - 0.3 * r;
}

// Works out how much area this attacker's damage is worth on the level's growth curve, given the
// victim's area. The result is 0 when the level forbids shrinking, has no curve, or the entity
// does no damage.
double ElementEntity::growTowardsCurve(double area) const {
  Level *level = m_live.level;
  // An attacker outside a level has no curve to follow.
  if (!level || level->getDontShrinkPlayerOnDamage())
    return 0.0;
  GrowthCurve *curve = level->getGrowthCurve();
  if (!m_eat.doesDamage || !curve)
    return 0.0;
  // Without the play services the strength stays 1.0, and neither the damage value nor the level's
  // ratio has a part in it.
  double strength = 1.0;
  if (PlayServices *window = PlayServices::get())
    strength = window->getDifficultyFactor() * m_eat.damage * level->getGrowthCurveDamageRatio();
  // A negative solution is cut to 0, so callers can rely on an amount that is never below zero.
  return std::max(0.0, GrowthCurveManager::solveGrowth(curve, area, calcHurtScale(area) * strength));
}

void ElementEntity::setRetainedRect(double left, double top, double right, double bottom) {
  ElementEntityRefVars &b = block();
  b.retainedLeft = left;
  b.retainedTop = top;
  b.retainedRight = right;
  b.retainedBottom = bottom;
}

void ElementEntity::getRetainedRect(double &left, double &top, double &right,
                                    double &bottom) const {
  const ElementEntityRefVars &b = block();
  left = b.retainedLeft;
  top = b.retainedTop;
  right = b.retainedRight;
  bottom = b.retainedBottom;
}

// The four pixel setters store fractions of the current width, so the width must be right
// beforehand: -25 at width 50 is stored as -0.5. Top and bottom are divided by the width too, not
// the height.
void ElementEntity::setRetainedLeftPixels(double value) { block().retainedLeft = value / getWidth(); }
void ElementEntity::setRetainedTopPixels(double value) { block().retainedTop = value / getWidth(); }
void ElementEntity::setRetainedRightPixels(double value) {
  block().retainedRight = value / getWidth();
}
void ElementEntity::setRetainedBottomPixels(double value) {
  block().retainedBottom = value / getWidth();
}

// Swaps sides given in the wrong order, so that left is not above right and top is not above
// bottom. It is needed after the sides have been set one at a time.
void ElementEntity::normaliseRetainedRect() {
  ElementEntityRefVars &b = block();
  if (b.retainedLeft > b.retainedRight)
    std::swap(b.retainedLeft, b.retainedRight);
  if (b.retainedTop > b.retainedBottom)
    std::swap(b.retainedTop, b.retainedBottom);
}

// Without an override the rectangle is the full size centred on the entity: 100 by 40 gives -50,
// -20, 50, 20.
void ElementEntity::getRetainedRectScaled(double w, double h, double &left, double &top,
                                          double &right, double &bottom) const {
  const ElementEntityRefVars &b = block();
  if (!b.overrideRetained) {
    left = -w / 2;
    top = -h / 2;
    right = w / 2;
    bottom = h / 2;
    return;
  }
  // All four sides are fractions of the width.
  left = w * b.retainedLeft;
  top = w * b.retainedTop;
  right = w * b.retainedRight;
  bottom = w * b.retainedBottom;
  // Mirroring negates top and bottom and also exchanges them, so top stays the smaller: 10 and 30
  // become -30 and -10. The old top is saved because it is overwritten first.
  if (m_place.flipY) {
    const double oldTop = top;
    top = -bottom;
    bottom = -oldTop;
  }
}

void ElementEntity::getRetainedRectWorld(double &left, double &top, double &right,
                                         double &bottom) const {
  getRetainedRectScaled(getWidth(), getHeight(), left, top, right, bottom);
}

// Measures the appearance in two passes: the bounds of all its parts give the natural size, then
// an off-screen drawing of that size gives the coverage. Natural size, aspect ratio and
// representation choice keep their new values; width, height and scale are put back.
void ElementEntity::calcSizeAndCoverage() {
  log("calcSizeAndCoverage " + m_id.definitionName);

  // The bounds start inverted, so any part that is measured replaces them. If they are still
  // inverted afterwards, nothing was measured.
  int left = 10000, right = -10000, top = 10000, bottom = -10000;
  if (m_picture) {
    left = m_picture->getLeft();
    right = m_picture->getRight();
    top = m_picture->getTop();
    bottom = m_picture->getBottom();
  }
  for (const Cloned<VisualRep> &rep : m_visualReps)
    if (rep)
      widen(left, top, right, bottom, rep->getLeft(), rep->getTop(), rep->getRight(),
            rep->getBottom());
  if (m_pose && m_pose->getSkeleton()) {
    // The render size the measurement grew to is kept for the next one.
    m_pose->getSkeleton()->measureExtent(m_cellColours.get(), m_pose.get(), m_size.skeletonExtentCheck, left, top,
                                         right, bottom);
  }
  if (m_wavyImage)
    m_wavyImage->measureBounds(left, top, right, bottom);
  widenByTentacles(left, top, right, bottom);
  for (MipSet *image : {getBlockImageA(), getBlockImageB(), getBlockImageC()}) {
    if (!image)
      continue;
    // The level is selected before the map is read, so the bounds come from the same detail level
    // that the entity currently uses.
    image->selectLevel(m_size.pictureDetailLevel);
    if (image->currentMap) {
      image->currentMap->setCell(image->currentCell);
      image->currentMap->getOpaqueBounds(left, top, right, bottom);
    }
  }

  // The size is symmetric about the entity's origin, taking the farther side twice: left -30 and
  // right 20 give 60, not 50. The origin thus stays at the centre of the off-screen picture.
  const int naturalWidth = 2 * std::max(std::abs(left), std::abs(right));
  const int naturalHeight = 2 * std::max(std::abs(top), std::abs(bottom));
  // Without an appearance the bounds would still be the 20000-pixel start,
  // and an appearance without extent gives nothing to divide by.
  if (left > right || top > bottom || naturalWidth <= 0 || naturalHeight <= 0) {
    log("calcSizeAndCoverage " + m_id.definitionName + ": no appearance to measure");
    return;
  }
  m_size.naturalWidth = naturalWidth;
  m_size.naturalHeight = naturalHeight;

  // The entity is set to its natural size at scale 1 while its parts are posed and drawn. Every
  // path from here must reach the restore at the end.
  const double savedWidth = m_size.width, savedHeight = m_size.height, savedScale = m_size.scale;
  m_size.width = naturalWidth;
  m_size.height = naturalHeight;
  m_size.scale = 1.0;
  m_size.aspectRatio = static_cast<double>(naturalHeight) / naturalWidth;
  if (!m_visualReps.empty())
    m_looks.currentVisualRep = 0;
  if (m_pose && m_pose->getSkeleton()) {
    // The measurement leaves the pose at its last sample.
    const int index = m_id.definitionName.find("clay_worm_") != std::string::npos ? 11 : 0;
    m_pose->animate(m_cellColours.get(), FloatMatrix(), index, 0.0f, 0.0f, nullptr);
  }
  updateTentaclesRigid();

  std::unique_ptr<Sprite> picture;
  if (m_picture) {
    // A copy, so the entity's own picture keeps its settings; at its own
    // pixel size, placed and tinted as the entity draws it.
    picture.reset(new Sprite(*m_picture));
    picture->setPosition(m_place.position);
    picture->angle = m_place.flipY ? -m_place.angle : m_place.angle;
    picture->setCrop(true, m_place.clipLeft, m_place.clipTop, m_place.clipRight,
                     m_place.clipBottom);
    picture->setFlip(false, m_place.flipY);
    picture->nativeSize = true;
    picture->setColour(m_looks.tint.r, m_looks.tint.g, m_looks.tint.b, m_looks.tint.a);
  }
  long covered = 0;
  if (countCoveredPixels(picture.get(), m_place.position, naturalWidth, naturalHeight,
                         m_size.coverageAlphaThreshold, covered)) {
    const double oldCoverage = m_size.coverage;
    // Coverage is the share of the natural rectangle that is drawn: 1440 covered pixels in 60 by
    // 40 give 0.6.
    const double newCoverage = static_cast<double>(covered) / (naturalHeight * naturalWidth);
    // The change is relative to the new value: going from 0.6 to 0.5 gives 0.2, which is above 0.1
    // and is logged.
    const double change = std::fabs(1.0 - oldCoverage / newCoverage);
    m_size.coverage = newCoverage;
    if (change > 0.1)
      log("newCoverageChange " + m_id.definitionName + " " + doubleToString(change) + " " +
          doubleToString(oldCoverage) + " to " + doubleToString(newCoverage));
  } else {
    log("calcSizeAndCoverage " + m_id.definitionName + ": no off-screen picture to draw into");
  }

  // The restored height and scale still belong to the old natural size; recalcSize brings them
  // into line with the new one.
  m_size.width = savedWidth;
  m_size.height = savedHeight;
  m_size.scale = savedScale;
}

// Finds the diameter at scale 1 that takes in the entity, its shadow and its ground shadow
// stretch, whichever reaches farthest. It needs the natural size, and recalcSize multiplies the
// result by scale.
double ElementEntity::calcNaturalDiameter() {
  const double w = m_size.naturalWidth, h = m_size.naturalHeight;
  const double diag = std::sqrt(w * w + h * h);
  const ElementEntityRefVars &b = block();

  double shadow = 0.0;
  if (b.shadowType == 1 || b.shadowType == 2) {
    double minX = std::numeric_limits<double>::max(), maxX = -minX;
    double minY = minX, maxY = -minX;
    const bool self = b.shadowType == 2;
    // Type 2 casts a shadow of the entity's own size, while type 1 has its own size as fractions
    // of the natural width and height.
    const double halfW = self ? w / 2 : w * b.shadowWidth / 2;
    const double halfH = self ? h / 2 : h * b.shadowHeight / 2;
    // Every whole degree of a turn is tried, since the shadow's reach changes with the entity's
    // angle. For type 1 the source offset turns along with it; the shadow offset stays put in both
    // cases.
    for (int a = 0; a < 360; a++) {
      Point2D offset;
      if (self) {
        offset = Point2D(w * b.shadowOffset.x, w * b.shadowOffset.y);
      } else {
        Point2D source = b.shadowSourceOffset;
        source.rotate(a);
        offset = Point2D(w * (source.x + b.shadowOffset.x), w * (source.y + b.shadowOffset.y));
      }
      for (int corner = 0; corner < 4; corner++) {
        Point2D p(corner & 1 ? halfW : -halfW, corner & 2 ? halfH : -halfH);
        p.rotate(a);
        p.x += offset.x;
        p.y += offset.y;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
    }
    // Twice the farthest reach along either axis, so the extent is centred on the entity even when
    // the shadow lies to one side.
    shadow = 2 * std::max(std::max(std::fabs(minX), std::fabs(maxX)),
                          std::max(std::fabs(minY), std::fabs(maxY)));
  }

  // The stretch length and the farthest ground polygon point are added as if they lay in one
  // direction, which gives an upper bound. Both are in units of the natural width, hence the
  // factor w; shapes of other kinds are passed over.
  double ground = 0.0;
  if (b.shadowStretch) {
    double reach = 0.0;
    if (m_shapes.ground)
      for (const boost::shared_ptr<ShapeDef> &shape : m_shapes.ground->getShapes()) {
        const ShapeDefConPoly *poly = dynamic_cast<const ShapeDefConPoly *>(shape.get());
        if (!poly)
          continue;
        for (int i = 0; i < poly->getPointCount(); i++) {
          const Point2D p = poly->getPoint(i);
          reach = std::max(reach, std::sqrt(p.x * p.x + p.y * p.y));
        }
      }
    const Point2D stretch = b.shadowStretchOffset;
    ground = (std::sqrt(stretch.x * stretch.x + stretch.y * stretch.y) + reach) * 2 * w;
  }

  m_size.naturalDiameter = std::max(diag, std::max(shadow, ground));
  return m_size.naturalDiameter;
}
