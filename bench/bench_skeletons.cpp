// Posing skeletal entities, the work every frame of play does for each of
// them: 300 entities of a creature-sized skeleton (20 bones, 25 cells with
// colour tracks), half of them blending a second animation in, a third of
// the first players cross-fading. The aim is under 2 ms a frame on the
// software-rendering machine, with no allocation in the frame.
//
// Allocations are counted by replacing the global operator new; a frame that
// allocates is reported as an error, not as a figure.
//
// Also the generated tree's dragon, 1,000 of them walking as the creatures
// of play do, each at its own time and speed: the cost of posing one posed
// creature, its counter ns_per_creature.
//
// Also the skeleton's size measurement, which draws the pose at samples of
// every animation into one off-screen picture; it runs when an entity's
// size and coverage are recomputed, and the aim is under 4 ms.
#include <benchmark/benchmark.h>

#include <stb_image_write.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "AssetTreeWriter.h"
#include "BenchWindow.h"
#include "atlas/ImageMaps.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/AnimationNames.h"
#include "entity/looks/Bone.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/looks/SkeletonPose.h"

namespace {

// Counted only on the thread that poses, and only while it poses: SDL's and
// the library's own threads are not the frame's doing.
thread_local bool t_counting = false;
thread_local long t_allocations = 0;

void *allocate(std::size_t size) {
  if (t_counting)
    ++t_allocations;
  if (void *p = std::malloc(size ? size : 1))
    return p;
  throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t size) { return allocate(size); }
void *operator new[](std::size_t size) { return allocate(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace {

const int ENTITIES = 300;
const float STEP = 0.016f;
const int WALK = 1, SWIM = 3, ATTACK = 10;

// Five keys over the cycle, eased in and out by turns; the second half of
// the animations repeats twice a cycle.
void addTrack(Bone &bone, int animation, float swing) {
  AnimationTrack &track = bone.getTrack(animation);
  for (int k = 0; k <= 4; k++) {
    AnimationKey key;
    key.time = k / 4.0f;
    const float wave = std::sin(k * 1.5707964f + animation) * swing;
    key.angle = wave;
    key.x = wave * 0.1f;
    key.y = -wave * 0.05f;
    key.easeIn = k % 2 == 0;
    key.easeOut = k % 2 == 1;
    key.repeat = animation >= 6 ? 2 : 1;
    track.getKeys().push_back(key);
  }
  track.finishKeys();
}

// Set when the measurement's scene has its atlas: every cell shows it.
MipSet *g_cellPicture = nullptr;

// Three colour keys for the animations a creature spends its time in.
void addCell(Bone &bone, const std::string &picture, int drawOrder, int colourIndex) {
  std::unique_ptr<BoneCell> cell(new BoneCell());
  cell->pictureName = picture;
  cell->picture = g_cellPicture;
  cell->drawOrder = drawOrder;
  cell->colourIndex = colourIndex;
  cell->x = 2.0f * drawOrder;
  cell->angle = 5.0f * drawOrder;
  for (int animation : {0, WALK, SWIM, ATTACK}) {
    for (int k = 0; k < 3; k++) {
      CellColourKey key;
      key.time = k / 2.0f;
      key.keyColour = Colour(1.0f, 1.0f - 0.2f * k, 1.0f, 1.0f);
      for (Colour &corner : key.corners)
        corner = Colour(0.9f, 0.8f, 0.7f + 0.1f * k, 1.0f);
      key.scaleX = 1.0f + 0.05f * k;
      key.scaleY = 1.0f - 0.05f * k;
      key.interpolate = k != 1;
      cell->colourTracks[animation].getKeys().push_back(key);
    }
  }
  bone.addCell(std::move(cell));
}

Bone *addBone(Bone &parent, const std::string &name, float angle, float length, bool blends, int steps = 0) {
  std::unique_ptr<Bone> bone(new Bone(name));
  bone->angle = angle;
  bone->length = length;
  bone->blends = blends;
  bone->steps = steps;
  for (int animation = 0; animation < kAnimationCount; animation++)
    addTrack(*bone, animation, 10.0f + length * 0.2f);
  return parent.addChild(std::move(bone));
}

// An offset root with a body, a head with a jaw and two eyes, four
// two-part legs, a four-part tail and two fins: 20 bones, 25 cells.
std::unique_ptr<Skeleton> makeCreature() {
  std::unique_ptr<Bone> root(new Bone("root"));
  root->isOffsetBone = true;
  root->offsetX = 0.0f;
  for (int animation = 0; animation < kAnimationCount; animation++)
    addTrack(*root, animation, 3.0f);
  int order = 0;
  addCell(*root, "shadow", order++, -1);
  Bone *body = addBone(*root, "body", 0.0f, 40.0f, true);
  addCell(*body, "body", order++, 0);
  addCell(*body, "belly", order++, 1);
  addCell(*body, "spots", order++, 2);
  Bone *head = addBone(*body, "head", 10.0f, 30.0f, true);
  addCell(*head, "head", order++, 0);
  addCell(*head, "cheek", order++, 1);
  addCell(*head, "brow", order++, 2);
  Bone *jaw = addBone(*head, "jaw", -20.0f, 18.0f, false, 4);
  addCell(*jaw, "jaw", order++, 0);
  addCell(*jaw, "teeth", order++, -1);
  for (const char *eye : {"eye_left", "eye_right"}) {
    Bone *b = addBone(*head, eye, 30.0f, 12.0f, false);
    addCell(*b, eye, order++, 3);
  }
  for (int leg = 0; leg < 4; leg++) {
    const std::string name = "leg" + std::to_string(leg);
    Bone *upper = addBone(*body, name + "_upper", 200.0f + 40.0f * leg, 20.0f, true);
    addCell(*upper, name + "_upper", order++, 0);
    Bone *lower = addBone(*upper, name + "_lower", -30.0f, 16.0f, true);
    addCell(*lower, name + "_lower", order++, 0);
  }
  Bone *tail = body;
  for (int part = 0; part < 4; part++) {
    tail = addBone(*tail, "tail" + std::to_string(part), part ? 15.0f : 180.0f, 14.0f - part * 2.0f, part < 2);
    addCell(*tail, "tail" + std::to_string(part), order++, part < 2 ? 0 : 2);
  }
  for (const char *fin : {"fin_left", "fin_right"}) {
    Bone *b = addBone(*body, fin, fin[4] == 'l' ? 100.0f : 80.0f, 22.0f, true);
    addCell(*b, fin, order++, 1);
  }
  std::unique_ptr<Skeleton> skeleton(new Skeleton());
  skeleton->setName("bench_creature");
  skeleton->setRoot(std::move(root));
  skeleton->deriveLevels();
  return skeleton;
}

int countBones(const Bone &bone) {
  int n = 1;
  for (const std::unique_ptr<Bone> &child : bone.getChildren())
    n += countBones(*child);
  return n;
}

int countCells(const Bone &bone) {
  int n = static_cast<int>(bone.getCells().size());
  for (const std::unique_ptr<Bone> &child : bone.getChildren())
    n += countCells(*child);
  return n;
}

// One entity's looks as the entity holds them.
struct Posed {
  std::unique_ptr<SkeletonPose> pose;
  std::unique_ptr<AnimationBlendPlayer> player;
  IndexedCellColours colours;
};

void BM_PoseSkeletalEntities(benchmark::State &state) {
  std::unique_ptr<Skeleton> skeleton = makeCreature();
  std::vector<Posed> entities(ENTITIES);
  for (int i = 0; i < ENTITIES; i++) {
    Posed &e = entities[i];
    e.pose.reset(new SkeletonPose(skeleton.get()));
    e.player.reset(new AnimationBlendPlayer());
    e.player->attachSkeleton(e.pose.get());
    for (int c = 0; c < 4; c++)
      e.colours.setColour(c, Colour(0.2f * c, 0.5f, 1.0f - 0.2f * c, 1.0f));
    e.player->initTrack(i % 2 ? WALK : SWIM, 1.0f + (i % 5) * 0.1f, (i % 10) / 10.0f, true);
    e.player->applyToSkeleton(&e.colours, nullptr);
    if (i % 3 == 0) // a long cross-fade to another animation
      e.player->play(i % 2 ? SWIM : WALK, 1.0f, true, 1000.0f, e.pose.get());
    if (i % 2 == 0) {
      e.player->playBlend(ATTACK, 1.5f, true, 0.0f, e.pose.get());
      e.player->blendIn(1000.0);
    }
  }
  // Warm up: the first frames may size what they keep.
  for (int frame = 0; frame < 3; frame++)
    for (Posed &e : entities) {
      e.player->update(STEP);
      e.player->applyToSkeleton(&e.colours, nullptr);
    }

  long allocations = 0, frames = 0;
  for (auto _ : state) {
    t_allocations = 0;
    t_counting = true;
    for (Posed &e : entities) {
      e.player->update(STEP);
      e.player->applyToSkeleton(&e.colours, nullptr);
    }
    t_counting = false;
    allocations += t_allocations;
    frames++;
    benchmark::DoNotOptimize(entities.data());
    benchmark::ClobberMemory();
  }
  const double perFrame = frames ? static_cast<double>(allocations) / frames : 0.0;
  state.counters["allocs_per_frame"] = perFrame;
  state.counters["bones"] = countBones(*skeleton->getRoot());
  state.counters["cells"] = countCells(*skeleton->getRoot());
  state.counters["entities"] = ENTITIES;
  if (allocations > 0)
    state.SkipWithError(("the frame allocates: " + std::to_string(perFrame) + " allocations a frame").c_str());
}
BENCHMARK(BM_PoseSkeletalEntities)->Unit(benchmark::kMillisecond);

void BM_PoseTreeCreatures(benchmark::State &state) {
  BenchWindow window("bench_skeletons");
  // Folders found for another benchmark's scratch tree must not carry over.
  Paths::deleteInstance();
  DebugLog::deleteInstance();
  if (!window.ready() || !AssetTreeWriter(window.folder() + "/").writeSkeletons()) {
    state.SkipWithError("no tree");
    return;
  }
  SkeletonManager *manager = SkeletonManager::getInstance();
  Skeleton *skeleton = manager->loadFile(manager->getBinPath()) ? manager->getSkeleton("dragon") : nullptr;
  if (!skeleton) {
    state.SkipWithError("no dragon");
    return;
  }
  const int creatures = 1000;
  std::vector<Posed> entities(creatures);
  for (int i = 0; i < creatures; i++) {
    Posed &e = entities[i];
    e.pose.reset(new SkeletonPose(skeleton));
    e.player.reset(new AnimationBlendPlayer());
    e.player->attachSkeleton(e.pose.get());
    e.player->initTrack(WALK, 0.8f + (i % 7) * 0.1f, (i % 100) / 100.0f, true);
  }
  long frames = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (Posed &e : entities) {
      e.player->update(STEP);
      e.player->applyToSkeleton(&e.colours, nullptr);
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames++;
    benchmark::DoNotOptimize(entities.data());
    benchmark::ClobberMemory();
  }
  if (frames > 0)
    state.counters["ns_per_creature"] = seconds * 1e9 / (static_cast<double>(frames) * creatures);
  state.counters["bones"] = countBones(*skeleton->getRoot());
  state.counters["cells"] = countCells(*skeleton->getRoot());
  entities.clear();
  SkeletonManager::deleteInstance();
  ImageMaps::deleteInstance();
  DebugLog::deleteInstance();
}
BENCHMARK(BM_PoseTreeCreatures)->Unit(benchmark::kMillisecond);

// A window and an atlas of one soft-edged 64 x 64 blob that every cell shows.
struct MeasureScene {
  BenchWindow bench{"bench_skeletons"};
  bool ok = false;

  MeasureScene() {
    if (!bench.ready())
      return;
    const std::string graphics = bench.makeGraphicsFolder();
    if (graphics.empty() || !writeAtlas(graphics + "creature.png") || !writeXml(graphics + "imagemaps.xml") ||
        !bench.open(640, 480))
      return;
    g_cellPicture = ImageMaps::getInstance()->getMipSet("blob");
    ok = g_cellPicture != nullptr;
  }

  ~MeasureScene() {
    g_cellPicture = nullptr;
    ImageMaps::deleteInstance();
    DebugLog::deleteInstance();
  }

  static bool writeAtlas(const std::string &path) {
    std::vector<uint32_t> pixels(64 * 64, 0);
    for (int y = 0; y < 64; y++)
      for (int x = 0; x < 64; x++) {
        const double dx = (x - 32) / 28.0, dy = (y - 32) / 22.0, d = dx * dx + dy * dy;
        const uint32_t alpha = d < 1.0 ? static_cast<uint32_t>(255 * (1.0 - d * d)) : 0;
        pixels[y * 64 + x] = alpha << 24 | 0x80c0ffu;
      }
    return stbi_write_png(path.c_str(), 64, 64, 4, pixels.data(), 64 * 4) != 0;
  }

  static bool writeXml(const std::string &path) {
    FILE *f = fopen(path.c_str(), "w");
    if (!f)
      return false;
    fprintf(f, "<imagemaps><imagemap name=\"creature\" width=\"64\" height=\"64\" alwaysneeded=\"true\">\n"
               "<cell name=\"blob\" x1=\"0\" y1=\"0\" x2=\"64\" y2=\"64\"/>\n</imagemap></imagemaps>\n");
    return fclose(f) == 0;
  }
};

void BM_SkeletonMeasureExtent(benchmark::State &state) {
  static MeasureScene scene;
  if (!scene.ok) {
    state.SkipWithError("no window or picture");
    return;
  }
  std::unique_ptr<Skeleton> skeleton = makeCreature();
  SkeletonPose pose(skeleton.get());
  IndexedCellColours colours;
  int box[4] = {0, 0, 0, 0};
  for (auto _ : state) {
    int size = 32;
    box[0] = box[1] = 1000000;
    box[2] = box[3] = -1000000;
    skeleton->measureExtent(&colours, &pose, size, box[0], box[1], box[2], box[3]);
    benchmark::DoNotOptimize(box);
    state.PauseTiming();
    scene.bench.endFrame();
    state.ResumeTiming();
  }
  if (box[2] < box[0])
    state.SkipWithError("the measurement covered nothing");
  state.counters["width"] = box[2] - box[0] + 1;
  state.counters["height"] = box[3] - box[1] + 1;
}
BENCHMARK(BM_SkeletonMeasureExtent)->Unit(benchmark::kMillisecond);

} // namespace
