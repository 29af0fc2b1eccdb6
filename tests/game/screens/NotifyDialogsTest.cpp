/*
 * Runs three small dialogs through real frames and pushed mouse events, checking their starting
 * state, answer flags, hit area and text box background. They are built on the canvas scaler of a
 * full-screen owner and hang below it, so the owner exists before them and goes after them. The
 * answer tests show a dialog, click a button, read the flag and hide the dialog again. An answer
 * lasts until the next showing, so it has to be read before that.
 */
#include "game/screens/MenuScreensSupport.h"

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "screens/NotTabletConfirmWindow.h"
#include "screens/NotifyCloseWindow.h"
#include "screens/NotifyOkWindow.h"
#include "widgets/GraphicButton.h"
#include "widgets/TextBox.h"

using namespace menutest;

namespace {

// The dialogs over a full-screen owner on the design canvas.
class NotifyDialogsTest : public MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // A failed ASSERT in the base only leaves that function, so without this check the lines below
    // would run with no manager.
    if (HasFatalFailure())
      return;
    owner = new PGUI::Window();
    owner->createCanvasScaler(1920, 1080);
    owner->setSizeRelativeFlags(false, false);
    owner->setPixelSize(1920, 1080);
    owner->setAlwaysActive(true);
    manager->addWindow(owner);
    below = new SpyScreen("below");
    below->setVisible(true);
    below->setAlwaysActive(true);
    closeWindow = new NotifyCloseWindow(owner->getCanvasScaler());
    okWindow = new NotifyOkWindow(owner->getCanvasScaler());
    tabletWindow = new NotTabletConfirmWindow(owner->getCanvasScaler());
    // The casts give the braced list a single element type, which the loop cannot deduce from
    // three different pointer types.
    for (PGUI::Window *dialog : {(PGUI::Window *)closeWindow, (PGUI::Window *)okWindow, (PGUI::Window *)tabletWindow})
      owner->addChild(dialog);
    frames(1);
  }
  void TearDown() override {
    // The owner does not delete its children, so they are detached and freed here, while the
    // scaler they were built with still exists.
    for (PGUI::Window *dialog : {(PGUI::Window *)closeWindow, (PGUI::Window *)okWindow, (PGUI::Window *)tabletWindow}) {
      owner->removeChild(dialog);
      delete dialog;
    }
    // This has to come before the base teardown, which deletes the manager and its root.
    manager->getRoot()->removeChild(owner);
    delete owner;
    delete below;
    MenuFixture::TearDown();
  }
  // As an owner hides it: it also gives up the input.
  void hide(PGUI::Window *dialog) {
    dialog->setVisible(false);
    dialog->setAlwaysActive(false);
    frames(1);
  }
  // By the time this returns, an answer left from the previous showing is cleared.
  void show(PGUI::Window *dialog) {
    dialog->setVisible(true);
    dialog->setAlwaysActive(true);
    frames(2);
  }

  PGUI::Window *owner = nullptr;
  SpyScreen *below = nullptr;
  NotifyCloseWindow *closeWindow = nullptr;
  NotifyOkWindow *okWindow = nullptr;
  NotTabletConfirmWindow *tabletWindow = nullptr;
};

TEST_F(NotifyDialogsTest, BuiltHiddenAndModalWithTheirTexts) {
  struct Case {
    PGUI::FancyWindow *dialog;
    const char *name;
    int width, height;
  };
  for (Case c : {Case{closeWindow, "notifyclosewindow", 500, 250}, Case{okWindow, "notifyokwindow", 700, 400},
                 Case{tabletWindow, "confirmwindow", 700, 460}}) {
    EXPECT_EQ(c.dialog->getName(), c.name);
    EXPECT_FALSE(c.dialog->isVisible()) << c.name;
    EXPECT_TRUE(c.dialog->isModal()) << c.name;
    EXPECT_TRUE(c.dialog->isAlwaysOnTop()) << c.name;
    EXPECT_EQ(c.dialog->getPixelWidth(), c.width) << c.name;
    EXPECT_EQ(c.dialog->getPixelHeight(), c.height) << c.name;
  }
  EXPECT_EQ(closeWindow->getTextBox()->getText(), "no text");
  EXPECT_EQ(okWindow->getTextBox()->getText(), "no text");
  EXPECT_EQ(okWindow->getOkButton()->getText(), "OK");
  // The expected text comes from the string table, so it follows the strings written to the test
  // tree.
  EXPECT_EQ(tabletWindow->getTextBox()->getText(), StringTable::getInstance()->getString("nottabletclicktogo"));
  EXPECT_EQ(tabletWindow->getTabletButton()->getText(), "Switch to tablet controls");
  EXPECT_NE(closeWindow->getBackButton(), nullptr);
  okWindow->setText("changed");
  EXPECT_EQ(okWindow->getTextBox()->getText(), "changed");
}

TEST_F(NotifyDialogsTest, ClicksSetTheAnswerAndShowingAgainClearsIt) {
  show(okWindow);
  click(okWindow->getOkButton());
  EXPECT_TRUE(okWindow->isOkRequested());
  hide(okWindow);
  EXPECT_TRUE(okWindow->isOkRequested()) << "the owner reads it after hiding";
  show(okWindow);
  EXPECT_FALSE(okWindow->isOkRequested());
  hide(okWindow);

  show(closeWindow);
  click(closeWindow->getBackButton());
  EXPECT_TRUE(closeWindow->isCloseRequested());
  hide(closeWindow);
  show(closeWindow);
  EXPECT_FALSE(closeWindow->isCloseRequested());
}

TEST_F(NotifyDialogsTest, TheFirstAnswerOfTheConfirmationHolds) {
  show(tabletWindow);
  click(tabletWindow->getTabletButton());
  // The first click leaves the dialog open, so this one still reaches it but must not change the
  // answer.
  click(tabletWindow->getMouseButton());
  EXPECT_TRUE(tabletWindow->isTabletChosen());
  EXPECT_FALSE(tabletWindow->isMouseChosen());
  hide(tabletWindow);
  show(tabletWindow);
  EXPECT_FALSE(tabletWindow->isTabletChosen());
  // The reverse order shows that the earlier click decides, not a preference for one button.
  click(tabletWindow->getMouseButton());
  click(tabletWindow->getTabletButton());
  EXPECT_TRUE(tabletWindow->isMouseChosen());
  EXPECT_FALSE(tabletWindow->isTabletChosen());
}

TEST_F(NotifyDialogsTest, AVisibleDialogTakesClicksFarOutsideIt) {
  show(okWindow);
  EXPECT_TRUE(okWindow->containsPoint(0, 0));
  EXPECT_TRUE(okWindow->containsPoint(-300, 5000));
  hide(okWindow);
  // The same point was accepted above, so showing or hiding decides here, not the position.
  EXPECT_FALSE(okWindow->containsPoint(-300, 5000));
}

} // namespace

namespace {

// The white message stands on the dialog's frame: its text box draws no
// background of its own.
TEST_F(NotifyDialogsTest, MessageBoxesAreSeeThrough) {
  {
    show(closeWindow);
    PGUI::TextBox *box = closeWindow->getTextBox();
    // With no text, a glyph cannot cover the pixel sampled at the centre.
    box->setText("");
    KGraphicSDL *target = static_cast<KGraphicSDL *>(createKGraphic());
    // The target has the screen's size, so screen coordinates can index its pixels directly.
    ASSERT_TRUE(target->makeRenderTarget(manager->getScreenWidth(), manager->getScreenHeight()));
    target->beginRenderToTarget();
    SDL_Renderer *renderer = window->getRenderer();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // Clearing to alpha 0 means that opacity found later was drawn by the box, the only thing
    // drawn here.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    box->draw();
    uint32_t *raw = nullptr;
    // A failure here does not leave the test, so the render target is still ended below.
    EXPECT_TRUE(target->readPixels(&raw));
    target->endRenderToTarget();
    ASSERT_NE(raw, nullptr);
    const int x = (int)box->canvasToScreenXf((box->getContentLeft() + box->getContentRight()) / 2.0f);
    const int y = (int)box->canvasToScreenYf((box->getContentTop() + box->getContentBottom()) / 2.0f);
    // Pixels lie row by row: in a target 800 wide, point (400, 300) is at 300 * 800 + 400 =
    // 240400.
    const uint32_t pixel = raw[(size_t)y * (size_t)target->getPixelWidth() + (size_t)x];
    // The top byte is the alpha: 0xff000000 gives 255 and fails, while 0x00ffffff gives 0 and
    // passes.
    EXPECT_EQ(pixel >> 24, 0u) << "no opaque box under the text: " << std::hex << pixel;
    delete[] raw;
    delete target;
  }
}

} // namespace
