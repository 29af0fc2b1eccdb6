/*
 * Sets up what the shape tests share: a temporary folder, hand-made binary files, short ways to
 * build shapes, and a Box2D world without gravity. ShapeFileTest redirects user data into its
 * folder, and ShapeWorldTest builds on it and checks that no body owner record is left over.
 * Derived fixtures must call the base SetUp first and the base TearDown last.
 */
#pragma once

// A fresh user folder per test (the debug log goes there) and helpers for
// shape lists in files and XML.

#include <box2d/box2d.h>
#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/BodyOwner.h"
#include "world/shapes/ShapeDefConPoly.h"

class ShapeFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a string literal.
    char pattern[] = "/tmp/shapefiles_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    // Dropped so that instances created later start with the data folder set below.
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    setenv("XDG_DATA_HOME", (m_dir + "/userdata").c_str(), 1);
  }
  void TearDown() override {
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  std::string path(const std::string &name) const { return m_dir + "/" + name; }

  // Gives an empty string if no log was written.
  std::string logText() const {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Raw bytes, for files the writers would never make.
  struct Bytes {
    std::vector<unsigned char> data;
    // Lowest byte first: 258 becomes 02 01 00 00. The unsigned cast gives negative values their
    // two's complement bytes, so -1 is four times FF.
    Bytes &i32(int32_t v) {
      for (int i = 0; i < 4; ++i)
        data.push_back((unsigned char)((uint32_t)v >> (8 * i)));
      return *this;
    }
    // memcpy takes the bit pattern of the double, which a numeric cast would change.
    Bytes &f64(double v) {
      uint64_t bits;
      memcpy(&bits, &v, 8);
      for (int i = 0; i < 8; ++i)
        data.push_back((unsigned char)(bits >> (8 * i)));
      return *this;
    }
    // The length counts the closing zero: "ab" is written as 3, then a, b and 0.
    Bytes &str(const std::string &s) {
      i32((int32_t)s.size() + 1);
      data.insert(data.end(), s.begin(), s.end());
      data.push_back(0);
      return *this;
    }
    Bytes &byte(int b) {
      data.push_back((unsigned char)b);
      return *this;
    }
  };

  void writeBytes(const std::string &name, const Bytes &bytes) const {
    std::ofstream out(path(name), std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data.data()), (std::streamsize)bytes.data.size());
  }

  std::string m_dir;
};

inline boost::shared_ptr<ShapeDefConPoly> makePoly(const std::vector<Point2D> &points,
                                                   bool keepVertexLimit = true) {
  boost::shared_ptr<ShapeDefConPoly> poly(new ShapeDefConPoly());
  for (const Point2D &p : points)
    poly->addPoint(p, keepVertexLimit);
  return poly;
}

inline boost::shared_ptr<ShapeDefCircle> makeCircle(double x, double y, double radius) {
  boost::shared_ptr<ShapeDefCircle> circle(new ShapeDefCircle());
  circle->setCentre(Point2D(x, y));
  circle->setRadius(radius);
  return circle;
}

inline std::vector<Point2D> pointsOf(const ShapeDefConPoly &poly) {
  std::vector<Point2D> points;
  for (int i = 0; i < poly.getPointCount(); ++i)
    points.push_back(poly.getPoint(i));
  return points;
}

// Exact and in order: no tolerance, and the same outline started at another vertex counts as
// different.
inline bool samePoints(const std::vector<Point2D> &a, const std::vector<Point2D> &b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y)
      return false;
  return true;
}

inline std::ostream &operator<<(std::ostream &out, const Point2D &p) {
  return out << "(" << p.x << ", " << p.y << ")";
}

// A real Box2D world; every body left is handed back through its owner record
// so that no record outlives the test. releaseOwners runs first, for fixtures
// that hold elements of their own.
class ShapeWorldTest : public ShapeFileTest {
protected:
  void SetUp() override {
    ShapeFileTest::SetUp();
    world.reset(new b2World(b2Vec2(0.0f, 0.0f)));
    // A baseline, so records alive before the test are not blamed on it.
    liveRecords = BodyOwner::getLiveCount();
  }
  void TearDown() override {
    // Elements let go of their bodies first; otherwise the loop below would destroy bodies that
    // they still refer to.
    releaseOwners();
    // Takes the head of the list each time, so it ends only because destroyBody removes that body
    // from the world.
    while (b2Body *body = world->GetBodyList())
      BodyOwner::destroyBody(*world, body);
    world.reset();
    EXPECT_EQ(BodyOwner::getLiveCount(), liveRecords);
    ShapeFileTest::TearDown();
  }
  virtual void releaseOwners() {}

  boost::shared_ptr<b2World> world;
  int liveRecords = 0;
};
