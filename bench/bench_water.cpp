// One water area 20,000 units wide with every look switched on, the camera
// at its surface, about 1,000 foam particles, 500 bubbles and 200 splash
// particles alive: its frame step against a bare b2World::Step of 1,000
// bodies, both timed in every frame (the counters give the median and
// spread of the ratios frame by frame, bench/FrameRatios.h), and its step plus all its draw passes at 1920 x 1080 on SDL's
// software renderer against one full-screen alpha-blended picture copy.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include "BenchSettings.h"
#include "BenchWindow.h"
#include "FrameRatios.h"
#include "Canvas.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KImage.h"
#include "KImageHandlerPng.h"
#include "WaterArt.h"
#include "atlas/ImageMaps.h"
#include "data/RandomNumbers.h"
#include "entity/water/AirBubbleParticles.h"
#include "entity/water/FoamParticles.h"
#include "entity/water/SplashParticles.h"
#include "entity/water/WaterArea.h"
#include "entity/water/WaterAreaList.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/ViewTransform.h"
#include "world/ViewParams.h"
#include "world/ElementWater.h"

namespace {

// Times a densely populated water area: its update beside a Box2D step of 1,000 bodies, then
// update and drawing together, each draw pass alone, and a full-screen copy for scale. A single
// Scene writes its own atlas and pictures to disk, loads them, starts one area and fills it with
// particles. After each update topUp refills the particle counts, so the load stays near its marks
// from frame to frame. The benchmarks share the scene and its particles, so each one starts from
// the state the one before it left.
const int kWidth = 1920, kHeight = 1080;
const double kCameraX = 10000.0, kCameraY = 0.0;
const int kFoam = 1000, kBubbles = 500, kSplash = 200;

bool writePng(const std::string &path, const Canvas &canvas) {
  std::vector<uint32_t> pixels = canvas.toPixels();
  // The pixels are copied into a buffer from KImage's own allocator because the image is handed
  // that buffer, and nothing here frees it afterwards.
  uint32_t *owned = KImage::allocatePixels(canvas.width(), canvas.height());
  if (!owned)
    return false;
  std::copy(pixels.begin(), pixels.end(), owned);
  KImage image;
  image.setPixels(canvas.width(), canvas.height(), true, owned);
  unsigned char *png = nullptr;
  size_t size = 0;
  KImageHandlerPng encoder;
  if (!encoder.encode(&png, &size, &image, 0))
    return false;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(png), (std::streamsize)size);
  // The encoder hands back an array that the caller must release with delete[].
  delete[] png;
  // The stream's state turns false when the file could not be opened, so that failure reaches the
  // caller too.
  return (bool)out;
}

// An atlas of every cell the water's engines, rays and motes look up: soft
// white discs, a long soft shaft and the far strips.
bool writeAtlas(const std::string &graphics) {
  std::vector<std::string> discs = {"particle1", "particleairbubbleburst1", "particleairbubbleburst2",
                                    "small_particle6_07a"};
  for (int i = 1; i <= 15; ++i)
    discs.push_back("donut_particle_" + std::to_string(i));
  for (int i = 1; i <= 16; ++i)
    discs.push_back("clay_bumpy_particle_" + std::to_string(i));
  for (int i = 1; i <= 14; ++i)
    discs.push_back("clay_smooth_particle_" + std::to_string(i));
  for (int i = 1; i <= 8; ++i)
    discs.push_back("cellfoam" + std::to_string(i));
  for (int i = 1; i <= 8; ++i)
    discs.push_back("small_particle6_0" + std::to_string(i));
  const int cell = 32, perRow = 16;
  // Rounds up to whole rows. The lists hold 4 + 15 + 16 + 14 + 8 + 8 = 65 names, so (65 + 15) / 16
  // gives 5 rows and the ray starts at y = 160. Its 512 pixels end at 672, inside the 1,024 of the
  // atlas.
  const int rows = ((int)discs.size() + perRow - 1) / perRow;
  Canvas atlas(1024, 1024);
  std::string xml = "<imagemaps>\n<imagemap name=\"benchwater\" alwaysneeded=\"true\" width=\"1024\" "
                    "height=\"1024\" usemipmaps=\"false\">\n";
  // Each cell's rectangle must match the place where its picture is painted, so the painting code
  // below calls this with the same coordinates.
  auto addCell = [&](const std::string &name, int x1, int y1, int x2, int y2) {
    xml += "<cell name=\"" + name + "\" x1=\"" + std::to_string(x1) + "\" y1=\"" + std::to_string(y1) +
           "\" x2=\"" + std::to_string(x2) + "\" y2=\"" + std::to_string(y2) + "\"/>\n";
  };
  for (size_t i = 0; i < discs.size(); ++i) {
    // Cells fill row by row: index 17 goes to column 1, row 1, so x = 32 and y = 32.
    const int x = (int)(i % perRow) * cell, y = (int)(i / perRow) * cell;
    // The shape function is negative inside a circle of radius 14 about the cell's centre, which
    // leaves 2 pixels between the circle and the cell's border.
    atlas.fill([=](float px, float py) { return std::hypot(px - x - 16, py - y - 16) - 14.0f; },
               Rgba(1, 1, 1, 0.8f), 6.0f);
    addCell(discs[i], x, y, x + cell, y + cell);
  }
  const int rayTop = rows * cell;
  // The shape is a plain test for the 64 by 512 rectangle; the softness comes from the colour's
  // alpha. That is 1 on the centre line at the top and falls to 0 at both sides and at the bottom:
  // at px = 16, halfway down, it is 0.5 * 0.5 = 0.25.
  atlas.fill([=](float px, float py) { return px < 64 && py >= rayTop && py < rayTop + 512 ? -1.0f : 1.0f; },
             [=](float px, float py) {
               const float across = 1.0f - std::fabs((px - 32) / 32);
               return Rgba(1, 1, 1, across * (1.0f - (py - rayTop) / 512));
             });
  addCell("lightray2", 0, rayTop, 64, rayTop + 512);
  // Starts 16 pixels to the right of the ray, and each strip is followed by a gap of 4, so that
  // filtering at a cell's edge does not pick up its neighbour.
  int x = 80;
  for (const ArtCell &strip : waterart::drawWaterStripArt()) {
    atlas.place(strip.canvas, x, rayTop);
    addCell(strip.name, x, rayTop, x + strip.canvas.width(), rayTop + strip.canvas.height());
    x += strip.canvas.width() + 4;
  }
  xml += "</imagemap>\n</imagemaps>\n";
  std::ofstream out(graphics + "imagemaps.xml");
  out << xml;
  return writePng(graphics + "benchwater.png", atlas) && (bool)out;
}

ViewTransform cameraView() {
  ViewTransform view;
  // One world unit per pixel: x from 9,040 to 10,960 and y from -540 to 540 map onto the whole
  // window. The water's top edge at y = 0 therefore crosses the middle of the screen.
  view.set(kCameraX - kWidth / 2.0, kCameraY - kHeight / 2.0, kCameraX + kWidth / 2.0,
           kCameraY + kHeight / 2.0, 0, 0, kWidth, kHeight);
  return view;
}

struct Scene {
  BenchWindow bench{"bench_water"};
  WaterAreaList list;
  WaterArea *area = nullptr;
  KGraphicSDL *screenPicture = nullptr;
  std::vector<uint32_t> pixels;
  bool ok = false;

  Scene() {
    if (!bench.open(kWidth, kHeight))
      return;
    useBenchSettings("benchwater");
    // A fixed seed gives the same particle positions and sizes from run to run.
    seedRandomNumbers(11);
    const std::string graphics = bench.makeGraphicsFolder();
    std::vector<std::string> errors;
    // The atlas and pictures have to be on disk before ImageMaps is first asked for, just below.
    if (graphics.empty() || !writeAtlas(graphics) ||
        !waterart::writeWaterPictures(bench.folder(), errors))
      return;
    ImageMaps::getInstance();
    boost::shared_ptr<ElementWater> water = boost::make_shared<ElementWater>();
    // The position is the midpoint of the two corners set next, (0, 0) and (20000, 3000).
    water->setPosition(Point2D(10000, 1500));
    water->setCorner1At(Point2D(0, 0));
    water->setCorner2At(Point2D(20000, 3000));
    water->setSkyGradient(true);
    water->setDepthGradient(true);
    water->setSurface(true);
    water->setPerspectiveSurface(true);
    water->setSoftEdges(true);
    list.addArea(water, nullptr);
    // Borrowed from the list; the destructor deletes the picture but not the area.
    area = list.getArea(0);
    list.startAreas();
    const Matrix m = cameraView().getMatrix();
    list.prepare(m);
    for (int i = 0; i < 20; ++i)
      list.update(m, Point2D(kCameraX, kCameraY));
    topUp();

    pixels.assign((size_t)kWidth * kHeight, 0x80ffffffu);
    screenPicture = static_cast<KGraphicSDL *>(createKGraphic());
    // The foam engine is part of the test because BM_WaterUpdate reads its count without checking
    // the pointer.
    ok = area->getFoamEngine() && screenPicture &&
         screenPicture->makePictureFromArray(pixels.data(), kWidth, kHeight, false, false);
  }
  ~Scene() {
    delete screenPicture;
    WaterTileImages::deleteInstance();
  }

  // Keeps the particle counts at their marks, spread over the view.
  void topUp() {
    const double left = kCameraX - kWidth / 2.0;
    FoamParticles *foam = area->getFoamEngine();
    // Leaves the loop when the engine has no particle to give; otherwise the count would stay
    // below its mark and the loop would not end.
    while (foam && foam->getActiveCount() < kFoam) {
      FoamParticle *p = foam->takeParticle();
      if (!p)
        break;
      p->setImageSet(FoamParticles::KIND_CELL_FOAM);
      p->floating = true;
      p->fadeIn = false;
      // Foam lies on the surface at y = 0, while the bubbles and splashes below get a positive y,
      // which is under it. All three are spread over the 1,920 units in view.
      p->position = Point2D(left + randomRange(0, kWidth), 0);
      p->velocity = Point2D(randomRange(-50, 50), 0);
      p->size = (float)randomRange(20, 40);
      p->alpha = 0.7f;
      // A life this long keeps particles from ageing out during the run, so topUp has few to
      // replace and its share of the timed step stays small.
      p->life = 1e6f;
      foam->addParticle(p);
    }
    AirBubbleParticles *bubbles = area->getBubbleEngine();
    while (bubbles && bubbles->getActiveCount() < kBubbles) {
      AirBubbleParticle *p = bubbles->takeParticle();
      if (!p)
        break;
      p->setImageSet(AirBubbleParticles::IMAGES_DONUT);
      p->position = Point2D(left + randomRange(0, kWidth), randomRange(50, kHeight / 2.0));
      p->size = (float)randomRange(8, 20);
      p->lifetime = 1e6f;
      bubbles->addParticle(p);
    }
    SplashParticles *splash = area->getSplashEngine();
    while (splash && splash->getActiveCount() < kSplash) {
      SplashParticle *p = splash->takeParticle();
      if (!p)
        break;
      p->setImageSet(SplashParticles::IMAGES_GLOW);
      p->position = Point2D(left + randomRange(0, kWidth), randomRange(20, 300));
      p->size = (float)randomRange(10, 20);
      p->life = 1e6f;
      splash->addParticle(p);
    }
  }

  // All passes in the element engine's order, or only the one of that
  // number (0 sky, 1 back, 2 front fade, 3 front, 4 particles, 5 effects
  // front). The front pass, the depth gradient, comes before the back one.
  void draw(int only = -1) {
    // The tests stand in drawing order and not in the order of the numbers: a full draw runs
    // passes 0, 3, 1, 2, 4, 5.
    const ViewTransform view = cameraView();
    const ViewParams params;
    const float c = view.getVisibility();
    if (only < 0 || only == 0)
      list.drawSkyPass(view, c, params);
    if (only < 0 || only == 3)
      list.drawFrontPass(view, c, params);
    if (only < 0 || only == 1)
      list.drawBackPass(view, c, params);
    if (only < 0 || only == 2)
      list.drawFrontFadePass(view, c, params);
    if (only < 0 || only == 4)
      list.drawEffectsParticles(view, c);
    if (only < 0 || only == 5)
      list.drawEffectsFront(view, c, params);
  }
};

Scene &scene() {
  static Scene s;
  return s;
}

// The bare world: 1,000 circles bouncing inside four walls, never asleep.
void addBareBodies(b2World &world) {

  // 1,000 circles moving about a walled box without gravity, awake
  // throughout, so every step does the same work.
  world.SetAllowSleeping(false);
  // A b2BodyDef is static by default, so the walls do not move, and one body carries all four of
  // them.
  b2BodyDef ground;
  b2Body *walls = world.CreateBody(&ground);
  b2PolygonShape box;
  const float half = 60.0f;
  for (const b2Vec2 &c : {b2Vec2(0, -half), b2Vec2(0, half), b2Vec2(-half, 0), b2Vec2(half, 0)}) {
    // A wall centred at x = 0 is 60 half-wide and 1 half-high, one centred at y = 0 the reverse.
    // For (0, -60) that covers x from -60 to 60 and y from -61 to -59. CreateFixture copies the
    // shape, so the same box can be set again for the next wall.
    box.SetAsBox(c.x == 0 ? half : 1.0f, c.y == 0 ? half : 1.0f, c, 0.0f);
    walls->CreateFixture(&box, 0.0f);
  }
  b2CircleShape circle;
  circle.m_radius = 0.3f;
  // Reseeding gives the circles the same velocities whatever has drawn random numbers before.
  seedRandomNumbers(5);
  for (int i = 0; i < 1000; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // 40 columns by 25 rows: x runs from -55 to 54.2 and y from -55 to 50.6. That is inside the
    // walls, and the spacing of at least 2.8 keeps circles of radius 0.3 from touching at the
    // start.
    def.position.Set(-55.0f + (float)(i % 40) * 2.8f, -55.0f + (float)(i / 40) * 4.4f);
    def.linearVelocity.Set((float)randomRange(-6, 6), (float)randomRange(-6, 6));
    b2Body *body = world.CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0f;
    // Full restitution and no friction keep the bounces from draining the motion. Box2D takes the
    // larger restitution of a pair and the root of the product of the frictions, so this holds
    // against the walls as well.
    fixture.restitution = 1.0f;
    fixture.friction = 0.0f;
    body->CreateFixture(&fixture);
  }
  }

// CPU time of the calling thread, so time in which the thread is not running does not count
// towards either side of the ratio.
double threadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

void BM_WaterUpdate(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or water");
    return;
  }
  // The scene is built just once, perhaps by another benchmark, so the settings are put in place
  // again for this run.
  useBenchSettings("benchwater");
  b2World world(b2Vec2(0.0f, 0.0f));
  addBareBodies(world);
  const Matrix m = cameraView().getMatrix();
  FrameRatios ratios;
  double waterTotal = 0.0, stepTotal = 0.0;
  long frames = 0;
  for (auto _ : state) {
    // The two pieces of work run back to back and share t1, so each ratio compares times from the
    // same moment. The water's part includes topUp.
    const double t0 = threadSeconds();
    world.Step(0.016f, 8, 3);
    const double t1 = threadSeconds();
    s.list.update(m, Point2D(kCameraX, kCameraY));
    s.topUp();
    const double t2 = threadSeconds();
    ratios.add(t2 - t1, t1 - t0);
    waterTotal += t2 - t1;
    stepTotal += t1 - t0;
    ++frames;
    // Reports the water's part alone as the iteration's time. It takes effect through
    // UseManualTime on the registration; without that the world step would be counted too.
    state.SetIterationTime(t2 - t1);
  }
  ratios.report(state, "ratio", 0.0);
  // Guards the division for a run in which no frame was timed.
  if (frames > 0) {
    state.counters["water_us"] = waterTotal / frames * 1e6;
    state.counters["step_us"] = stepTotal / frames * 1e6;
  }
  state.counters["foam"] = s.area->getFoamEngine()->getActiveCount();
  state.counters["bubbles"] = s.area->getBubbleEngine()->getActiveCount();
  state.counters["splash"] = s.area->getSplashEngine()->getActiveCount();
}
BENCHMARK(BM_WaterUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);


void BM_WaterUpdateAndDraw(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or water");
    return;
  }
  const Matrix m = cameraView().getMatrix();
  for (auto _ : state) {
    s.list.update(m, Point2D(kCameraX, kCameraY));
    s.topUp();
    s.draw();
    s.bench.endFrame();
  }
}
BENCHMARK(BM_WaterUpdateAndDraw)->Unit(benchmark::kMillisecond);

// Where the drawing's time goes.
void BM_WaterDrawPass(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or water");
    return;
  }
  for (auto _ : state) {
    // Nothing is updated between iterations, so a pass draws the same water every time and the
    // figure holds no simulation.
    s.draw((int)state.range(0));
    s.bench.endFrame();
  }
}
// DenseRange includes both ends, which gives six runs, one for each pass number that draw knows.
BENCHMARK(BM_WaterDrawPass)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_FullScreenAlphaCopy(benchmark::State &state) {
  Scene &s = scene();
  if (!s.ok) {
    state.SkipWithError("no window or picture");
    return;
  }
  for (auto _ : state) {
    s.screenPicture->blitAlphaRectFxF(0, 0, kWidth, kHeight, 0, 0, 0.0f, 1.0f, 0.5f);
    s.bench.endFrame();
  }
}
BENCHMARK(BM_FullScreenAlphaCopy)->Unit(benchmark::kMillisecond);

} // namespace
