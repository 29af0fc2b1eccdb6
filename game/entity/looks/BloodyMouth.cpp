/*
 * Keeps two values, the amount of blood and the level shown, and draws pictures over mouth cells
 * with the level as their opacity. update makes the level chase the amount and lets water reduce
 * the amount; drawCell reads just the level.
 */
#include "entity/looks/BloodyMouth.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMaps.h"
#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "shell/Timer.h"

namespace {

double clampValue(double v, double lo, double hi) { return std::min(hi, std::max(lo, v)); }

} // namespace

BloodyMouth::BloodyMouth() = default;
BloodyMouth::~BloodyMouth() = default;

void BloodyMouth::setMouthCells(const std::string &boneNameA, const std::string &boneNameB,
                                const std::string &pictureNameA, const std::string &pictureNameB) {
  m_boneNameA = boneNameA;
  m_boneNameB = boneNameB;
  ImageMaps *maps = ImageMaps::getInstance();
  m_pictureA = maps->getNamedCell(pictureNameA);
  m_pictureB = maps->getNamedCell(pictureNameB);
}

void BloodyMouth::addSubstitution(const std::string &boneName, const std::string &targetBoneName,
                                  const std::string &pictureName) {
  Substitution s;
  s.boneName = boneName;
  s.targetBoneName = targetBoneName;
  s.picture = ImageMaps::getInstance()->getNamedCell(pictureName);
  m_substitutions.push_back(s);
}

void BloodyMouth::update(const ElementEntity &entity) {
  const double a = entity.getArea();
  const double s = g_stepTime;
  // Full level needs a fifth of the area: with area 100, an amount of 10 gives 0.5 and 20 or more
  // gives 1. The cap below is 50, so a large meal stays at full level for a while as it washes
  // off.
  const double target = clampValue(m_amount / a / 0.2, 0.0, 1.0);
  m_amount = clampValue(m_amount, 0.0, a * 0.5);
  // The level moves by at most 5 per second, so going from none to full takes at least 0.2 seconds
  // and doesn't pop.
  const double most = 5.0 * s;
  m_level = clampValue(m_level + clampValue(target - m_level, -most, most), 0.0, 1.0);
  if (entity.isInWater()) {
    const Point2D v = entity.getBodyVelocity();
    const double k = clampValue(std::sqrt(v.x * v.x + v.y * v.y) / 500.0, 0.0, 1.0);
    // At rest this removes 0.04 of the area per second, at speed 500 or more 0.4, so a capped
    // amount lasts about 12.5 or 1.25 seconds.
    m_amount -= s * (k * 1.8 + 0.2) * (a * 0.2);
    m_amount = clampValue(m_amount, 0.0, 10000000000.0);
  }
}

void BloodyMouth::drawCell(const std::vector<CellPose *> &sortedCells, const Matrix &view, CellPose *cell,
                           float alpha) {
  if (!cell || m_level <= 0.0 || !Options::getInstance()->getBloodOn())
    return;
  const float a = static_cast<float>(m_level) * alpha;
  forEachPicture(sortedCells, *cell,
                 [&](const CellPose &through, const NamedCell *picture) { through.drawPicture(view, picture, a); });
}
