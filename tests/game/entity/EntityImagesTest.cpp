/*
 * Checks which atlas pictures an entity reports as its own: marked as needed, counted as uses,
 * given a drawing size, and chosen as the current image frame. The fixture writes a small image
 * map registry, the tests hang pictures on entities through different parts, and the results are
 * read back from the maps or from the collected tables. The needed flags live on the shared
 * ImageMaps and outlast an entity, so they must be cleared before each marking that is to be
 * judged. Stub parts at the top show that an entity passes the questions on to its visual reps and
 * controllers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "animation/Sprite.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/WavyImage.h"
#include "entity/parts/EntityEyeball.h"
#include "game/entity/FaceTestSupport.h"
#include "game/entity/control/TestController.h"
#include "gui/atlas/AtlasTestFixture.h"

namespace {

// Each picture on a map of its own, so a needed map tells which picture
// was marked; "multi" has two levels.
const char *const kPictures[] = {"picture", "blocka", "blockb", "blockc", "eye",     "tentacle", "wavy",
                                 "skeleton", "rep",   "controller", "shadow", "variant", "kind", "further"};

class EntityImagesTest : public atlastest::AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // code below would run on a half-made fixture.
    if (HasFatalFailure())
      return;
    // The kinds are a shared instance; dropping it here and again in TearDown keeps one test's
    // kinds out of the next.
    EatenEntityDefs::deleteInstance();
    std::string xml;
    for (const char *name : kPictures)
      xml += "<imagemap name=\"map_" + std::string(name) + "\">\n  <cell name=\"" + name +
             "\" x1=\"0\" y1=\"0\" x2=\"4\" y2=\"4\"/>\n</imagemap>\n";
    // The second level is half the size of the first and sits below it, at y 8 to 12, so the two
    // cells do not overlap.
    xml += "<imagemap name=\"map_multi\">\n  <cell name=\"multi_dip0\" x1=\"0\" y1=\"0\" x2=\"8\" y2=\"8\"/>\n"
           "  <cell name=\"multi_dip1\" x1=\"0\" y1=\"8\" x2=\"4\" y2=\"12\"/>\n</imagemap>\n";
    writeImageMapsXml(xml);
    maps = ImageMaps::getInstance();
    // Stops here if the registry was not read; the helpers below follow their lookups without a
    // null check.
    ASSERT_NE(maps->getMipSet("further"), nullptr);
    maps->setAllNeeded(false);
  }
  void TearDown() override {
    EatenEntityDefs::deleteInstance();
    AtlasFixture::TearDown();
  }

  // The flag belongs to the whole map, so this speaks for one picture only while no other picture
  // shares its map. The name must be in the registry, as the cell is followed unchecked.
  bool needed(const char *picture) const { return maps->getNamedCell(picture)->map->isNeeded(); }
  MipSet *mip(const char *picture) const { return maps->getMipSet(picture); }

  // A skeleton of one bone whose cell shows the picture.
  static std::unique_ptr<Skeleton> skeletonShowing(MipSet *picture) {
    // Bone and cell are moved into the skeleton, which the caller then owns. The tests declare it
    // before the entities that get its bare pointer, so it is destroyed after them.
    std::unique_ptr<Skeleton> skeleton(new Skeleton());
    std::unique_ptr<Bone> bone(new Bone("body"));
    std::unique_ptr<BoneCell> cell(new BoneCell());
    cell->picture = picture;
    bone->addCell(std::move(cell));
    skeleton->getRoot()->addChild(std::move(bone));
    return skeleton;
  }

  ImageMaps *maps = nullptr;
};

// Draws nothing and only marks "rep", so that flag can be set only if the entity asked its visual
// rep.
class MarkingRep : public VisualRep {
public:
  VisualRep *clone() const override { return new MarkingRep(*this); }
  int getType() const override { return 0; }
  void update(ElementEntity &) override {}
  void markImagesUsed() override { ImageMaps::getInstance()->getMipSet("rep")->markNeeded(); }
};

class PictureController : public TestController {
public:
  void markImagesUsed() override { ImageMaps::getInstance()->getMipSet("controller")->markNeeded(); }
  // Adds one use of its picture to the mip set table and leaves the cell table alone. A first use
  // starts from 0, since the map creates the missing entry with that value.
  void collectImageUseCounts(std::map<NamedCell *, int> &, std::map<MipSet *, int> &mipSetUses) override {
    ++mipSetUses[ImageMaps::getInstance()->getMipSet("controller")];
  }
};

TEST_F(EntityImagesTest, EveryPictureTheEntityMayDrawIsMarkedNeeded) {
  std::unique_ptr<Skeleton> skeleton = skeletonShowing(mip("skeleton"));
  struct Row {
    const char *picture;
    std::function<void(ElementEntity &)> give;
  };
  // Each row hands a fresh entity one picture by a different route, so a route the marking forgets
  // fails under its own name.
  const Row rows[] = {
      {"picture", [](ElementEntity &e) { e.setPicture("picture"); }},
      {"blocka", [](ElementEntity &e) { e.setBlockImageA("blocka"); }},
      {"blockb", [](ElementEntity &e) { e.setBlockImageB("blockb"); }},
      {"blockc", [](ElementEntity &e) { e.setBlockImageC("blockc"); }},
      {"eye",
       [](ElementEntity &e) {
         EntityEyeball *eye = new EntityEyeball();
         eye->setPupilImage("eye");
         e.addEyeball(eye);
       }},
      {"tentacle",
       [](ElementEntity &e) { e.addTentacle("arm", "tentacle", 0, 4, 1, 430.0, 0.6, 1.0, 0.25, 1.0, false); }},
      {"wavy",
       [](ElementEntity &e) {
         WavyImage *wavy = new WavyImage();
         wavy->setImage("wavy");
         e.setWavyImage(std::unique_ptr<WavyImage>(wavy));
       }},
      {"skeleton", [&skeleton](ElementEntity &e) { e.setSkeleton(skeleton.get(), false); }},
      {"rep", [](ElementEntity &e) { e.addVisualRep(new MarkingRep()); }},
      {"controller", [](ElementEntity &e) { e.addController(boost::make_shared<PictureController>()); }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.picture);
    maps->setAllNeeded(false);
    ElementEntity entity;
    row.give(entity);
    // Giving the picture must not mark it already, or the check after the marking would prove
    // nothing.
    ASSERT_FALSE(needed(row.picture));
    entity.markPartImagesNeeded(false);
    EXPECT_TRUE(needed(row.picture));
    // No row uses "further", so this catches a marking that simply flags every map.
    EXPECT_FALSE(needed("further"));
  }
}

TEST_F(EntityImagesTest, AVariantAlsoMarksItsEatableKindButNoFurther) {
  // Two kinds; the first kind's entity names the second as its own kind, so
  // following kinds on from it would reach "further".
  boost::shared_ptr<ElementEntity> base = boost::make_shared<ElementEntity>();
  base->setBlockImageA("kind");
  boost::shared_ptr<ElementEntity> other = boost::make_shared<ElementEntity>();
  other->setBlockImageA("further");
  EatenEntityDefs *kinds = EatenEntityDefs::getInstance();
  kinds->addBase("base", base);
  kinds->addBase("other", other);
  kinds->build();
  // The indices used below, 0 for "base" and 1 for "other", need both kinds to be there.
  ASSERT_EQ(kinds->getCount(), 2);
  // Completes the chain: the variant points at kind 0, whose entity points at kind 1. Marking the
  // variant may take the first step but not the second.
  kinds->get(0)->getEntity()->setEatenKindIndex(1);

  ElementEntity variant;
  variant.setBlockImageA("variant");
  variant.setEatenKindIndex(0);

  struct Row {
    const char *name;
    std::function<void()> mark;
    bool kindMarked;
  };
  // The level's marking is expected to do the same as passing true, while false leaves the eatable
  // kind out.
  const Row rows[] = {{"with the kind", [&] { variant.markPartImagesNeeded(true); }, true},
                      {"the level's marking", [&] { variant.markImagesUsed(); }, true},
                      {"without the kind", [&] { variant.markPartImagesNeeded(false); }, false}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    maps->setAllNeeded(false);
    row.mark();
    EXPECT_TRUE(needed("variant"));
    EXPECT_EQ(needed("kind"), row.kindMarked);
    EXPECT_FALSE(needed("further"));
  }

  // A kind number no kind has marks the entity alone.
  maps->setAllNeeded(false);
  // Only 0 and 1 exist, so 7 must be passed over without a lookup that fails, and the entity's own
  // picture must still be marked.
  variant.setEatenKindIndex(7);
  variant.markPartImagesNeeded(true);
  EXPECT_TRUE(needed("variant"));
  EXPECT_FALSE(needed("kind"));
}

// An entity whose three detail levels a test can set.
class FramedEntity : public ElementEntity {
public:
  // Writes the protected size record directly, so the levels are known without drawing anything.
  void setLevels(int picture, int pose, int wavy) {
    m_size.pictureDetailLevel = picture;
    m_size.cellFrameIndex = pose;
    m_size.wavyDetailLevel = wavy;
  }
};

TEST_F(EntityImagesTest, TheImageFrameIsTheWavyImagesThenThePosesThenThePictures) {
  struct Row {
    bool wavy, pose, block;
    int frame;
  };
  // With levels 1, 2 and 3 set for picture, pose and wavy image, the expected number names the
  // part that won. Pose and block together give 2, because the pose goes before the picture; no
  // part at all gives -1.
  const Row rows[] = {{true, true, true, 3},   {true, false, false, 3}, {false, true, true, 2},
                      {false, true, false, 2}, {false, false, true, 1}, {false, false, false, -1}};
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << "wavy " << row.wavy << " pose " << row.pose << " block " << row.block);
    // Exactly one of the two holders below receives this pointer: the skeletal one when the row
    // wants a pose, the plain one otherwise.
    FramedEntity *framed = new FramedEntity();
    std::unique_ptr<facetest::SkeletalEntity> posed;
    std::unique_ptr<ElementEntity> plain;
    if (row.pose)
      posed.reset(new facetest::SkeletalEntity(framed));
    else
      plain.reset(framed);
    if (row.wavy) {
      std::unique_ptr<WavyImage> wavy(new WavyImage());
      wavy->setImage("wavy");
      framed->setWavyImage(std::move(wavy));
    }
    if (row.block)
      framed->setBlockImageA("blocka");
    // All three levels are set whatever parts the entity has, so the choice must come from the
    // parts present. In the last row every level is set and the frame is still -1.
    framed->setLevels(1, 2, 3);
    EXPECT_EQ(framed->getImageFrame(), row.frame);
    framed->resetFrameIndices();
    EXPECT_EQ(framed->getImageFrame(), -1);
    EXPECT_EQ(framed->getPictureDetailLevel(), -1);
    EXPECT_EQ(framed->getCellFrameIndex(), -1);
    EXPECT_EQ(framed->getWavyDetailLevel(), -1);
  }
}

TEST_F(EntityImagesTest, UsesAndSizesCountEveryPictureOnce) {
  std::unique_ptr<Skeleton> skeleton = skeletonShowing(mip("skeleton"));
  skeleton->deriveLevels();
  ElementEntity entity;
  entity.setSkeleton(skeleton.get(), false);
  entity.createSkeletonPose();
  entity.setBlockImageA("blocka");
  // A picture of two levels: it counts as one use, not one per level, and later gets no entry
  // among the sizes.
  entity.setBlockImageB("multi");
  entity.setShadowImage("shadow");
  entity.setPicture("picture");
  WavyImage *wavy = new WavyImage();
  wavy->setImage("wavy");
  entity.setWavyImage(std::unique_ptr<WavyImage>(wavy));
  entity.addController(boost::make_shared<PictureController>());
  // This width is the size expected for the single-level pictures below.
  entity.setWidth(80.0);

  std::map<NamedCell *, int> cellUses;
  std::map<MipSet *, int> mipSetUses;
  entity.collectImageUseCounts(cellUses, mipSetUses);
  // Skeleton, block images, wavy image and controller are counted by mip set, whereas the shadow
  // and the plain picture are counted by cell.
  const std::map<MipSet *, int> wantMips = {{mip("skeleton"), 1}, {mip("blocka"), 1}, {mip("multi"), 1},
                                            {mip("wavy"), 1},     {mip("controller"), 1}};
  EXPECT_EQ(mipSetUses, wantMips);
  const std::map<NamedCell *, int> wantCells = {{maps->getNamedCell("shadow"), 1},
                                                {maps->getNamedCell("picture"), 1}};
  EXPECT_EQ(cellUses, wantCells);

  // Single-level pictures are drawn at the entity's width at most; a larger
  // size recorded before stays.
  std::map<NamedCell *, double> cellSizes;
  // The 200 stands for an earlier, larger user of the same picture. The entity's 80 must not lower
  // it, while the wavy image and the skeleton, not yet recorded, get 80.
  std::map<MipSet *, double> mipSetSizes = {{mip("blocka"), 200.0}};
  entity.collectImageSizes(cellSizes, mipSetSizes);
  const std::map<MipSet *, double> wantSizes = {{mip("blocka"), 200.0}, {mip("wavy"), 80.0}, {mip("skeleton"), 80.0}};
  EXPECT_EQ(mipSetSizes, wantSizes);
  // Only the presence of the plain picture's size is checked, not its value. The total of 1 shows
  // that the shadow, though counted as a use, records no size.
  EXPECT_EQ(cellSizes.count(maps->getNamedCell("picture")), 1u);
  EXPECT_EQ(cellSizes.size(), 1u);
}

} // namespace
