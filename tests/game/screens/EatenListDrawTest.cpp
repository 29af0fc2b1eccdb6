// What the eaten lists of the level-end screens and the HUD put on the
// screen: catalogue kinds fitted into their box, and the bursts of the
// victory count, read back from the software renderer.

#include "game/screens/MenuScreensSupport.h"

#include <algorithm>

#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/EntityAICategories.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "play/EatenCounts.h"
#include "core/EatenEntry.h"

using namespace menutest;

namespace {

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < left; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

class EatenListDrawTest : public MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (HasFatalFailure())
      return;
    ASSERT_TRUE(menutest::writeCreatureLooks(dir + "/game/"));
    SDL_GetRendererOutputSize(window->getRenderer(), &width, &height);
  }
  void TearDown() override {
    counts.clear();
    kept.clear();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    MenuFixture::TearDown();
  }

  void clear() {
    SDL_SetRenderTarget(window->getRenderer(), nullptr);
    SDL_SetRenderDrawColor(window->getRenderer(), 0, 0, 0, 255);
    SDL_RenderClear(window->getRenderer());
  }

  // The box around every pixel that is not the black it was cleared to.
  Box drawnBox() {
    std::vector<unsigned char> pixels((size_t)width * height * 4);
    EXPECT_EQ(SDL_RenderReadPixels(window->getRenderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4),
              0);
    Box box;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const unsigned char *p = &pixels[((size_t)y * width + x) * 4];
        if (p[0] > 8 || p[1] > 8 || p[2] > 8) {
          box.left = std::min(box.left, x);
          box.right = std::max(box.right, x);
          box.top = std::min(box.top, y);
          box.bottom = std::max(box.bottom, y);
        }
      }
    return box;
  }

  // The list's copy of a placed catalogue kind, made as a meal adds it.
  ElementEntity *listed(const std::string &name) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(name);
    EXPECT_TRUE(prototype) << name;
    if (!prototype)
      return nullptr;
    boost::shared_ptr<ElementEntity> placed = prototype->cloneShared();
    placed->setArea(5000);
    counts.add(placed.get());
    EatenEntry *entry = counts.getEntry(counts.getCount() - 1);
    return entry ? entry->entity.get() : nullptr;
  }

  // The HUD's copy of the last meal, made as it makes it.
  ElementEntity *hudCopy(const std::string &name) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(name);
    if (!prototype)
      return nullptr;
    boost::shared_ptr<ElementEntity> copy = boost::dynamic_pointer_cast<ElementEntity>(prototype->clone());
    if (!copy)
      return nullptr;
    copy->refreshSkeletonPose();
    copy->chooseAnimations(false);
    kept.push_back(copy);
    return copy.get();
  }

  // The gallery's tile entity: the kind's own, posed as a tile poses it.
  ElementEntity *galleryEntity(const std::string &name) {
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(name);
    if (!prototype)
      return nullptr;
    boost::shared_ptr<EatenEntityDef> kind = EatenEntityDefs::getInstance()->get(prototype->getEatenKindIndex());
    boost::shared_ptr<ElementEntity> entity = kind ? kind->getEntity() : boost::shared_ptr<ElementEntity>();
    if (!entity)
      return nullptr;
    entity->createSkeletonPose();
    kept.push_back(entity);
    return entity.get();
  }

  int width = 0, height = 0;
  EatenCounts counts;
  std::vector<boost::shared_ptr<ElementEntity>> kept;
};

// Each kind lands inside its square, filling most of its larger side, as
// the victory grid, the gallery and the HUD draw it.
TEST_F(EatenListDrawTest, CatalogueKindsFillTheirBox) {
  // A picture kind, a skeleton kind and an animal on its skeleton, and a
  // plain picture.
  const char *const kinds[] = {"paperclip_base", "office_worker_base", "hamster_base", "calculator_base"};
  static const char *const places[] = {" in a list", " on the HUD", " in the gallery"};
  const int side = 120, cx = 300, cy = 240;
  for (const char *name : kinds)
    for (int where = 0; where < 3; ++where) {
      SCOPED_TRACE(std::string(name) + places[where]);
      ElementEntity *entity = where == 0 ? listed(name) : where == 1 ? hudCopy(name) : galleryEntity(name);
      ASSERT_NE(entity, nullptr);
      // Animated as the victory window and the gallery animate their lists.
      for (int i = 0; i < 3; ++i) {
        entity->chooseAnimations(false);
        entity->updateAnimation(true);
      }
      for (int pass = 0; pass < 2; ++pass) {
        // A second draw of the same copy fits the same way.
        clear();
        entity->resetFrameIndices();
        entity->drawEatenList(Point2D(cx, cy), 0.0, side, 1.0, false);
        const Box box = drawnBox();
        ASSERT_FALSE(box.empty()) << "nothing drawn";
        EXPECT_GE(box.left, cx - side / 2 - 2);
        EXPECT_LE(box.right, cx + side / 2 + 2);
        EXPECT_GE(box.top, cy - side / 2 - 2);
        EXPECT_LE(box.bottom, cy + side / 2 + 2);
        EXPECT_GE(std::max(box.width(), box.height()), side / 2) << box.width() << " x " << box.height();
      }
    }
}

// A faded list draws fainter and a fully faded one not at all.
TEST_F(EatenListDrawTest, ListAlphaFadesTheKind) {
  ElementEntity *entity = listed("paperclip_base");
  ASSERT_NE(entity, nullptr);
  auto brightness = [&](float alpha) {
    clear();
    entity->resetFrameIndices();
    entity->drawEatenList(Point2D(300, 240), 0.0, 120, 1.0, false, alpha);
    std::vector<unsigned char> pixels((size_t)width * height * 4);
    SDL_RenderReadPixels(window->getRenderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4);
    long long sum = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
      sum += pixels[i] + pixels[i + 1] + pixels[i + 2];
    return sum;
  };
  const long long full = brightness(1.0f), half = brightness(0.5f);
  EXPECT_GT(half, 0);
  EXPECT_LT(half, full * 3 / 4);
  EXPECT_EQ(brightness(0.0f), 0);
}

// The bursts of the victory count take sets 13 and 15 of the manager's
// engine: both draw.
TEST_F(EatenListDrawTest, BurstSetsDraw) {
  ParticleEngine *engine = manager->getParticleEngine();
  ASSERT_NE(engine, nullptr);
  for (int set : {13, 15}) {
    SCOPED_TRACE(set);
    ASSERT_NE(engine->getImageSet(set), nullptr);
    EXPECT_GT(engine->getImageSet(set)->getCount(), 0);
    engine->releaseAll();
    Particle *particle = engine->takeParticle();
    ASSERT_NE(particle, nullptr);
    particle->setImageSet(set);
    particle->position = Point2D(200, 200);
    particle->scale = 30.0f;
    particle->lifetime = 0.3f;
    engine->addParticle(particle);
    clear();
    engine->draw(nullptr);
    const Box box = drawnBox();
    ASSERT_FALSE(box.empty());
    EXPECT_LE(std::abs((box.left + box.right) / 2 - 200), 3);
    EXPECT_LE(std::max(box.width(), box.height()), 40);
  }
  engine->releaseAll();
}

} // namespace
