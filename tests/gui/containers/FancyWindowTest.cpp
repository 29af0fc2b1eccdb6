#include "gui/widgets/WidgetAssetSupport.h"

#include "graphics/CanvasScaler.h"
#include "containers/FancyWindow.h"
#include "widgets/GraphicButton.h"

using namespace widgettest;
using PGUI::FancyWindow;

namespace {

// The dialog covers x 200..499 and y 200..399 of the root.
class FancyWindowTest : public AssetWidgetTest {
protected:
  FancyWindow *dialog = nullptr;

  void SetUp() override {
    AssetWidgetTest::SetUp();
    if (HasFatalFailure())
      return;
    dialog = place(make<FancyWindow>(nullptr, 1, false, ""), 200, 200, 300, 200);
  }

  int titleHeight(const std::string &title) {
    Font *font = Fonts::getInstance()->getFont(4);
    return font->measureTextBox(title, dialog->getContentLeft() - 1000,
                                dialog->getContentRight() + 1000, dialog->getContentTop(), 2, 0,
                                (float)font->getHeight());
  }
};

TEST_F(FancyWindowTest, TitleIsShownInUpperCaseAndAnEmptyOneKeepsTheAreaHeight) {
  EXPECT_EQ(dialog->getTitleHeight(), 60);
  dialog->setTitle("options and more");
  EXPECT_TRUE(dialog->hasTitle());
  EXPECT_EQ(dialog->getTitle(), "OPTIONS AND MORE");
  int height = titleHeight("OPTIONS AND MORE") + 24;
  EXPECT_GT(height, 24);
  EXPECT_EQ(dialog->getTitleHeight(), height);

  dialog->setTitle("");
  EXPECT_FALSE(dialog->hasTitle());
  EXPECT_EQ(dialog->getTitleHeight(), height);
}

TEST_F(FancyWindowTest, RuleUnderTheTitleIsDrawnOnlyWithATitle) {
  dialog->setTitle("Sound");
  root.update();
  int ruleY = dialog->getTitleHeight(); // relative to the dialog's top
  Pixels titled = drawn(dialog, 800, 600);
  dialog->setTitle("");
  Pixels plain = drawn(dialog, 800, 600);

  // The rule runs from 80 units in on each side; the frame is the same in
  // both pictures.
  EXPECT_NE(titled.at(350, 200 + ruleY), plain.at(350, 200 + ruleY));
  EXPECT_EQ(titled.at(350, 200 + ruleY), titled.at(290, 200 + ruleY));
  EXPECT_EQ(titled.at(260, 200 + ruleY + 20), plain.at(260, 200 + ruleY + 20));
  EXPECT_EQ(titled.at(270, 200 + ruleY), plain.at(270, 200 + ruleY)) << "left of the rule";
}

TEST_F(FancyWindowTest, BackButtonTakesClicksOutsideTheDialog) {
  dialog->createBackButton();
  PGUI::GraphicButton *back = dialog->getBackButton();
  ASSERT_NE(back, nullptr);
  Recorder listener;
  back->setListener(&listener);
  root.update();

  EXPECT_EQ(back->getBackPriority(), 5);
  EXPECT_EQ(back->getPixelX(), -58);
  EXPECT_EQ(back->getPixelY(), -58);
  EXPECT_EQ(back->getPixelWidth(), 116);
  EXPECT_TRUE(dialog->containsPoint(190, 190));
  EXPECT_FALSE(dialog->containsPoint(140, 140)) << "beyond the hit circle";

  click(190, 190);
  EXPECT_EQ(listener.summary(), "pressed clicked");
  click(140, 140);
  EXPECT_EQ(listener.summary(), "pressed clicked");
}

TEST_F(FancyWindowTest, GamepadBackClicksTheBackButtonOnce) {
  dialog->createBackButton();
  Recorder listener;
  dialog->getBackButton()->setListener(&listener);
  root.update();
  takeControlWithThePad();
  EXPECT_EQ(listener.count("clicked"), 0);

  shell.back = true;
  frame(mouseX, mouseY, false);
  shell.back = false;
  for (int i = 0; i < 5; i++)
    frame(mouseX, mouseY, false);
  EXPECT_EQ(listener.count("clicked"), 1);
}

TEST_F(FancyWindowTest, FrameKeepsTheScaleOfItsFirstDraw) {
  PGUI::Window *screen = make<PGUI::Window>();
  screen->createCanvasScaler(1600, 1200);
  screen->setPixelSize(1600, 1200);
  root.addChild(screen);
  FancyWindow *scaled = make<FancyWindow>(screen->getCanvasScaler(), 1, false, "");
  screen->addChild(scaled);
  scaled->setPixelSize(600, 400);
  root.update();

  drawn(scaled, 400, 300);
  ASSERT_TRUE(scaled->getFrame().isBuilt());
  float scale = scaled->getFrame().getBorderScale();
  EXPECT_FLOAT_EQ(scale, scaled->canvasToScreenLengthF(1.0f) / (0.1f * 2.0f));
  screen->getCanvasScaler()->setCanvasSize(800, 600);
  root.update();
  drawn(scaled, 400, 300);
  EXPECT_FLOAT_EQ(scaled->getFrame().getBorderScale(), scale);
}

} // namespace
