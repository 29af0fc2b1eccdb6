// The paperclip ball's frame on SDL's software renderer: a ball 300 units
// wide with its 22 fixed paperclips, 30 settled extra ones and two eyes,
// updated and drawn, beside the same 52 paperclips' shadows and sprites
// drawn with ImageMap::drawWithMatrix alone (the target: the whole ball
// costs at most 1.25 times that). Both pay one flip per frame.
#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>
#include <memory>
#include <string>
#include <vector>

#include "AssetTreeWriter.h"
#include "BenchWindow.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/looks/PaperclipColours.h"
#include "entity/looks/SinglePaperclipBase.h"
#include "entity/looks/SinglePaperclipDynamic.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "graphics/ViewTransform.h"
#include "maths/Matrix.h"
#include "shell/Timer.h"

namespace {

const int WIDTH = 1280;
const int HEIGHT = 720;

// The ball and clip pointers are borrowed: nothing here deletes them, and they are used only while
// owner and the image maps exist.
struct Scene {
  BenchWindow bench{"bench_paperclip_ball"};
  boost::shared_ptr<ElementEntity> owner;
  VisualRepPaperclipBall *ball = nullptr;
  MipSet *clip = nullptr;
  ViewTransform view;
  bool ok = false;

  Scene() {
    if (!bench.open(WIDTH, HEIGHT))
      return;
    g_stepTime = 1.0 / 60.0;
    // Dropped before the new tree is written, so that folders found earlier for another scratch
    // tree do not carry over.
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    AssetTreeWriter tree(bench.folder() + "/");
    if (!tree.writeAtlas())
      return;
    ImageMaps *maps = ImageMaps::getInstance();
    clip = maps->getMipSet("paperclip");
    if (!clip)
      return;
    // A fixed seed keeps the extra paperclips' layout the same from run to run of one build.
    seedRandomNumbers(7);
    owner = boost::make_shared<ElementEntity>();
    owner->setMoveModePaperclipBall();
    ball = new VisualRepPaperclipBall();
    owner->addVisualRep(ball);
    owner->setNatWidth(100);
    owner->setWidth(300);
    owner->recalcSize();
    // Matches the widths above, 300 / 100. drawClipsAlone repeats this 3.0 as a literal, so a
    // change here has to be made there too.
    ball->setScale(3.0);
    for (int i = 0; i < 30; ++i)
      ball->addDynamicPaperclip(randomRange(-30.0, 30.0), randomRange(-30.0, 30.0),
                                randomRange(0.0, 360.0), randomRange(60.0, 120.0));
    // The marking has to come before the load, which fetches the maps that are needed; ok then
    // checks that the paperclip has one.
    ball->markImagesUsed();
    maps->loadNeededMaps(false);
    // Centres the origin at one unit per pixel: -640 to 640 across and -360 to 360 down fill the
    // 1280 x 720 window.
    view.set(-WIDTH / 2.0, -HEIGHT / 2.0, WIDTH / 2.0, HEIGHT / 2.0, 0, 0, WIDTH, HEIGHT);
    // A missing or unsettled extra paperclip would change the work being compared, so the scene
    // counts as usable only with all 30 at rest.
    ok = ball->getDynamicCount() == 30 && ball->countSettled() == 30 && clip->currentMap;
  }

  ~Scene() {
    // The entity goes before the image maps, whose pictures its looks draw with.
    owner.reset();
    ImageMaps::deleteInstance();
    DebugLog::deleteInstance();
  }

  // What the ball's paperclips cost on their own: a shadow and a sprite
  // each, at the levels and places the ball would use.
  void drawClipsAlone() {
    const Matrix v = view.getMatrix();
    Matrix fixed = v;
    // Fixed clips keep positions and draw scales in the ball's own units, so the whole matrix is
    // enlarged. Their shadow offset of 1.0 therefore comes out as 3 units in the view.
    fixed.scale(3.0);
    const double width = paperclip::smallestLevelWidth(clip);
    for (int i = 0; i < ball->getBaseCount(); ++i) {
      const SinglePaperclipBase &p = ball->getBase(i);
      drawPair(fixed, p.getPosition(), p.getAngle(), p.getDrawScale(), 1.0,
               p.getLevel() < 0 ? clip->minLevel : p.getLevel());
    }
    for (int i = 0; i < ball->getDynamicCount(); ++i) {
      const SinglePaperclipDynamic &p = ball->getDynamic(i);
      // Turns the clip's size into a drawing factor: a current scale of 90 over a smallest level
      // 60 wide would give 1.5.
      const double s = p.getCurrentScale() / width;
      // Only the position is multiplied by 3, so (10, -20) becomes (30, -60). The size already
      // holds in view units, and the plain matrix keeps it and the shadow offset of 2.0 from being
      // enlarged.
      drawPair(v, Point2D(p.getPosition().x * 3.0, p.getPosition().y * 3.0), p.getAngle(), s, 2.0,
               clip->levelForScale(static_cast<float>(s)));
    }
  }

  void drawPair(const Matrix &m, const Point2D &at, double angle, double scale, double shadowOffset,
                int level) {
    // Selecting the level comes first, because the map and cell read next belong to the selected
    // level.
    clip->selectLevel(level);
    ImageMap *map = clip->currentMap;
    map->setCell(clip->currentCell);
    Matrix shadow = m;
    // The offset is applied before the rotation, so the shadow falls to the same side whatever the
    // clip's angle. It is drawn first to lie under the sprite.
    shadow.translate(at.x + shadowOffset, at.y + shadowOffset);
    shadow.rotate(angle);
    shadow.scale(scale);
    map->setColour(0, 0, 0, 0.15f);
    map->drawWithMatrix(shadow);
    Matrix sprite = m;
    sprite.translate(at.x, at.y);
    sprite.rotate(angle);
    sprite.scale(scale);
    map->setColour(0.9f, 0.5f, 0.3f, 1.0f);
    map->drawWithMatrix(sprite);
  }
};

Scene &scene() {
  static Scene s;
  return s;
}

// Fetches the scene before the loop, so its building is not timed; update, draw and the frame's
// end are.
void BM_BallUpdateAndDraw(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no scene");
    return;
  }
  for (auto _ : state) {
    s.ball->update(*s.owner);
    s.ball->draw(*s.owner, s.view);
    s.bench.endFrame();
  }
}
BENCHMARK(BM_BallUpdateAndDraw)->Unit(benchmark::kMicrosecond);

void BM_ClipShadowsAndSpritesAlone(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no scene");
    return;
  }
  for (auto _ : state) {
    s.drawClipsAlone();
    s.bench.endFrame();
  }
}
BENCHMARK(BM_ClipShadowsAndSpritesAlone)->Unit(benchmark::kMicrosecond);

} // namespace
