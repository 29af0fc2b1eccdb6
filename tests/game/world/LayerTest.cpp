/*
 * Checks how a layer reads its settings, files elements by priority and picks and orders what it
 * draws. Tests that draw build a layer from an XML attribute string, put recording elements in it
 * and draw it once through the shared camera. The elements write to one shared log, so the order
 * of its entries is the order of drawing that the tests compare. Elements go in before the draw,
 * and a test that moves or fades the camera does so before it too.
 */
#include <climits>

#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "world/ViewParams.h"
#include "world/QuadTreeNode.h"
#include "RecordingElement.h"
#include "WorldTestSupport.h"

namespace {

// A layer of its own engine, set from a settings entry, and a camera over
// the 800 by 600 screen.
class LayerTest : public EngineFixture {
protected:
  // The attributes are pasted into a layer tag, so an empty string gives an entry with none set.
  // Each call adds another layer to the same engine, and the document lives only until the return.
  Layer *makeLayer(const std::string &attributes) {
    XmlDocument document;
    document.parse("<layer " + attributes + "/>");
    XmlElement entry = document.getRoot();
    Layer *layer = engine->addLayer();
    layer->readXml(entry, nullptr);
    return layer;
  }
  // Returns the element after adding it, so a test can still mark it removed or read its last
  // opacity.
  boost::shared_ptr<RecordingElement> put(Layer *layer, const std::string &name, double x,
                                          double y, int priority = 0,
                                          int updateClass = Element::UPDATE_IN_VIEW) {
    boost::shared_ptr<RecordingElement> element =
        RecordingElement::make(name, &log, x, y, priority, updateClass);
    layer->add(element);
    return element;
  }
  void draw(Layer *layer) { layer->draw(camera, 0, 0, 800, 600, ViewParams()); }

  Camera camera;
};

TEST_F(LayerTest, EditorSlotsTakeAnyPriorityWithoutIndexingOrAllocatingPastThem) {
  engine->setEditing(true);
  Layer *layer = engine->addLayer();
  // Both ends of the int range, a negative, a huge and a small value: a slot lookup that used the
  // priority as a plain index would fail on the first four.
  const int priorities[] = {INT_MAX, INT_MIN, -1, 2000000000, 5};
  for (int priority : priorities) {
    boost::shared_ptr<RecordingElement> element =
        RecordingElement::make("p" + std::to_string(priority), &log, 0, 0, priority);
    EXPECT_NO_THROW(layer->add(element)) << priority;
    QuadTreeNode *node = nullptr;
    EXPECT_TRUE(layer->findNode(element.get(), node)) << priority;
    EXPECT_EQ(layer->getEditorSlot(priority), element) << priority;
  }
  // The first element of a priority keeps the slot.
  boost::shared_ptr<RecordingElement> second = RecordingElement::make("second", &log, 0, 0, -1);
  layer->add(second);
  EXPECT_EQ(layer->getEditorSlot(-1)->getDebugName(), "p-1");
  // Priority 5 was added but 6 never was, so an unused priority gives an empty pointer.
  EXPECT_FALSE(layer->getEditorSlot(6));
}

TEST_F(LayerTest, SettingsEntryKeepsDefaultsForMissingAttributes) {
  struct Case {
    const char *attributes;
    const char *name;
    bool sorted, above, lock;
    double parallaxX, parallaxY;
  } cases[] = {
      {"", "Unnamed Layer", true, false, false, 1.0, 1.0},
      {"name=\"back\" sorteddraw=\"false\" drawabove=\"true\" parx=\"0.5\" pary=\"0.25\" "
       "horlock=\"true\"",
       "back", false, true, true, 0.5, 0.25},
      {"parx=\"abc\" sorteddraw=\"maybe\"", "Unnamed Layer", true, false, false, 1.0, 1.0},
  };
  // The third case shows that values which don't parse, "abc" and "maybe", leave the same defaults
  // as missing ones.
  for (const Case &c : cases) {
    Layer *layer = makeLayer(c.attributes);
    EXPECT_EQ(layer->getName(), c.name) << c.attributes;
    EXPECT_EQ(layer->isSortedDraw(), c.sorted) << c.attributes;
    EXPECT_EQ(layer->isDrawAbove(), c.above) << c.attributes;
    EXPECT_EQ(layer->isHorizontalLock(), c.lock) << c.attributes;
    EXPECT_EQ(layer->getParallaxX(), c.parallaxX) << c.attributes;
    EXPECT_EQ(layer->getParallaxY(), c.parallaxY) << c.attributes;
  }
}

TEST_F(LayerTest, SortedLayerDrawsShadowsThenBodiesByPriorityFromAllTreesSkippingRemoved) {
  Layer *layer = makeLayer("");
  put(layer, "five", 0, 0, 5, Element::UPDATE_ALWAYS);
  put(layer, "minus3", 100, 0, -3, Element::UPDATE_NEVER);
  put(layer, "one", -100, 50, 1, Element::UPDATE_IN_VIEW);
  put(layer, "gone", 0, 0, 0)->setRemoved(true);
  // The view is 800 wide around the origin, -400..400, so x 1000 falls outside it.
  put(layer, "outside", 1000, 0, 2);
  draw(layer);
  const std::vector<std::string> expected = {"shadow:minus3", "shadow:one",  "shadow:five",
                                             "body:minus3",   "body:one",    "body:five"};
  EXPECT_EQ(log, expected);
}

TEST_F(LayerTest, UnsortedLayerDrawsInTreeOrderRemovedOnesToo) {
  Layer *layer = makeLayer("sorteddraw=\"false\"");
  put(layer, "five", 0, 0, 5, Element::UPDATE_ALWAYS);
  put(layer, "minus3", 100, 0, -3, Element::UPDATE_NEVER);
  put(layer, "one", -100, 50, 1, Element::UPDATE_IN_VIEW);
  put(layer, "gone", 0, 0, 0)->setRemoved(true);
  put(layer, "outside", 1000, 0, 2);
  draw(layer);
  // The order follows the update class, not priority or insertion: always, in view, never. Within
  // the in-view class "one" precedes "gone", as they were added.
  const std::vector<std::string> expected = {"draw:five", "draw:one", "draw:gone",
                                             "draw:minus3"};
  EXPECT_EQ(log, expected);
}

TEST_F(LayerTest, ParallaxLayerDrawsWhatItsOwnViewShows) {
  // The camera shows 600..1400; the half-parallax layer's view is 100..900.
  camera.setPosition(Point2D(1000, 0));
  // Half of the camera's 1000 is 500, and 400 either side gives 100..900. So 300 is drawn though
  // the camera misses it, and 1200 is not though the camera covers it.
  Layer *layer = makeLayer("parx=\"0.5\" sorteddraw=\"false\"");
  put(layer, "near-layer-view", 300, 0);
  put(layer, "near-camera-view", 1200, 0);
  draw(layer);
  const std::vector<std::string> expected = {"draw:near-layer-view"};
  EXPECT_EQ(log, expected);
}

TEST_F(LayerTest, ElementsDrawAtTheCameraVisibility) {
  camera.setVisibility(0.25);
  // Runs both the sorted and the unsorted way of drawing, since each must pass the visibility on.
  for (const char *attributes : {"", "sorteddraw=\"false\""}) {
    Layer *layer = makeLayer(attributes);
    boost::shared_ptr<RecordingElement> element = put(layer, "e", 0, 0);
    draw(layer);
    EXPECT_DOUBLE_EQ(element->getLastOpacity(), 0.25) << attributes;
  }
}

TEST_F(LayerTest, SortedLayerDrawsEveryElementBeyondFourThousandAndNinetySix) {
  Layer *layer = makeLayer("");
  const int count = 5000;
  // The grid spans x -300..294 and y -250..240, all in view, so none may be left out. Priorities
  // fall from 5000 to 1, the reverse of the drawing order.
  for (int i = 0; i < count; ++i)
    put(layer, "e", (i % 100) * 6 - 300, (i / 100) * 10 - 250, count - i);
  draw(layer);
  // The log holds shadow entries as well, so only bodies are counted.
  int bodies = 0;
  for (const std::string &entry : log)
    bodies += entry == "body:e" ? 1 : 0;
  EXPECT_EQ(bodies, count);
}

} // namespace
