// Every skeleton of the generated tree, posed over many frames in every way
// a player poses (plays, cross-fades from a frozen copy, blends of two
// values-only poses, rests, copies), with jumps in time, animations that
// come and go, colour tables that change, and compared float for float,
// bit for bit, with the posing as first written (ReferencePose.h).
#include "game/entity/looks/SkeletonTestSupport.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "PoseSampleSupport.h"
#include "ReferencePose.h"
#include "entity/ElementEntity.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/CellPose.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"

using namespace skeltest;

namespace {

// The first difference between a pose and its reference, or "".
class Differ {
public:
  std::string first;

  void pose(const SkeletonPose &got, const refpose::Pose &want) {
    if (!got.getRoot() || want.nodes().empty()) {
      if (!got.getRoot() != want.nodes().empty())
        first = "one pose has no root";
      return;
    }
    node(*got.getRoot(), want, 0);
  }

private:
  // Bit for bit, so -0 is not 0; but a NaN's sign and payload are the
  // compiler's choice of operand order, so any NaN matches any NaN.
  static bool same(float got, float want) {
    return std::memcmp(&got, &want, sizeof got) == 0 || (std::isnan(got) && std::isnan(want));
  }

  // Names are put together only for the difference reported.
  void value(float got, float want, const std::string &name, const char *what) {
    if (first.empty() && !same(got, want)) {
      std::ostringstream out;
      out.precision(9);
      out << name << " " << what << ": " << got << " for " << want;
      first = out.str();
    }
  }

  void matrix(const FloatMatrix &got, const FloatMatrix &want, const std::string &name, const char *what) {
    const float g[6] = {got.a, got.b, got.tx, got.c, got.d, got.ty};
    const float w[6] = {want.a, want.b, want.tx, want.c, want.d, want.ty};
    const char *const parts[6] = {"a", "b", "tx", "c", "d", "ty"};
    for (int i = 0; i < 6; ++i)
      if (!same(g[i], w[i]))
        value(g[i], w[i], name, (std::string(what) + "." + parts[i]).c_str());
  }

  void colour(const Colour &got, const Colour &want, const std::string &name) {
    value(got.r, want.r, name, "corner r");
    value(got.g, want.g, name, "corner g");
    value(got.b, want.b, name, "corner b");
    value(got.a, want.a, name, "corner a");
  }

  void node(const BonePose &got, const refpose::Pose &ref, size_t i) {
    const refpose::Node &want = ref.nodes()[i];
    const std::string &name = got.getBone()->name;
    if (got.getBone() != want.bone || got.getChildren().size() != want.children.size() ||
        got.getCells().size() != want.cells.size()) {
      first = first.empty() ? name + ": another tree" : first;
      return;
    }
    matrix(got.getLocalMatrix(), want.local, name, "local");
    matrix(got.getTipMatrix(), want.tip, name, "tip");
    matrix(got.getBaseMatrix(), want.base, name, "base");
    value(got.getBaseX(), want.baseX, name, "base x");
    value(got.getBaseY(), want.baseY, name, "base y");
    value(got.getTipX(), want.tipX, name, "tip x");
    value(got.getTipY(), want.tipY, name, "tip y");
    for (size_t k = 0; k < want.cells.size(); ++k) {
      const CellPose &c = *got.getCells()[k];
      const refpose::Cell &w = want.cells[k];
      matrix(c.matrix, w.matrix, name, "cell matrix");
      for (int j = 0; j < 4; ++j)
        colour(c.cornerColours[j], w.corners[j], name);
      value(c.scaleFactorX, w.scaleX, name, "cell scale x");
      value(c.scaleFactorY, w.scaleY, name, "cell scale y");
    }
    for (size_t k = 0; k < want.children.size(); ++k)
      node(*got.getChildren()[k], ref, want.children[k]);
  }
};

// A pose of the game's and its reference, side by side.
struct Pair {
  explicit Pair(Skeleton *skeleton) : pose(new SkeletonPose(skeleton)), ref(new refpose::Pose(*skeleton)) {}
  Pair(const Pair &other) : pose(new SkeletonPose(*other.pose)), ref(new refpose::Pose(*other.ref)) {}
  std::unique_ptr<SkeletonPose> pose;
  std::unique_ptr<refpose::Pose> ref;

  void valuesOnly() {
    pose->setValuesOnly(true);
    ref->valuesOnly = true;
  }
  void animate(IndexedCellColours *colours, const FloatMatrix &frame, int index, float time, float previous,
               ElementEntity *entity) {
    pose->animate(colours, frame, index, time, previous, entity);
    ref->animate(colours, frame, index, time, entity != nullptr);
  }
  void crossFade(IndexedCellColours *colours, const FloatMatrix &frame, const Pair &snapshot, int index, float time,
                 float fraction) {
    pose->crossFade(colours, frame, *snapshot.pose->getRoot(), index, time, fraction);
    ref->crossFade(colours, frame, *snapshot.ref, index, time, fraction);
  }
  std::string difference() const {
    Differ d;
    d.pose(*pose, *ref);
    return d.first;
  }
};

// One animation's clock, as a player runs it, with jumps now and then.
struct Clock {
  int index = 0;
  float time = 0.0f, previous = 0.0f, speed = 1.0f;

  void step(std::mt19937 &random) {
    previous = time;
    time += 0.016f * speed;
    while (time >= 1.0f)
      time -= 1.0f;
    if (random() % 50 == 0) // a jump back or ahead: searches restart elsewhere
      time = static_cast<float>(random() % 1000) / 1000.0f;
  }
  void restart(std::mt19937 &random) {
    // -1 rests the cells; 12 is past the slots and reads as empty tracks.
    index = static_cast<int>(random() % (kAnimationCount + 2)) - 1;
    time = previous = random() % 4 == 0 ? 0.0f : static_cast<float>(random() % 1000) / 1000.0f;
    speed = 0.5f + static_cast<float>(random() % 100) / 50.0f;
  }
};

float fractionFrom(std::mt19937 &random) {
  const float exact[] = {0.0f, 0.5f, 1.0f};
  return random() % 5 == 0 ? exact[random() % 3] : static_cast<float>(random() % 1001) / 1000.0f;
}

// The scenario for one skeleton; the first difference, or "".
std::string poseThrough(Skeleton *skeleton, unsigned seed, int frames) {
  std::mt19937 random(seed);
  ElementEntity walker; // only present: with no play screen it leaves no prints
  IndexedCellColours colours;
  for (int c = 0; c < 4; ++c)
    colours.setColour(c, Colour(0.2f * c, 0.5f, 1.0f - 0.2f * c, 0.9f));
  Pair shown(skeleton), a(skeleton), b(skeleton);
  a.valuesOnly();
  b.valuesOnly();
  std::unique_ptr<Pair> frozen;
  Clock first, second;
  first.restart(random);
  second.restart(random);
  const FloatMatrix identity, tilted(0.8f, -0.6f, 5.0f, 0.6f, 0.8f, -3.0f);
  for (int f = 0; f < frames; ++f) {
    // Now and then a frame poses at the times of the one before: a pass
    // given what the last was given must still see what was written since.
    if (random() % 6 != 0) {
      first.step(random);
      second.step(random);
    }
    if (random() % 40 == 0)
      first.restart(random);
    if (random() % 40 == 0)
      second.restart(random);
    if (random() % 30 == 0)
      colours.setColour(static_cast<int>(random() % 5),
                        Colour(static_cast<float>(random() % 256) / 255.0f, 0.7f, 0.3f, 1.0f));
    const FloatMatrix &frame = random() % 10 == 0 ? tilted : identity;
    IndexedCellColours *table = random() % 8 == 0 ? nullptr : &colours;
    ElementEntity *entity = random() % 2 ? &walker : nullptr;
    const unsigned way = random() % 100;
    std::string what;
    if (way < 50) {
      what = "animate";
      shown.animate(table, frame, first.index, first.time, first.previous, entity);
    } else if (way < 65 && frozen) {
      what = "cross-fade";
      shown.crossFade(table, frame, *frozen, first.index, first.time, fractionFrom(random));
    } else if (way < 85) {
      what = "blend";
      if (frozen && random() % 4 == 0)
        a.crossFade(table, identity, *frozen, first.index, first.time, fractionFrom(random));
      else
        a.animate(table, identity, first.index, first.time, first.previous, entity);
      b.animate(table, identity, second.index, second.time, second.previous, entity);
      const float w = fractionFrom(random);
      shown.pose->blend(*a.pose, *b.pose, w);
      shown.ref->blend(*a.ref, *b.ref, w);
    } else if (way < 89) {
      what = "rest";
      shown.pose->setRestPose(table, frame);
      shown.ref->setRest(frame);
    } else if (way < 95) {
      what = "freeze";
      frozen.reset(new Pair(shown));
    } else {
      what = "copy values";
      shown.pose->copyValuesFrom(*a.pose);
      shown.ref->copyValuesFrom(*a.ref);
    }
    for (const Pair *p : {&shown, &a, &b}) {
      const std::string difference = p->difference();
      if (!difference.empty())
        return "frame " + std::to_string(f) + " after " + what + " (animations " + std::to_string(first.index) +
               ", " + std::to_string(second.index) + "): " + difference;
    }
  }
  return "";
}

class TreePosesTest : public SkeletonFolderTest {};

TEST_F(TreePosesTest, EveryTreeSkeletonPosesAsFirstWritten) {
  const std::vector<SkeletonSpec> specs = AssetTreeWriter::allSkeletons();
  ASSERT_TRUE(SkeletonFileWriter::writeFile(m_path, specs));
  SkeletonManager *manager = SkeletonManager::getInstance();
  ASSERT_TRUE(manager->loadFile(m_path));
  int posed = 0;
  for (size_t i = 0; i < specs.size(); ++i) {
    Skeleton *skeleton = manager->getSkeleton(specs[i].name);
    ASSERT_NE(skeleton, nullptr) << specs[i].name;
    EXPECT_EQ(poseThrough(skeleton, static_cast<unsigned>(i + 1), 600), "") << specs[i].name;
    ++posed;
  }
  std::printf("posed %d skeletons\n", posed);
  EXPECT_GE(posed, 20);
}

// Keys out of order, a key at no time at all, keys sharing a time, a
// repeat on the first key only, and colour tracks likewise: a remembered
// key is no place to search such a track from.
std::unique_ptr<Skeleton> oddSkeleton() {
  std::unique_ptr<Skeleton> skeleton = posesample::makeCreature();
  Bone *body = skeleton->getRoot()->getChildren()[0].get();
  const float nan = std::nanf("");
  const float times[][4] = {{0.6f, 0.2f, 0.9f, 0.4f}, {0.1f, nan, 0.5f, 0.8f}, {0.3f, 0.3f, 0.3f, 0.7f}};
  for (int t = 0; t < 3; ++t) {
    std::vector<AnimationKey> &keys = body->getTrack(t).getKeys();
    keys.clear();
    for (int k = 0; k < 4; ++k) {
      AnimationKey key;
      key.time = times[t][k];
      key.angle = k % 2 ? -0.0f : 40.0f * k;
      key.easeIn = k == 2;
      key.repeat = t == 2 && k == 0 ? 3 : 1;
      keys.push_back(key);
    }
    body->getTrack(t).finishKeys();
    BoneCell &cell = *body->getCells()[0];
    std::vector<CellColourKey> &colourKeys = cell.colourTracks[t].getKeys();
    colourKeys.clear();
    for (int k = 0; k < 4; ++k) {
      CellColourKey key;
      key.time = times[t][k];
      key.keyColour = Colour(1.0f - 0.2f * k, 1.0f, 0.5f, 1.0f);
      key.scaleX = 1.0f + 0.1f * k;
      key.repeat = t == 2 && k == 0 ? 2 : 1;
      colourKeys.push_back(key);
    }
  }
  skeleton->deriveLevels();
  return skeleton;
}

TEST_F(TreePosesTest, OddTracksPoseAsFirstWritten) {
  std::unique_ptr<Skeleton> skeletons[] = {posesample::makeCreature(), posesample::makeSteppingCreature(),
                                           oddSkeleton()};
  unsigned seed = 100;
  for (std::unique_ptr<Skeleton> &skeleton : skeletons)
    EXPECT_EQ(poseThrough(skeleton.get(), seed++, 1500), "") << skeleton->getName() << " " << seed;
}

// More bones than a pass keeps on its stack: a long tail, and a fan of
// bones along it.
TEST_F(TreePosesTest, ASkeletonOfManyBonesPosesAsFirstWritten) {
  std::unique_ptr<Skeleton> skeleton = posesample::makeCreature();
  Bone *tail = skeleton->getRoot()->getChildren()[0].get();
  for (int part = 0; part < 60; ++part) {
    tail = posesample::addBone(*tail, "long" + std::to_string(part), part % 2 ? 8.0f : -5.0f, 6.0f, part % 3 != 0,
                               part % 7 == 0 ? 2 : 0, part % 5 == 0);
    if (part % 4 == 0)
      posesample::addBone(*tail, "fan" + std::to_string(part), 90.0f, 3.0f, true);
  }
  skeleton->deriveLevels();
  std::function<size_t(const Bone &)> count = [&](const Bone &bone) {
    size_t n = 1;
    for (const std::unique_ptr<Bone> &child : bone.getChildren())
      n += count(*child);
    return n;
  };
  ASSERT_GT(count(*skeleton->getRoot()), 64u);
  EXPECT_EQ(poseThrough(skeleton.get(), 7, 400), "");
}

// Poses of one skeleton share what they read of it; a pose made after the
// skeleton changed reads the change.
TEST_F(TreePosesTest, APoseMadeAfterTheSkeletonChangedPosesTheChange) {
  std::unique_ptr<Skeleton> skeleton = posesample::makeCreature();
  SkeletonPose before(skeleton.get());
  Bone *body = skeleton->getRoot()->getChildren()[0].get();
  body->getTrack(1).getKeys()[0].angle += 25.0f;
  body->getCells()[0]->colour = Colour(0.25f, 0.5f, 0.75f, 1.0f);
  Pair after(skeleton.get());
  after.animate(nullptr, FloatMatrix(), 1, 0.0f, 0.0f, nullptr);
  EXPECT_EQ(after.difference(), "");
  before.animate(nullptr, FloatMatrix(), 1, 0.0f, 0.0f, nullptr);
  EXPECT_NE(before.findBone("body")->getLocalMatrix().a, after.pose->findBone("body")->getLocalMatrix().a);
}

// A pose passes over the cells its last pass worked out while their colour
// table stays as it was; a table changed in place or given another's
// colours wholesale is a table that changed.
TEST_F(TreePosesTest, CellsFollowTheirColourTableHoweverItChanges) {
  std::unique_ptr<Skeleton> skeleton = posesample::makeCreature();
  Pair pair(skeleton.get());
  IndexedCellColours table, other;
  for (int c = 0; c < 4; ++c) {
    table.setColour(c, Colour(0.9f, 0.8f, 0.7f, 1.0f));
    other.setColour(c, Colour(0.1f + 0.2f * c, 0.3f, 0.6f, 1.0f));
  }
  const int walk = 9; // one colour key: cells that never change with time
  const std::vector<std::function<void()>> changes = {
      [] {},
      [&] { table.setColour(1, Colour(0.2f, 0.4f, 0.6f, 1.0f)); },
      [&] { table = other; },
      [&] { table = IndexedCellColours(other); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    for (int frame = 0; frame < 2; ++frame)
      pair.animate(&table, FloatMatrix(), walk, 0.1f * frame, 0.0f, nullptr);
    EXPECT_EQ(pair.difference(), "") << "change " << i;
  }
}

} // namespace
