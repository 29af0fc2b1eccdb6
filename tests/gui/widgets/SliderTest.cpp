#include "gui/widgets/ButtonArtFixture.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "widgets/GraphicButton.h"
#include "widgets/Slider.h"

using namespace buttontest;
using PGUI::ControllerOnMenus;
using PGUI::Slider;

namespace {

// A small slider at (100, 100): 100 x 24 with a 24 x 24 knob, 81 units of
// travel (the knob overhangs the ends by 2 and 3).
class SliderTest : public WidgetTest {
protected:
  Slider *slider = nullptr;
  Recorder heard;

  void SetUp() override {
    WidgetTest::SetUp();
    slider = place(make<Slider>(0), 100, 100);
    slider->setListener(&heard);
    frame(10, 10, false);
  }

  // The knob's left edge in root pixels.
  int knobLeft() { return 100 + slider->getKnob()->getPixelX(); }
};

TEST_F(SliderTest, SizesOfTheTwoKinds) {
  struct Case {
    int kind, width, height, knob;
    bool shadow;
  } cases[] = {{0, 100, 24, 24, false}, {1, 116, 116, 116, true}, {7, 100, 24, 24, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    Slider *s = make<Slider>(c.kind);
    EXPECT_EQ(s->getPixelWidth(), c.width);
    EXPECT_EQ(s->getPixelHeight(), c.height);
    PGUI::GraphicButton *knob = s->getKnob();
    EXPECT_EQ(knob->getParent(), s);
    EXPECT_EQ(knob->getPixelWidth(), c.knob);
    EXPECT_EQ(knob->getPixelHeight(), c.knob);
    EXPECT_EQ(knob->hasShadow(), c.shadow);
    EXPECT_EQ(knob->getShadowOffsetY(), c.shadow ? 5 : 0);
    EXPECT_FALSE(knob->isNavigable());
    EXPECT_TRUE(knob->isStickyPress());
    EXPECT_EQ(knob->getListener(), static_cast<PGUI::Listener *>(s));
    EXPECT_TRUE(s->isNavigable());
    EXPECT_EQ(s->getValue(), 0.5);
  }
  EXPECT_EQ(slider->getTravel(), 81);
  // round(81 x 0.5) = 41 from the start margin of -2; centred vertically.
  EXPECT_EQ(slider->getKnob()->getPixelX(), 39);
  EXPECT_EQ(slider->getKnob()->getPixelY(), 0);
}

TEST_F(SliderTest, ListenerHearsOfAChangeOnceAtTheNextUpdate) {
  frame(10, 10, false);
  slider->setValue(0.5);
  frame(10, 10, false);
  EXPECT_TRUE(heard.events.empty());

  slider->setValue(0.7);
  EXPECT_TRUE(heard.events.empty());
  frame(10, 10, false);
  EXPECT_EQ(heard.count("slider"), 1);
  slider->setValue(0.2);
  slider->setValue(0.3);
  frame(10, 10, false);
  frame(10, 10, false);
  EXPECT_EQ(heard.count("slider"), 2);
  // Back to the last notified value before the update: nothing to tell.
  slider->setValue(0.9);
  slider->setValue(0.3);
  frame(10, 10, false);
  EXPECT_EQ(heard.count("slider"), 2);
}

TEST_F(SliderTest, ValuesStayWithinZeroAndOne) {
  struct Case {
    double set, stored;
  } cases[] = {{2, 1}, {-1, 0}, {0.25, 0.25}, {std::numeric_limits<double>::quiet_NaN(), 0},
               {std::numeric_limits<double>::infinity(), 1}};
  for (const Case &c : cases) {
    slider->setValue(c.set);
    EXPECT_EQ(slider->getValue(), c.stored) << c.set;
  }
}

TEST_F(SliderTest, GamepadStepsClampAndNeedTheSliderEngaged) {
  struct Case {
    double start;
    bool right;
    double end;
  } cases[] = {{0.98, true, 1.0}, {0.03, false, 0.0}, {0.5, true, 0.55}, {0.5, false, 0.45}};
  slider->onFocusPress();
  ASSERT_TRUE(slider->isEngaged());
  for (const Case &c : cases) {
    slider->setValue(c.start);
    if (c.right)
      slider->onStickRight();
    else
      slider->onStickLeft();
    EXPECT_NEAR(slider->getValue(), c.end, 1e-12) << c.start;
  }
  slider->onFocusLost();
  slider->setValue(0.5);
  slider->onStickRight();
  EXPECT_EQ(slider->getValue(), 0.5);
}

TEST_F(SliderTest, GamepadNavigationEngagesAndAdjustsTheSlider) {
  PGUI::Button *other = place(make<PGUI::Button>(), 300, 100, 60, 24);
  slider->setFocusPriority(5);
  takeControlWithThePad();
  ControllerOnMenus *nav = ControllerOnMenus::getInstance();
  ASSERT_EQ(nav->getFocused(), slider);

  pressAccept();
  EXPECT_TRUE(slider->isEngaged());
  pushStick(1, 0);
  EXPECT_NEAR(slider->getValue(), 0.55, 1e-12);
  EXPECT_EQ(nav->getFocused(), slider);
  EXPECT_EQ(heard.count("slider"), 1);

  // Back leaves the slider, which keeps the focus and takes the press itself.
  pressBack();
  EXPECT_FALSE(slider->isEngaged());
  EXPECT_FALSE(nav->consumeUnhandledBack());
  pushStick(1, 0);
  EXPECT_NEAR(slider->getValue(), 0.55, 1e-12);
  EXPECT_EQ(nav->getFocused(), other);

  slider->disable();
  EXPECT_FALSE(slider->isNavigable());
}

TEST_F(SliderTest, DraggingTheKnobKeepsTheGrabPointAndSnapsBackFarAway) {
  int grab = knobLeft() + 1; // near the knob's left edge: no jump
  frame(grab, 110, false);
  frame(grab, 110, true);
  // The knob stood at round(40.5) = 41 units of its travel.
  EXPECT_NEAR(slider->getValue(), 41.0 / 81, 1e-12);

  frame(grab + 27, 115, true);
  EXPECT_NEAR(slider->getValue(), 68.0 / 81, 1e-12);
  EXPECT_EQ(slider->getKnob()->getVisualState(), 1);

  // More than 1000 units above or below the slider: back to the press value.
  frame(grab + 27, 100 - 1001, true);
  EXPECT_NEAR(slider->getValue(), 41.0 / 81, 1e-12);
  frame(grab + 27, 124 + 1001, true);
  EXPECT_NEAR(slider->getValue(), 41.0 / 81, 1e-12);
  frame(grab + 27, 100 - 990, true);
  EXPECT_NEAR(slider->getValue(), 68.0 / 81, 1e-12);

  // Past the end the value stops at 1; the knob keeps its down look
  // outside the slider.
  frame(grab + 300, 300, true);
  EXPECT_EQ(slider->getValue(), 1.0);
  EXPECT_EQ(slider->getKnob()->getVisualState(), 1);
  frame(grab + 300, 300, false);
  EXPECT_EQ(slider->getKnob()->getPixelX(), -2 + 81);
}

TEST_F(SliderTest, DraggingOnTheTrackCentresTheKnobUnlessDisabled) {
  frame(170, 110, false);
  frame(170, 110, true);
  // Local 70, knob centred: (70 - 12 + 2) / 81.
  EXPECT_NEAR(slider->getValue(), 60.0 / 81, 1e-12);
  frame(110, 110, true);
  EXPECT_NEAR(slider->getValue(), 0.0, 1e-12);
  frame(110, 110, false);

  slider->disable();
  frame(10, 10, false);
  PGUI::GraphicButton *knob = slider->getKnob();
  EXPECT_EQ(knob->getVisualState(), 3);
  const float *tint = knob->getTint(3);
  EXPECT_EQ(std::vector<float>(tint, tint + 4), (std::vector<float>{1, 1, 1, 0.5f}));
  double before = slider->getValue();
  frame(170, 110, false);
  frame(170, 110, true);
  frame(180, 110, true);
  frame(180, 110, false);
  EXPECT_EQ(slider->getValue(), before);
  // The disabled knob does not move either.
  int left = knobLeft();
  frame(left + 5, 110, true);
  frame(left + 40, 110, true);
  frame(left + 40, 110, false);
  EXPECT_EQ(slider->getValue(), before);

  slider->enable();
  frame(10, 10, false);
  EXPECT_EQ(knob->getVisualState(), 0);
}

TEST_F(SliderTest, SliderNarrowerThanItsKnobKeepsItsValue) {
  slider->setPixelWidth(10);
  ASSERT_LE(slider->getTravel(), 0);
  slider->setValue(0.4);
  frame(105, 110, false);
  frame(105, 110, true);
  frame(108, 110, true);
  frame(108, 110, false);
  EXPECT_EQ(slider->getValue(), 0.4);
}

// --- Drawing ----------------------------------------------------------------

class SliderDrawTest : public ButtonArtFixture {};

TEST_F(SliderDrawTest, DisabledSliderDrawsTrackAndLabelsAtHalfAlpha) {
  Slider *s = bench->place(bench->make<Slider>(0), 0, 30);
  s->setPixelWidth(60);
  s->setEndLabels("Lo", "Hi");
  EXPECT_EQ(s->getStartLabel(), "Lo");
  bench->frame(500, 500, false);
  // Track 16 high, centred: y 34 to 50; knob x 19 to 43, y 30 to 54.
  ASSERT_EQ(s->getKnob()->getPixelX(), 19);

  // Above the track, beside the knob.
  auto labelAlpha = [](const Pixels &px, int x1, int x2) {
    int best = 0;
    for (int y = 0; y < 34; y++)
      for (int x = x1; x < x2; x++)
        best = std::max(best, graphictest::alphaOf(px.at(x, y)));
    return best;
  };

  Pixels on = drawn(s);
  EXPECT_EQ(on.at(4, 40), graphictest::BLUE);
  EXPECT_EQ(on.at(56, 40), graphictest::BLUE);
  EXPECT_EQ(on.at(30, 40), graphictest::WHITE); // the knob
  EXPECT_EQ(on.at(30, 31), graphictest::WHITE);
  int startOn = labelAlpha(on, 0, 19), endOn = labelAlpha(on, 44, 64);
  // Labels are white at half alpha (small glyphs may not cover a pixel fully).
  EXPECT_LE(startOn, 130);
  EXPECT_GT(startOn, 100);
  EXPECT_LE(endOn, 130);
  EXPECT_GT(endOn, 100);

  s->disable();
  bench->frame(500, 500, false);
  Pixels off = drawn(s);
  EXPECT_NEAR(graphictest::alphaOf(off.at(4, 40)), 128, 2);
  EXPECT_NEAR(graphictest::alphaOf(off.at(30, 31)), 128, 2); // the knob's disabled tint
  EXPECT_NEAR(labelAlpha(off, 0, 19), startOn / 2, 3);
  EXPECT_NEAR(labelAlpha(off, 44, 64), endOn / 2, 3);

  // Empty labels draw nothing.
  s->setEndLabels("", "");
  s->enable();
  bench->frame(500, 500, false);
  EXPECT_EQ(labelAlpha(drawn(s), 0, 19) + labelAlpha(drawn(s), 44, 64), 0);
}

} // namespace
