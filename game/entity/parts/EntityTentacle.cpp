/*
 * Simulates a strip of linked points that follows a bone and shows it as a textured grid. An
 * update makes the mesh if needed, then step pins the chain's base to the bone, lets the other
 * points follow from base to tip under a bend limit, and hands two edge points per chain point to
 * the mesh for drawSprite. Measuring runs through the same step, switched by member flags that are
 * set just around the call, and so overwrites the same chain.
 */
#include "entity/parts/EntityTentacle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "data/DebugLog.h"
#include "entity/ElementEntity.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/ExtentCanvas.h"
#include "entity/looks/SkeletonPose.h"
#include "maths/Geometry.h"
#include "maths/Matrix.h"
#include "pictures/GridMesh.h"

namespace {

// The y is negated, so angles grow from +x toward negative y: (0, -1) is at 90 degrees.
double angleOf(const Point2D &v) { return atan2Degrees(-v.y, v.x); }

Point2D unit(const Point2D &v) {
  Point2D u = v;
  u.normalize();
  return u;
}

// The left normal of the unit vector from a to b.
Point2D leftNormal(const Point2D &a, const Point2D &b) {
  const Point2D d = unit(Point2D(b.x - a.x, b.y - a.y));
  return Point2D(-d.y, d.x);
}

} // namespace

// At least one segment is required, since step divides by the count and writes the second point.
// The starting points lie one unit apart so that every link has a direction before the first step.
EntityTentacle::EntityTentacle(int segments, int subdivisionLevels)
    : m_segments(segments), m_subdivisionLevels(subdivisionLevels) {
  for (int i = 0; i <= segments; i++)
    m_points.push_back(Point2D(i, 0));
}

EntityTentacle::EntityTentacle(const EntityTentacle &other)
    : m_segments(other.m_segments), m_image(other.m_image), m_cellIndex(other.m_cellIndex),
      m_segmentSource(other.m_segmentSource), m_thicknessSource(other.m_thicknessSource),
      m_boneName(other.m_boneName), m_subdivisionLevels(other.m_subdivisionLevels),
      m_reversed(other.m_reversed), m_maxBend(other.m_maxBend),
      m_baseBendFactor(other.m_baseBendFactor), m_tipBendFactor(other.m_tipBendFactor),
      m_stiffLength(other.m_stiffLength), m_points(other.m_points),
      m_measuring(other.m_measuring), m_measureAngle(other.m_measureAngle),
      m_rigid(other.m_rigid), m_lag(other.m_lag), m_layer(other.m_layer) {
  const NamedCell *shown = m_image ? m_image->getLevel(m_cellIndex) : nullptr;
  if (other.m_mesh && shown && shown->map && shown->map->isLoaded())
    m_mesh.reset(new GridMesh(*other.m_mesh));
}

EntityTentacle::~EntityTentacle() = default;

void EntityTentacle::setCell(int index) {
  if (index == m_cellIndex)
    return;
  m_cellIndex = index;
  // Without a mesh the index is only remembered; makeMesh applies it later.
  if (m_mesh)
    m_mesh->setPicture(m_image ? m_image->getLevel(index) : nullptr);
}

void EntityTentacle::computeBounds(ElementEntity *entity, int &minX, int &minY, int &maxX,
                                   int &maxY) {
  if (!m_mesh)
    makeMesh();
  if (!m_mesh)
    return;
  // The nine passes are boxed from their edge points first (the mesh between
  // them stays inside), then all drawn into one picture of that box, read
  // back once: covered pixels only accumulate, so the box is the one nine
  // pictures would give together.
  double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  // The box starts inside out, so the first edge point replaces all four limits.
  double high[2] = {-low[0], -low[1]};
  bool posed = false;
  for (int pass = 0; pass < MEASURE_PASSES; pass++)
    posed |= renderSegments(entity, Matrix(), 0, 0, pass * 45.0, low[0], low[1], high[0], high[1]);
  // Without the bone the limits are still inside out and can't size a canvas.
  if (!posed)
    return;
  ExtentCanvas canvas("EntityTentacle", low[0], low[1], high[0], high[1]);
  if (canvas.begin()) {
    double unused[4];
    for (int pass = 0; pass < MEASURE_PASSES; pass++)
      renderSegments(entity, canvas.getPlacement(), canvas.getWidth(), canvas.getHeight(),
                     pass * 45.0, unused[0], unused[1], unused[2], unused[3]);
    canvas.finish(minX, minY, maxX, maxY);
  }
}

void EntityTentacle::updateRigid(ElementEntity *entity) {
  // Step reads this flag to drop the entity's world matrix and scale. Unlike a measuring pass, it
  // keeps the bone's own direction and the bend limit.
  m_rigid = true;
  update(entity);
  m_rigid = false;
}

bool EntityTentacle::renderSegments(ElementEntity *entity, const Matrix &matrix, int width,
                                    int height, double angle, double &minX, double &minY,
                                    double &maxX, double &maxY) {
  m_measuring = true;
  m_measureAngle = angle;
  const bool posed = step(entity);
  // Reset before the result is checked, so a missing bone can't leave later updates in measuring
  // mode.
  m_measuring = false;
  m_measureAngle = 0.0;
  if (!posed)
    return false;
  std::vector<Point2D> edges;
  // The unscaled thickness matches what step gave the mesh, because measuring forces the scale to
  // 1.
  computeEdges(m_thicknessSource, edges);
  for (const Point2D &p : edges) {
    // The mesh holds floats; the box is of what it will draw.
    const double x = static_cast<float>(p.x), y = static_cast<float>(p.y);
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  if (m_mesh && width > 0 && height > 0)
    m_mesh->draw(matrix, 1.0f);
  return true;
}

void EntityTentacle::markImagesUsed() {
  if (m_image)
    m_image->markNeeded();
}

void EntityTentacle::makeMesh() {
  if (m_mesh || !m_image)
    return;
  m_mesh.reset(new GridMesh(m_subdivisionLevels));
  m_mesh->setReverse(m_reversed);
  // A negative index means no level has been chosen yet, so the set's lowest one is shown.
  m_mesh->setPicture(m_image->getLevel(m_cellIndex >= 0 ? m_cellIndex : m_image->minLevel));
  // One cell per segment and one across gives columns 0 to m_segments and rows 0 and 1, the
  // vertices that step fills.
  m_mesh->setSize(m_segments, 1);
}

void EntityTentacle::createSprite(ElementEntity *entity) {
  // A strip that already exists is not updated here, so repeated calls don't advance the chain.
  if (m_mesh)
    return;
  makeMesh();
  if (entity)
    update(entity);
}

void EntityTentacle::setImage(const std::string &name) {
  MipSet *image = ImageMaps::getInstance()->getMipSet(name);
  if (!image)
    DebugLog::getInstance()->write("EntityTentacle: no picture set " + name);
  setMipSet(image);
}

void EntityTentacle::setMipSet(MipSet *image) {
  m_image = image;
  if (!image)
    return;
  // The level is selected before currentMap is read, so the strip's length and width come from the
  // lowest level. Without a map the previous sizes stay.
  image->selectMinLevel();
  if (const ImageMap *map = image->currentMap) {
    m_segmentSource = map->getUnscaledWidth();
    m_thicknessSource = map->getUnscaledHeight();
  }
}

void EntityTentacle::setBending(double maxBend, double baseBendFactor, double tipBendFactor,
                                double stiffLength, double lag) {
  m_maxBend = maxBend;
  m_baseBendFactor = baseBendFactor;
  m_tipBendFactor = tipBendFactor;
  m_stiffLength = stiffLength;
  m_lag = lag;
}

void EntityTentacle::setPoints(const std::vector<Point2D> &points) {
  // Surplus points are ignored and missing ones leave the old values; the chain's length never
  // changes, which step's indexing relies on.
  for (size_t i = 0; i < points.size() && i < m_points.size(); i++)
    m_points[i] = points[i];
}

void EntityTentacle::update(ElementEntity *entity) {
  // The mesh alone: createSprite would run this step a second time.
  makeMesh();
  step(entity);
}

// The lookup comes before any change, so a missing bone leaves chain, mesh and last position
// alone. The entity's movement meanwhile then counts in the next successful step.
bool EntityTentacle::step(ElementEntity *entity) {
  SkeletonPose *pose = entity ? entity->getSkeletonPose() : nullptr;
  const BonePose *bone = pose ? pose->findBone(m_boneName) : nullptr;
  if (!bone)
    return false;
  const Point2D origin(0.0, 0.0);
  const BonePose *parent = bone->getParent();
  // A bone starts at its parent's tip; a root bone starts at the skeleton's origin.
  const Point2D b0 = parent ? parent->getTipMatrix().transformPoint(origin) : origin;
  const Point2D b1 = bone->getTipMatrix().transformPoint(origin);

  Matrix world = entity->getWorldMatrix();
  double k = entity->getScale();
  const Point2D position = entity->getPosition();
  const Point2D move(position.x - m_lastEntityPosition.x, position.y - m_lastEntityPosition.y);
  const bool straight = m_measuring || m_rigid;
  if (straight) {
    world = Matrix();
    k = 1.0;
  }

  const int n = m_segments;
  std::vector<Point2D> &p = m_points;
  const double h = k * m_segmentSource / n;
  const double thickness = k * m_thicknessSource;

  p[0] = world.transformPoint(b0);
  const Point2D tip = world.transformPoint(b1);
  Point2D e(tip.x - p[0].x, tip.y - p[0].y);
  // Measured straight, but the bend limit stays: zeroing the field would
  // leave every tentacle measured once stiff for the rest of its life.
  double bend = m_maxBend;
  if (m_measuring) {
    e.setFromAngle(1.0, m_measureAngle);
    bend = 0.0;
  }
  // The bend limit is for the whole chain and shared among its segments: 430 over 10 segments is
  // 43 degrees each, before the base and tip factors.
  const double u = bend / n;
  // A bone of almost no length has no usable direction, so the strip points along +x.
  if (e.x * e.x + e.y * e.y < 0.001)
    e = Point2D(1.0, 0.0);
  e.normalize();
  p[1] = Point2D(p[0].x + e.x * h, p[0].y + e.y * h);

  // Points 0 and 1 are already placed from the bone. With a lag of 1 the rest stay where they were
  // and trail; with 0.25 an entity move of 8 carries them 6.
  for (int i = 2; i <= n; i++) {
    p[i].x += (1.0 - m_lag) * move.x;
    p[i].y += (1.0 - m_lag) * move.y;
  }

  double beta = angleOf(Point2D(p[1].x - p[0].x, p[1].y - p[0].y));
  for (int i = 2; i <= n; i++) {
    const double along = static_cast<double>(i) / n;
    // Aims from the point just placed toward this point's old place, so the loop must run from
    // base to tip.
    Point2D d = unit(Point2D(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y));
    double alpha = angleOf(d);
    const double delta = wrapAngleDifference(alpha, beta);
    // With the default factors 0.6 and 1.0 and u = 43, the middle of the chain gets 0.8 * 43 =
    // 34.4 degrees to either side of the previous segment.
    const double limit = (m_baseBendFactor + (m_tipBendFactor - m_baseBendFactor) * along) * u;
    if (delta > limit)
      alpha = beta + limit;
    else if (delta < -limit)
      alpha = beta - limit;
    d.setAngle(alpha);
    const Point2D &prev = p[i - 1];
    if (straight) {
      p[i] = Point2D(prev.x + d.x * h, prev.y + d.y * h);
    } else if (along < m_stiffLength) {
      // Near the base the chain is drawn toward the bone's straight line.
      const double s = std::min(1.0, std::max(0.0, 1.0 - along / m_stiffLength));
      p[i] = Point2D(s * (prev.x + e.x * h) + (1.0 - s) * (prev.x + d.x * h),
                     s * (prev.y + e.y * h) + (1.0 - s) * (prev.y + d.y * h));
      // The blend changed the direction, so the next segment's limit must be taken from the link
      // as laid.
      alpha = angleOf(Point2D(p[i].x - prev.x, p[i].y - prev.y));
    } else {
      p[i] = Point2D(prev.x + d.x * h, prev.y + d.y * h);
    }
    beta = alpha;
  }

  if (m_mesh) {
    std::vector<Point2D> edges;
    computeEdges(thickness, edges);
    for (int j = 0; j <= n; j++) {
      m_mesh->setOffset(j, 0, static_cast<float>(edges[2 * j].x), static_cast<float>(edges[2 * j].y));
      m_mesh->setOffset(j, 1, static_cast<float>(edges[2 * j + 1].x),
                        static_cast<float>(edges[2 * j + 1].y));
    }
    m_mesh->updateVertices();
  }
  m_lastEntityPosition = position;
  return true;
}

void EntityTentacle::computeEdges(double thickness, std::vector<Point2D> &edges) const {
  const int n = m_segments;
  const std::vector<Point2D> &p = m_points;
  const double half = thickness / 2.0;
  edges.clear();
  for (int j = 0; j <= n; j++) {
    Point2D m;
    if (j == 0) {
      m = leftNormal(p[0], p[1]);
    } else if (j == n) {
      m = leftNormal(p[n - 1], p[n]);
    } else {
      const Point2D a = leftNormal(p[j - 1], p[j]), b = leftNormal(p[j], p[j + 1]);
      // The averaged normal is not brought back to unit length, so the strip narrows at a bend: at
      // a right angle a half width of 5 becomes about 3.5.
      m = Point2D((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    }
    edges.push_back(Point2D(p[j].x + m.x * half, p[j].y + m.y * half));
    edges.push_back(Point2D(p[j].x - m.x * half, p[j].y - m.y * half));
  }
}

void EntityTentacle::drawSprite(ElementEntity *, const Matrix &matrix, float alpha) {
  if (m_mesh)
    m_mesh->draw(matrix, alpha);
}
