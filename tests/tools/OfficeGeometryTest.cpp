#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "EntityGeometry.h"
#include "OfficeArt.h"
#include "OfficeGeometry.h"
#include "data/XmlElement.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// Every name the registry completes from the file, the office's among them.
std::vector<std::string> officeNames() {
  std::vector<std::string> office;
  for (const std::string &name : entityGeometryNames()) {
    XmlElement entry;
    if (makeOfficeGeometryEntry(name, entry))
      office.push_back(name);
  }
  return office;
}

// The body and mouth become Box2D fixtures: each polygon convex, of 3 to 8
// corners, none nearer another than a twentieth of the width (far above
// what b2PolygonShape::Set welds at any size the engine builds a polygon).
TEST(OfficeGeometryTest, BodiesAndMouthsSuitBox2D) {
  const std::vector<std::string> names = officeNames();
  ASSERT_EQ(names.size(), 76u);
  for (const std::string &name : names) {
    SCOPED_TRACE(name);
    XmlElement entry;
    ASSERT_TRUE(makeOfficeGeometryEntry(name, entry));
    int width = 0, height = 0;
    EXPECT_EQ(entry.getInt("natwidth", width), 0);
    EXPECT_EQ(entry.getInt("natheight", height), 0);
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    for (const char *list : {"collisionshapes", "mouthshapes", "helperarrowshapes"}) {
      entry.resetChildCursor();
      XmlElement shapesXml = entry.nextChild(list);
      ASSERT_TRUE(shapesXml.isValid()) << list;
      ShapeDefs shapes;
      shapes.readXml(shapesXml, std::string(list) != "helperarrowshapes");
      ASSERT_FALSE(shapes.getShapes().empty()) << list;
      if (std::string(list) == "helperarrowshapes")
        continue;
      for (const boost::shared_ptr<ShapeDef> &shape : shapes.getShapes()) {
        const ShapeDefConPoly *poly = dynamic_cast<const ShapeDefConPoly *>(shape.get());
        if (!poly)
          continue;
        const int n = poly->getPointCount();
        ASSERT_GE(n, 3) << list;
        ASSERT_LE(n, 8) << list;
        double turn = 0.0;
        for (int i = 0; i < n; ++i) {
          const Point2D a = poly->getPoint(i), b = poly->getPoint((i + 1) % n), c = poly->getPoint((i + 2) % n);
          EXPECT_GT(std::hypot(b.x - a.x, b.y - a.y), 0.05) << list << " corner " << i;
          const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
          if (turn == 0.0)
            turn = cross;
          EXPECT_GT(cross * turn, 0.0) << list << ": convex, one way round";
        }
      }
    }
  }
}

// A kind's natural size is its picture's.
TEST(OfficeGeometryTest, NaturalSizesAreThePictures) {
  struct Case {
    const char *definition, *picture;
  } cases[] = {{"thumb_tack_pointy", "thumb_tack_base"},
               {"edible_wall2_base", "edible_wall"},
               {"pc_car_pointy", "pc_car_base"},
               {"paper_airplane_base", "paper_airplane"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.definition);
    XmlElement entry;
    ASSERT_TRUE(makeOfficeGeometryEntry(c.definition, entry));
    int width = 0, height = 0, natWidth = 0, natHeight = 0;
    officePictureSize(c.picture, width, height);
    entry.getInt("natwidth", natWidth);
    entry.getInt("natheight", natHeight);
    EXPECT_EQ(natWidth, width);
    EXPECT_EQ(natHeight, height);
  }
  // The paperclip wears the paperclip ball's clip, which has no office
  // picture of its own: its natural size is that picture's raw size.
  XmlElement clip;
  ASSERT_TRUE(makeOfficeGeometryEntry("paperclip_base", clip));
  int natWidth = 0, natHeight = 0;
  clip.getInt("natwidth", natWidth);
  clip.getInt("natheight", natHeight);
  EXPECT_EQ(natWidth, 1024);
  EXPECT_EQ(natHeight, 480);
  XmlElement other;
  EXPECT_FALSE(makeOfficeGeometryEntry("clay_cow_base", other));
}

} // namespace
