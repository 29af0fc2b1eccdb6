#include "world/shapes/ShapeDefs.h"

#include <cfloat>
#include <cmath>
#include <string>

#include <box2d/box2d.h>

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/RandomNumbers.h"
#include "data/XmlElement.h"
#include "world/BodyOwner.h"
#include "world/shapes/ShapeDef.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"

namespace {

const double kPhysicsScale = 0.03;
// Box2D sums a body's mass and inertia in floats from the fourth power of its
// shapes' reach; past a million metres (far beyond any level) they overflow,
// and its checks on the result stop the program.
const float kMaxPhysicsReach = 1e6f;

// False for a point out of reach or not a number.
bool withinReach(const b2Vec2 &point) {
  return std::fabs(point.x) <= kMaxPhysicsReach && std::fabs(point.y) <= kMaxPhysicsReach;
}
const double kDegreesToRadians = 0.017453292519944444;
// A shape record on file: its type name (length word and at least the NUL)
// and at least a polygon's point count.
const int32_t kMinShapeBytes = 4 + 1 + 4;

void logLine(const std::string &text) { DebugLog::getInstance()->write(text); }

// Box2D's polygon set-up welds points closer than half a linear slop, keeps
// the first 8 and wraps a hull; with fewer than 3 hull points or no area it
// asserts or puts a 2 by 2 box in place of the shape. The same steps, on the
// same floats, tell in advance whether the vertices would survive; the
// survivors replace them, so Box2D receives at most 8 distinct points.
bool weldToValidHull(b2Vec2 *vertices, int &count) {
  const float weld = 0.5f * b2_linearSlop;
  b2Vec2 ps[b2_maxPolygonVertices];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const b2Vec2 &v = vertices[i];
    if (!std::isfinite(v.x) || !std::isfinite(v.y))
      return false;
    bool unique = true;
    for (int j = 0; j < n && unique; ++j)
      unique = b2DistanceSquared(v, ps[j]) >= weld * weld;
    if (!unique)
      continue;
    if (n == b2_maxPolygonVertices)
      return false; // more distinct points than a fixture can take
    ps[n++] = v;
  }
  if (n < 3)
    return false;

  // Gift wrapping from the rightmost (then lowest) point.
  int i0 = 0;
  for (int i = 1; i < n; ++i)
    if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y))
      i0 = i;
  int hull[b2_maxPolygonVertices];
  int m = 0;
  int ih = i0;
  for (;;) {
    if (m >= n)
      return false;
    hull[m] = ih;
    int ie = 0;
    for (int j = 1; j < n; ++j) {
      if (ie == ih) {
        ie = j;
        continue;
      }
      b2Vec2 r = ps[ie] - ps[hull[m]];
      b2Vec2 v = ps[j] - ps[hull[m]];
      float c = b2Cross(r, v);
      if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared()))
        ie = j;
    }
    ++m;
    ih = ie;
    if (ie == i0)
      break;
  }
  if (m < 3)
    return false;
  // The area as Box2D's centroid and mass steps sum it, fans from the first
  // hull point; far-out points overflow the products to a NaN, which fails
  // its test as surely as no area does.
  const b2Vec2 s = ps[hull[0]];
  float area = 0.0f;
  for (int i = 0; i < m; ++i) {
    const b2Vec2 e1 = ps[hull[i]] - s;
    const b2Vec2 e2 = (i + 1 < m ? ps[hull[i + 1]] : ps[hull[0]]) - s;
    area += 0.5f * b2Cross(e1, e2);
  }
  if (!(area > b2_epsilon))
    return false;

  for (int i = 0; i < n; ++i)
    vertices[i] = ps[i];
  count = n;
  return true;
}

// Reads one "type" + record pair; an empty pointer (with a log line) when the
// record is unusable.
boost::shared_ptr<ShapeDef> readBinaryShape(BinaryFile &file, bool keepVertexLimit) {
  std::string type = file.readString();
  if (!file.ok()) {
    logLine("shape list breaks off in a type name; the list ends there");
    return boost::shared_ptr<ShapeDef>();
  }
  boost::shared_ptr<ShapeDef> shape = ShapeDef::createFromTypeName(type);
  if (!shape) {
    logLine("shape list: unknown shape type \"" + type + "\"; the list ends there");
    return shape;
  }
  bool finite = shape->readBinary(file, keepVertexLimit);
  if (!file.ok()) {
    logLine("shape list breaks off in a " + type + " record; the list ends there");
    return boost::shared_ptr<ShapeDef>();
  }
  if (!finite) {
    logLine("shape list: a " + type + " record holds a number that is not finite; the list ends there");
    return boost::shared_ptr<ShapeDef>();
  }
  return shape;
}

boost::shared_ptr<ShapeDef> readXmlShape(XmlElement &element, bool keepVertexLimit) {
  std::string type;
  element.getString("type", type);
  boost::shared_ptr<ShapeDef> shape = ShapeDef::createFromTypeName(type);
  if (!shape) {
    logLine("shape list: skipped a shape of unknown type \"" + type + "\"");
    return shape;
  }
  if (!shape->readXml(element, keepVertexLimit)) {
    logLine("shape list: skipped a " + type + " holding a number that is not finite");
    return boost::shared_ptr<ShapeDef>();
  }
  return shape;
}

void writeXmlShape(XmlElement &parent, const char *name, const ShapeDef &shape) {
  XmlElement child(name);
  child.setString("type", shape.getTypeName());
  shape.writeXml(child);
  parent.addChild(child);
}

} // namespace

ShapeDefs::ShapeDefs(const ShapeDefs &other) { *this = other; }

ShapeDefs &ShapeDefs::operator=(const ShapeDefs &other) {
  if (this == &other)
    return *this;
  List shapes;
  for (const boost::shared_ptr<ShapeDef> &shape : other.m_shapes)
    shapes.push_back(shape->clone());
  m_shapes.swap(shapes);
  m_smallShape = other.m_smallShape ? other.m_smallShape->clone() : boost::shared_ptr<ShapeDef>();
  return *this;
}

void ShapeDefs::readXml(XmlElement &parent, bool keepVertexLimit) {
  parent.resetChildCursor();
  for (XmlElement child = parent.nextChild("shape"); child.isValid();
       child = parent.nextChild("shape")) {
    boost::shared_ptr<ShapeDef> shape = readXmlShape(child, keepVertexLimit);
    if (shape)
      m_shapes.push_back(shape);
  }
  parent.resetChildCursor();
  XmlElement small = parent.nextChild("smallshape");
  if (small.isValid()) {
    boost::shared_ptr<ShapeDef> shape = readXmlShape(small, keepVertexLimit);
    if (shape)
      m_smallShape = shape;
  }
}

void ShapeDefs::writeXml(XmlElement &parent) const {
  for (const boost::shared_ptr<ShapeDef> &shape : m_shapes)
    writeXmlShape(parent, "shape", *shape);
  if (m_smallShape)
    writeXmlShape(parent, "smallshape", *m_smallShape);
}

void ShapeDefs::readBinary(BinaryFile &file, bool keepVertexLimit) {
  int32_t count = file.readCount(kMinShapeBytes);
  if (!file.ok()) {
    logLine("shape list: the shape count is damaged");
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    boost::shared_ptr<ShapeDef> shape = readBinaryShape(file, keepVertexLimit);
    if (!shape)
      return;
    m_shapes.push_back(shape);
  }
  bool hasSmallShape = file.readBool();
  if (!file.ok()) {
    logLine("shape list breaks off before its small shape");
    return;
  }
  if (hasSmallShape) {
    boost::shared_ptr<ShapeDef> shape = readBinaryShape(file, keepVertexLimit);
    if (shape)
      m_smallShape = shape;
  }
}

void ShapeDefs::writeBinary(BinaryFile &file) const {
  file.writeInt(static_cast<int32_t>(m_shapes.size()));
  for (const boost::shared_ptr<ShapeDef> &shape : m_shapes) {
    file.writeString(shape->getTypeName());
    shape->writeBinary(file);
  }
  file.writeBool(m_smallShape != nullptr);
  if (m_smallShape) {
    file.writeString(m_smallShape->getTypeName());
    m_smallShape->writeBinary(file);
  }
}

b2Body *ShapeDefs::createBody(const boost::shared_ptr<b2World> &world, const Point2D &position,
                              double angleDegrees, double linearDamping, double angularDamping,
                              const boost::shared_ptr<Element> &owner, bool fixedRotation,
                              bool isStatic) {
  if (!world)
    return nullptr;
  b2BodyDef def;
  def.position.Set(static_cast<float>(position.x * kPhysicsScale),
                   static_cast<float>(position.y * kPhysicsScale));
  def.angle = static_cast<float>(-(angleDegrees * kDegreesToRadians));
  // Box2D stops the program on a place or angle that is not a finite float,
  // and a level file can hold any double there.
  if (!def.position.IsValid() || !std::isfinite(def.angle)) {
    logLine("a place or angle out of the physics range makes no body");
    return nullptr;
  }
  def.linearVelocity.SetZero();
  def.angularVelocity = 0.0f;
  def.linearDamping = static_cast<float>(linearDamping);
  def.angularDamping = static_cast<float>(angularDamping);
  def.allowSleep = true;
  def.awake = true;
  def.fixedRotation = fixedRotation;
  def.bullet = false;
  def.enabled = true;
  b2Body *body = world->CreateBody(&def);
  body->SetType(isStatic ? b2_staticBody : b2_dynamicBody);
  BodyOwner::attach(body, owner);
  return body;
}

void ShapeDefs::createFixtures(b2Body *body, bool mirrorY, double scale, bool useSmallShape,
                               bool isSensor, double density, float friction,
                               float restitution) const {
  if (!body)
    return;
  List smallOnly;
  const List *shapes = &m_shapes;
  if (useSmallShape && m_smallShape) {
    smallOnly.push_back(m_smallShape);
    shapes = &smallOnly;
  }
  const double factor = scale * kPhysicsScale;
  for (const boost::shared_ptr<ShapeDef> &shape : *shapes) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape *made = nullptr;
    if (shape->getShapeType() == ShapeDef::TYPE_CIRCLE) {
      const ShapeDefCircle &c = static_cast<const ShapeDefCircle &>(*shape);
      Point2D centre = c.getCentre();
      circle.m_p.Set(static_cast<float>(centre.x * factor),
                     static_cast<float>((mirrorY ? -centre.y : centre.y) * factor));
      circle.m_radius = static_cast<float>(c.getRadius() * factor);
      if (!withinReach(circle.m_p) || !(std::fabs(circle.m_radius) <= kMaxPhysicsReach)) {
        logLine("circle beyond the physics range makes no fixture");
        continue;
      }
      made = &circle;
    } else if (shape->getShapeType() == ShapeDef::TYPE_POLY) {
      const ShapeDefConPoly &p = static_cast<const ShapeDefConPoly &>(*shape);
      int count = p.getPointCount();
      if (count > b2_maxPolygonVertices) {
        logLine("polygon of " + std::to_string(count) + " points makes no fixture");
        continue;
      }
      b2Vec2 vertices[b2_maxPolygonVertices];
      bool reached = true;
      for (int i = 0; i < count; ++i) {
        Point2D point = p.getPoint(i);
        // Mirroring reverses the order so the winding stays the same.
        int slot = mirrorY ? count - 1 - i : i;
        vertices[slot].Set(static_cast<float>(point.x * factor),
                           static_cast<float>((mirrorY ? -point.y : point.y) * factor));
        reached = reached && withinReach(vertices[slot]);
      }
      if (!reached) {
        logLine("polygon beyond the physics range makes no fixture");
        continue;
      }
      if (!weldToValidHull(vertices, count)) {
        logLine("degenerate polygon of " + std::to_string(p.getPointCount()) +
                " points makes no fixture");
        continue;
      }
      polygon.Set(vertices, count);
      made = &polygon;
    } else {
      continue;
    }
    b2Fixture *fixture = body->CreateFixture(made, 1.0f);
    fixture->SetSensor(isSensor);
    fixture->SetDensity(isSensor ? 0.0f : static_cast<float>(density));
    fixture->SetFriction(friction);
    fixture->SetRestitution(restitution);
  }
}

b2Body *ShapeDefs::createBodyWithFixtures(const boost::shared_ptr<b2World> &world,
                                          const Point2D &position, double angleDegrees,
                                          bool mirrorY, double linearDamping,
                                          double angularDamping,
                                          const boost::shared_ptr<Element> &owner, double scale,
                                          bool useSmallShape, bool fixedRotation, bool isStatic,
                                          float density, float friction,
                                          float restitution) const {
  b2Body *body = createBody(world, position, angleDegrees, linearDamping, angularDamping, owner,
                            fixedRotation, isStatic);
  createFixtures(body, mirrorY, scale, useSmallShape, false, density, friction, restitution);
  resetMassData(body);
  return body;
}

void ShapeDefs::resetMassData(b2Body *body) {
  if (body)
    body->ResetMassData();
}

void ShapeDefs::getRotatedExtents(double angleDegrees, bool mirrorY, Point2D &top,
                                  Point2D &bottom, double &maxX) const {
  top.set(0.0, DBL_MAX);
  bottom.set(0.0, -DBL_MAX);
  maxX = -DBL_MAX;
  for (const boost::shared_ptr<ShapeDef> &shape : m_shapes) {
    Point2D shapeTop, shapeBottom;
    double shapeMaxX = 0.0;
    shape->getRotatedExtents(angleDegrees, mirrorY, shapeTop, shapeBottom, shapeMaxX);
    if (shapeTop.y < top.y)
      top = shapeTop;
    if (shapeBottom.y > bottom.y)
      bottom = shapeBottom;
    if (shapeMaxX > maxX)
      maxX = shapeMaxX;
  }
  top.rotate(angleDegrees);
  bottom.rotate(angleDegrees);
}

Point2D ShapeDefs::getRandomPointInside() const {
  std::vector<double> running;
  double total = 0.0;
  for (const boost::shared_ptr<ShapeDef> &shape : m_shapes) {
    total += shape->getArea();
    running.push_back(total);
  }
  // Without area the weights divide by zero and no shape has a point inside.
  if (!(total > 0.0))
    return Point2D();
  double r = randomUnit();
  size_t chosen = 0;
  for (size_t i = 0; i < running.size(); ++i)
    if (running[i] / total >= r) {
      chosen = i;
      break;
    }
  return m_shapes[chosen]->getRandomPointInside();
}
