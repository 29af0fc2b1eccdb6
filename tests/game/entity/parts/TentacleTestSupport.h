#pragma once

// A headless window with one strip picture at two levels, a three-bone
// skeleton and an entity posed at rest on it, for tentacles to hang from.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "KVertexListSDL.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/looks/Bone.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/parts/EntityTentacle.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "maths/FloatMatrix.h"
#include "maths/Matrix.h"
#include "pictures/GridMesh.h"

namespace tentacletest {

using namespace atlastest;

// strip.png: level 0 a 48 x 8 strip, its left half red and its right half
// green; level 1 the same strip at half size in blue; cell 2 a white square;
// a free 4 x 16 white bar at (48, 16) for pictures of other shapes.
inline uint32_t stripPattern(int x, int y) {
  if (x < 48 && y < 8)
    return x < 24 ? RED : GREEN;
  if (x < 24 && y >= 16 && y < 20)
    return BLUE;
  if (x >= 32 && x < 36 && y >= 16 && y < 20)
    return WHITE;
  if (x >= 48 && x < 52 && y >= 16)
    return WHITE;
  return CLEAR;
}

// Strip length and width in level units at scale 1.
const double kLength = 48.0;
const double kWidth = 8.0;
// Where the bones lie at rest: "root" from (0, 0) to (10, 0), "arm" on to
// (30, 0), "stub" an offset bone of no length at the root's tip.
const Point2D kArmBase(10.0, 0.0);

class TentacleFixture : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeAtlas("strip.png", 64, 32, stripPattern);
    atlas = map("strip");
    atlas->addCell(0, 0, 48, 8, 0, 0, 0, 0, 1.0);
    atlas->addCell(0, 16, 24, 20, 0, 0, 0, 0, 0.5);
    atlas->addCell(32, 16, 36, 20, 0, 0, 0, 0, 1.0);
    atlas->load();
    ASSERT_TRUE(atlas->isLoaded());
    atlas->getGraphic()->setTextureQuality(false);
    level0.map = atlas;
    level1.map = atlas;
    levels.setLevel(0, &level0);
    levels.setLevel(1, &level1);
    levels.finish();

    std::unique_ptr<Bone> root(new Bone("root"));
    root->length = 10.0f;
    std::unique_ptr<Bone> arm(new Bone("arm"));
    arm->length = 20.0f;
    root->addChild(std::move(arm));
    std::unique_ptr<Bone> stub(new Bone("stub"));
    stub->isOffsetBone = true;
    stub->offsetX = 0.0f;
    stub->offsetY = 0.0f;
    root->addChild(std::move(stub));
    skeleton.setRoot(std::move(root));

    entity.reset(new ElementEntity());
    entity->setSkeleton(&skeleton, false);
    entity->createSkeletonPose();
    ASSERT_NE(entity->getSkeletonPose(), nullptr);
    entity->getSkeletonPose()->setRestPose(nullptr, FloatMatrix());
    place(Point2D(0, 0), 0.0, 1.0);
  }

  void TearDown() override {
    entity.reset();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    AtlasFixture::TearDown();
  }

  void place(const Point2D &position, double angle, double scale) {
    entity->setPosition(position);
    entity->setAngle(angle);
    entity->setNatWidth(100);
    entity->setWidth(100.0 * scale);
    entity->recalcSize();
  }

  // A tentacle of the strip on the bone; no stiff zone unless asked.
  std::unique_ptr<EntityTentacle> tentacle(const std::string &bone, int segments, double lag,
                                           double stiffLength = 0.0, double maxBend = 430.0) {
    std::unique_ptr<EntityTentacle> t(new EntityTentacle(segments, 1));
    t->setMipSet(&levels);
    t->setBoneName(bone);
    t->setBending(maxBend, 0.6, 1.0, stiffLength, lag);
    return t;
  }

  ImageMap *atlas = nullptr;
  NamedCell level0{nullptr, 0}, level1{nullptr, 1};
  MipSet levels;
  Skeleton skeleton;
  std::unique_ptr<ElementEntity> entity;
};

inline Point2D minus(const Point2D &a, const Point2D &b) { return Point2D(a.x - b.x, a.y - b.y); }
inline double length(const Point2D &v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Where the mesh's vertex list holds grid point (column, row).
inline Point2D meshPoint(const GridMesh &mesh, int column, int row) {
  const float *p = static_cast<KVertexListSDL *>(mesh.getVertexList())->getPositions();
  for (int i = 0; i < mesh.getVertexCount(); i++) {
    int c, r;
    mesh.vertexGridPosition(mesh.isReverse() ? mesh.getVertexCount() - 1 - i : i, c, r);
    if (c == column && r == row)
      return Point2D(p[2 * i], p[2 * i + 1]);
  }
  ADD_FAILURE() << "no vertex at " << column << ", " << row;
  return Point2D();
}

} // namespace tentacletest
