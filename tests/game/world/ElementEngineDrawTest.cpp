/*
 * Runs the fourteen draw passes of an element engine one at a time and checks, through a shared
 * log, what each one draws. The fixture builds a new engine with one recording element per layer,
 * and layersByPass turns the log of each pass into a list of layer numbers. The tests compare
 * those lists with the level's water settings and with the number of layers. The others look at
 * camera visibility, transition views, particle pools, the tutorial arrow and removed elements.
 */
#include <climits>
#include <map>
#include <set>

#include "entity/looks/ParticleEngine.h"
#include "play/GameWindow.h"
#include "play/TutorialArrow.h"
#include "world/ViewParams.h"
#include "world/Level.h"
#include "RecordingElement.h"
#include "WorldTestSupport.h"

namespace {

// Pass code to pass, in the order the play screen calls them.
void drawPass(ElementEngine &engine, int code, Camera *camera, const ViewParams &params) {
  // The codes run from back to front. The test that joins the layers of all passes relies on this
  // order, and a code outside 0 to 13 draws nothing.
  switch (code) {
  case 0: return engine.drawBackdrop(camera, 0, 0, 800, 600, params);
  case 1: return engine.drawFarBackLayer0(camera, 0, 0, 800, 600, params);
  case 2: return engine.drawFarBackLayer1(camera, 0, 0, 800, 600, params);
  case 3: return engine.drawFarBackLayer2(camera, 0, 0, 800, 600, params);
  case 4: return engine.drawFarBackLayersRest(camera, 0, 0, 800, 600, params);
  case 5: return engine.drawFarBackWaterPass(camera, 0, 0, 800, 600, params);
  case 6: return engine.drawLayersBeforeBackWater(camera, 0, 0, 800, 600, params);
  case 7: return engine.drawBackWater(camera, 0, 0, 800, 600, params);
  case 8: return engine.drawLayerAfterBackWater1(camera, 0, 0, 800, 600, params);
  case 9: return engine.drawLayerAfterBackWater2(camera, 0, 0, 800, 600, params);
  case 10: return engine.drawLayersBeforeFrontWaterFade(camera, 0, 0, 800, 600, params);
  case 11: return engine.drawLayersBeforeFrontWater(camera, 0, 0, 800, 600, params);
  case 12: return engine.drawFrontWaterPass(camera, 0, 0, 800, 600, params);
  case 13: return engine.drawLayersAfterFrontWater(camera, 0, 0, 800, 600, params);
  }
}

// A play screen that notes when a pass asks for its particle pools.
class WatchedScreen : public GameWindow {
public:
  explicit WatchedScreen(std::vector<std::string> *log) : m_log(log) {}
  ParticleEngine *getParticlePool() const override {
    // Logged before the call is handed on, so the log shows the order in which a pass asks for the
    // two pools.
    m_log->push_back("pool1");
    return GameWindow::getParticlePool();
  }
  ParticleEngine *getSecondParticlePool() const override {
    m_log->push_back("pool2");
    return GameWindow::getSecondParticlePool();
  }

private:
  std::vector<std::string> *m_log;
};

// Takes the place of a real arrow: notes that it was drawn and keeps the visibility of the view it
// was given.
class RecordingArrow : public TutorialArrow {
public:
  explicit RecordingArrow(std::vector<std::string> *log) : m_log(log) {}
  void draw(const ViewTransform &view) override {
    m_log->push_back("arrow");
    opacity = view.visibility;
  }
  // Starts at -1, which matches none of the visibilities tested, so an arrow that was not drawn
  // fails the comparison.
  double opacity = -1.0;

private:
  std::vector<std::string> *m_log;
};

// An engine whose layer i holds one element "Li" at the camera's centre.
class ElementEngineDrawTest : public EngineFixture {
protected:
  void makeLayers(int count) {
    // The old engine is freed before its pointer is replaced, so a test can call this once for
    // each case.
    delete engine;
    engine = new ElementEngine(nullptr);
    // Emptied so that the numbering starts again and elements[i] is the element on layer i.
    elements.clear();
    for (int i = 0; i < count; ++i) {
      engine->addLayer();
      elements.push_back(RecordingElement::make("L" + std::to_string(i), &log));
      add(elements.back(), i);
    }
  }
  // The layers each pass drew, by pass code.
  std::map<int, std::vector<int>> layersByPass() {
    const ViewParams params;
    std::map<int, std::vector<int>> drawn;
    for (int code = 0; code < 14; ++code) {
      // Without this, a pass would be credited with the layers of the passes before it.
      log.clear();
      drawPass(*engine, code, &camera, params);
      // The prefix is six characters long, so "body:L12" gives layer 12. A pass that draws no
      // layer gets no key at all, which is why the expected maps leave such passes out.
      for (const std::string &entry : log)
        if (entry.compare(0, 6, "body:L") == 0)
          drawn[code].push_back(std::stoi(entry.substr(6)));
    }
    return drawn;
  }

  Camera camera;
  std::vector<boost::shared_ptr<RecordingElement>> elements;
};

TEST_F(ElementEngineDrawTest, NineLayersAtTheDefaultSettingsGoToTheirPasses) {
  makeLayers(9);
  const std::map<int, std::vector<int>> expected = {
      {1, {0}}, {2, {1}}, {3, {2}}, {4, {3}}, {6, {4}},
      {8, {5}}, {9, {6}}, {11, {7}}, {13, {8}},
  };
  // With no level set, the engine has to fall back to the same placing that a plain Level gives.
  const std::map<int, std::vector<int>> withoutLevel = layersByPass();
  EXPECT_EQ(withoutLevel, expected);
  Level level;
  engine->setLevel(&level);
  const std::map<int, std::vector<int>> withLevel = layersByPass();
  EXPECT_EQ(withLevel, expected);
  // The level is a local variable and the engine outlives it, so the engine must let go of the
  // pointer first.
  engine->setLevel(nullptr);
}

// A level whose draw-after-layer settings the test sets.
class DrawSettingsLevel : public Level {
public:
  // Each value is the index of the last layer drawn before that water. With farBack 3 and back 4,
  // layers 0 to 3 go to passes 1 to 4 and layer 4 goes to pass 6.
  DrawSettingsLevel(int farBack, int back, int frontFade, int front) {
    m_drawFarBackWaterAfterLayer = farBack;
    m_drawBackWaterAfterLayer = back;
    m_drawFrontWaterFadeAfterLayer = frontFade;
    m_drawFrontWaterAfterLayer = front;
  }
};

TEST_F(ElementEngineDrawTest, TheLevelsSettingsPlaceTheLayersBetweenTheWaterPasses) {
  // In the third case the back water follows layer 1. Layers 2 and 3 then take the single-layer
  // passes 8 and 9, layers 4 to 6 go to pass 10, layer 7 to pass 11 and layer 8 to pass 13. In the
  // INT_MAX case, adding one to a setting would overflow.
  struct Case {
    int layers, farBack, back, frontFade, front;
    std::map<int, std::vector<int>> drawn;
  } cases[] = {
      {9, 3, 4, 6, 7, {{1, {0}}, {2, {1}}, {3, {2}}, {4, {3}}, {6, {4}}, {8, {5}}, {9, {6}},
                       {11, {7}}, {13, {8}}}},
      {5, -1, 0, 1, 2, {{6, {0}}, {8, {1}}, {11, {2}}, {13, {3, 4}}}},
      {9, 0, 1, 6, 7, {{1, {0}}, {6, {1}}, {8, {2}}, {9, {3}}, {10, {4, 5, 6}}, {11, {7}},
                       {13, {8}}}},
      // Settings at the ends of the int range name no layer twice.
      {4, INT_MAX, INT_MAX, INT_MAX, INT_MAX, {{1, {0}}, {2, {1}}, {3, {2}}, {4, {3}}}},
      {4, INT_MIN, INT_MIN, INT_MIN, INT_MIN, {{13, {0, 1, 2, 3}}}},
  };
  for (const Case &c : cases) {
    makeLayers(c.layers);
    DrawSettingsLevel level(c.farBack, c.back, c.frontFade, c.front);
    engine->setLevel(&level);
    const std::map<int, std::vector<int>> drawn = layersByPass();
    EXPECT_EQ(drawn, c.drawn) << c.farBack << " " << c.back << " " << c.frontFade << " "
                               << c.front;
    // The level ends with this turn of the loop, while the engine lives on until makeLayers
    // replaces it.
    engine->setLevel(nullptr);
  }
}

TEST_F(ElementEngineDrawTest, PassesDrawOnlyTheLayersThatExist) {
  for (int count : {0, 1, 2, 3, 4, 5, 7, 9, 12}) {
    makeLayers(count);
    std::vector<int> all;
    const std::map<int, std::vector<int>> drawn = layersByPass();
    for (const auto &pass : drawn)
      all.insert(all.end(), pass.second.begin(), pass.second.end());
    // The map is walked by rising pass code, so the joined list has to be 0 to count - 1: no layer
    // missed, none drawn twice, and back before front.
    std::vector<int> expected;
    for (int i = 0; i < count; ++i)
      expected.push_back(i);
    EXPECT_EQ(all, expected) << count << " layers";
  }
}

TEST_F(ElementEngineDrawTest, CameraVisibilityScalesEveryPassAndHidesItAtOneTenThousandth) {
  // The screen is not handed to the engine here; being constructed is enough for the passes to
  // reach it, so it has to stay alive while they run.
  WatchedScreen screen(&log);
  RecordingArrow *arrow = new RecordingArrow(&log);
  screen.getTutorialArrows()["way"] = arrow;
  makeLayers(9);
  // The values 0.00011 and 0.0001 lie on either side of the limit: a pass draws only when the
  // visibility is greater than 0.0001.
  struct Case {
    double visibility;
    bool drawn;
  } cases[] = {{1.0, true}, {0.5, true}, {0.00011, true}, {0.0001, false}, {0.00005, false},
               {0.0, false}};
  for (const Case &c : cases) {
    camera.setVisibility(c.visibility);
    for (int code = 0; code < 14; ++code) {
      log.clear();
      drawPass(*engine, code, &camera, ViewParams());
      if (!c.drawn) {
        EXPECT_TRUE(log.empty()) << "pass " << code << " at " << c.visibility;
      } else if (code == 11) {
        // The arrow comes after the elements of its pass, so it lies on top of layer 7.
        EXPECT_EQ(log.back(), "arrow");
      } else if (code == 12) {
        EXPECT_EQ(log, (std::vector<std::string>{"pool1", "pool2"}));
      }
    }
    // Nothing was drawn, so the elements and the arrow still hold the opacity of an earlier case.
    if (!c.drawn)
      continue;
    for (const boost::shared_ptr<RecordingElement> &element : elements)
      EXPECT_DOUBLE_EQ(element->getLastOpacity(), c.visibility) << element->getDebugName();
    EXPECT_DOUBLE_EQ(arrow->opacity, c.visibility);
  }
}

TEST_F(ElementEngineDrawTest, ParticlePoolsAreLeftOutOfATransitionViewThatIsNotTheReverseOne) {
  WatchedScreen screen(&log);
  // Only an active view that is not reversed leaves the pools out; the reverse flag without the
  // active one changes nothing.
  struct Case {
    bool active, reverse, pools;
  } cases[] = {{false, false, true}, {true, false, false}, {true, true, true},
               {false, true, true}};
  for (const Case &c : cases) {
    ViewParams params;
    params.active = c.active;
    params.reverse = c.reverse;
    log.clear();
    engine->drawFrontWaterPass(&camera, 0, 0, 800, 600, params);
    // This test adds no element, so an entry in the log can only come from a request for a pool.
    EXPECT_EQ(!log.empty(), c.pools) << c.active << c.reverse;
  }
}

TEST_F(ElementEngineDrawTest, LayerPassSkipsTheRemovedElementsOfASortedLayer) {
  makeLayers(9);
  // The mark alone does not take the element out of its layer, so the pass has to skip it while
  // drawing.
  elements[0]->setRemoved(true);
  boost::shared_ptr<RecordingElement> back = RecordingElement::make("back", &log, 0, 0, -5);
  add(back, 0);
  log.clear();
  engine->drawFarBackLayer0(&camera, 0, 0, 800, 600, ViewParams());
  EXPECT_EQ(log, (std::vector<std::string>{"shadow:back", "body:back"}));
}

} // namespace
