/*
 * Drives the difficulty, sound and controls dialogs over the options screen by mouse, keyboard and
 * gamepad, and checks when a choice reaches g_options. Most choices stay in the dialog until its
 * back button is pressed; the music volume is the exception and follows its slider. A test stores
 * a starting value, opens the dialog so that it picks that value up, changes a widget and goes
 * back. The stored value has to be set before opening for this to work. Two tests also answer a
 * question or notice that a dialog puts up.
 */
#include "game/screens/OptionsScreensSupport.h"

#include <functional>

#include "containers/FancyWindow.h"
#include "play/GameWindow.h"
#include "screens/NotTabletConfirmWindow.h"
#include "screens/NotifyOkWindow.h"
#include "widgets/CheckBox.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"
#include "widgets/ToggleButtonGroup.h"

using namespace optionstest;

namespace {

// Holds the two steps the mouse tests share: opening a dialog from the options screen and leaving
// it by its back button.
class DialogOptionsTest : public OptionsFixture {
protected:
  void open(PGUI::Window *button, PGUI::Window *dialog) {
    openOptions(1);
    openDialog(button, dialog);
  }
  void backFrom(PGUI::Window *dialog) {
    // The frame with the back button is taken to be the dialog's last child. The controls dialog
    // is the exception, and its frame is asked for by getter.
    PGUI::FancyWindow *frame = dynamic_cast<PGUI::FancyWindow *>(dialog->getChildren().back());
    if (dialog == controls)
      frame = controls->getFrame();
    click(frame->getBackButton());
  }
};

// What each dialog hands to the options when it is left by its back
// button, with what it changed before that.
TEST_F(DialogOptionsTest, EachDialogStoresItsChoicesOnBack) {
  // The four steps run in this order, with the press on back between beforeBack and afterBack.
  // beforeBack may be empty.
  struct Case {
    const char *name;
    std::function<void()> prepare;
    std::function<void()> act;
    std::function<void()> beforeBack;
    std::function<void()> afterBack;
  };
  const Case cases[] = {
      {"a new difficulty refreshes the levels once",
       []() { g_options->setDifficulty(2); },
       [this]() {
         open(optionsScreen->getDifficultyButton(), difficulty);
         click(difficulty->getButton(4));
       },
       []() { EXPECT_EQ(g_options->getDifficulty(), 2) << "nothing stored yet"; },
       [this]() {
         EXPECT_EQ(g_options->getDifficulty(), 4);
         // One refresh, although the choice was both clicked and stored; the next case shows that
         // an unchanged choice gives none.
         EXPECT_EQ(difficulty->refreshes, 1);
       }},
      {"the same difficulty refreshes nothing",
       []() { g_options->setDifficulty(1); },
       [this]() {
         open(optionsScreen->getDifficultyButton(), difficulty);
         EXPECT_EQ(difficulty->getChoiceGroup()->getSelectedIndex(), 1) << "the stored one is selected";
         click(difficulty->getButton(1));
       },
       nullptr,
       [this]() {
         EXPECT_EQ(g_options->getDifficulty(), 1);
         EXPECT_EQ(difficulty->refreshes, 0);
       }},
      {"the music follows its slider at once",
       []() { g_options->setMusicVolume(1.0); },
       [this]() {
         open(optionsScreen->getSoundButton(), sound);
         sound->getMusicSlider()->setValue(0.5);
         // The frame gives the dialog its turn to pass the slider's new value on.
         frames(1);
       },
       []() {
         EXPECT_DOUBLE_EQ(g_options->getMusicVolume(), 0.5);
         EXPECT_NEAR(MusicSystem::getInstance()->getVolume(), g_options->getMusicVolumeCurved(), 1e-9);
         // The volume began at full, so this shows that the music system really moved and did not
         // just match an unchanged option.
         EXPECT_LT(MusicSystem::getInstance()->getVolume(), 0.99);
       },
       []() { EXPECT_DOUBLE_EQ(g_options->getMusicVolume(), 0.5); }},
      {"the effects change only on back",
       []() {
         g_options->setEffectVolume(1.0);
         // Brings the effect system to the stored 1.0 first, so the level above zero found before
         // back is meaningful.
         SoundEffectSystem::getInstance()->updateVolume();
       },
       [this]() {
         open(optionsScreen->getSoundButton(), sound);
         sound->getEffectSlider()->setValue(0.0);
         frames(1);
       },
       []() {
         EXPECT_DOUBLE_EQ(g_options->getEffectVolume(), 1.0);
         EXPECT_GT(SoundEffectSystem::getInstance()->getEffectVolume(), 0.0);
       },
       []() {
         EXPECT_DOUBLE_EQ(g_options->getEffectVolume(), 0.0);
         EXPECT_DOUBLE_EQ(SoundEffectSystem::getInstance()->getEffectVolume(), 0.0) << "silence";
       }},
      {"a joystick method becomes mouse and keyboard",
       []() { g_options->setControlMethod(3); },
       [this]() {
         open(optionsScreen->getControlsButton(), controls);
         // Method 3 opens with the box off, and going back with it off stores 0, so the old method
         // is replaced even though nothing was clicked.
         EXPECT_FALSE(controls->getClickToGoBox()->isToggledOn());
       },
       nullptr, []() { EXPECT_EQ(g_options->getControlMethod(), 0); }},
      {"click-to-go ticked stores method 2 and dims the sensitivity",
       []() {
         g_options->setControlMethod(0);
         g_options->setSensitivity(0.5);
       },
       [this]() {
         open(optionsScreen->getControlsButton(), controls);
         // Method 0 leaves the sensitivity in use; ticking the box below switches the slider off
         // at once, while the method itself waits for back.
         EXPECT_TRUE(controls->getSensitivitySlider()->isEnabled());
         click(controls->getClickToGoBox());
       },
       [this]() {
         EXPECT_FALSE(controls->getSensitivitySlider()->isEnabled());
         EXPECT_DOUBLE_EQ(controls->getSensitivityLabel()->getAlpha(), 0.35);
         EXPECT_EQ(g_options->getControlMethod(), 0) << "nothing stored yet";
       },
       []() { EXPECT_EQ(g_options->getControlMethod(), 2); }},
      {"sensitivity and attraction reach the options on back only",
       []() {
         g_options->setSensitivity(0.5);
         g_options->setAllowAttractToEdible(false);
       },
       [this]() {
         open(optionsScreen->getControlsButton(), controls);
         controls->getSensitivitySlider()->setValue(0.9);
         click(controls->getAutoAttractBox());
       },
       []() {
         EXPECT_DOUBLE_EQ(g_options->getSensitivity(), 0.5);
         EXPECT_FALSE(g_options->getAllowAttractToEdible());
       },
       []() {
         EXPECT_DOUBLE_EQ(g_options->getSensitivity(), 0.9);
         EXPECT_TRUE(g_options->getAllowAttractToEdible());
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    c.act();
    // An empty std::function throws when it is called, so the cases without this step are passed
    // over.
    if (c.beforeBack)
      c.beforeBack();
    // The open dialog is found by its visibility, with the controls as the remaining choice. The
    // casts give the branches one common type.
    PGUI::Window *dialog = difficulty->isVisible() ? (PGUI::Window *)difficulty
                           : sound->isVisible()    ? (PGUI::Window *)sound
                                                   : (PGUI::Window *)controls;
    backFrom(dialog);
    // Checked straight after the click and before the wait, so the value has to be stored by the
    // press itself and not by the end of the slide.
    c.afterBack();
    waitSeconds(0.4);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(optionsScreen->isAlwaysActive());
    // Builds the whole fixture anew for the next case. The lambdas capture this and read the
    // members when called, so they find the new dialogs. The last SetUp leaves a live fixture for
    // the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

// With the tablet flag set, switching click-to-go off asks first: the
// tablet answer ticks the box again, the mouse answer leaves it off.
TEST_F(DialogOptionsTest, TheTabletQuestionGuardsClickToGo) {
  struct Case {
    bool probablyTablet;
    int answer; // 0 none, 1 tablet, 2 mouse
    // asked tells whether the question appears, ticked how the box stands once it has been
    // answered.
    bool asked, ticked;
  } cases[] = {{true, 1, true, true}, {true, 2, true, false}, {false, 0, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.answer);
    g_options->setProbablyTablet(c.probablyTablet);
    g_options->setControlMethod(2);
    open(optionsScreen->getControlsButton(), controls);
    EXPECT_TRUE(controls->getClickToGoBox()->isToggledOn());
    click(controls->getClickToGoBox());
    // The box goes off at the click, before any answer; the tablet answer has to tick it again.
    EXPECT_FALSE(controls->getClickToGoBox()->isToggledOn());
    NotTabletConfirmWindow *confirm = controls->getConfirmation();
    EXPECT_EQ(confirm->isVisible(), c.asked);
    if (c.answer)
      click(c.answer == 1 ? (PGUI::Window *)confirm->getTabletButton() : (PGUI::Window *)confirm->getMouseButton());
    frames(1);
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_EQ(controls->getClickToGoBox()->isToggledOn(), c.ticked);
    backFrom(controls);
    // A ticked box is stored as method 2 and an empty one as 0, so the answer decides what back
    // writes.
    EXPECT_EQ(g_options->getControlMethod(), c.ticked ? 2 : 0);
    TearDown();
    SetUp();
  }
}

// The sliders by keyboard: Return takes hold of the focused one, the
// arrows move it, Escape lets go, and leaving keeps the value.
TEST_F(DialogOptionsTest, SoundSlidersByKeyboardAndReopening) {
  g_options->setEffectVolume(0.5);
  g_options->setMusicVolume(0.5);
  open(optionsScreen->getSoundButton(), sound);
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  // The first arrow only brings up the focus, on the effect slider; it does not change a value.
  tapKey(SDL_SCANCODE_DOWN);
  ASSERT_EQ(nav->getFocused(), sound->getEffectSlider());
  tapKey(SDL_SCANCODE_RETURN);
  tapKey(SDL_SCANCODE_RIGHT);
  tapKey(SDL_SCANCODE_RIGHT);
  // Each press moves the slider by 0.05, so two take it from 0.5 to 0.6. The option keeps 0.5
  // until the dialog is left.
  EXPECT_NEAR(sound->getEffectSlider()->getValue(), 0.6, 1e-9);
  EXPECT_DOUBLE_EQ(g_options->getEffectVolume(), 0.5);
  tapKey(SDL_SCANCODE_ESCAPE); // lets go of the slider
  EXPECT_TRUE(sound->isAlwaysActive());
  // With the slider released, this second Escape acts as back and stores the value.
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(sound->isAlwaysActive());
  EXPECT_NEAR(g_options->getEffectVolume(), 0.6, 1e-9);
  waitSeconds(0.4);
  openDialog(optionsScreen->getSoundButton(), sound);
  EXPECT_NEAR(sound->getEffectSlider()->getValue(), 0.6, 1e-9) << "reopening shows the stored value";
  EXPECT_DOUBLE_EQ(sound->getMusicSlider()->getValue(), 0.5);
}

// Paused over a level of another difficulty: the choice is stored, a
// notice says when it applies, and the dialog closes after its OK.
TEST_F(DialogOptionsTest, ADifficultyChangeDuringALevelIsAnnounced) {
  // The fixture's own game window is taken out and a real one put in, as the dialog has to compare
  // with a level's difficulty. The cached window pointers are refreshed afterwards so that they
  // lead to the new one.
  manager->getRoot()->removeChild(game);
  GameWindow *play = new GameWindow();
  play->setVisible(false);
  manager->addWindow(play);
  manager->cacheMainWindows();
  // Level and options both start at 2, so the choice of 3 below is what makes them differ and
  // brings up the notice.
  play->setDifficulty(2);
  g_options->setDifficulty(2);
  openOptions(1);
  click(optionsScreen->getDifficultyButton());
  // The button shows from the main menu only: the paused mode is handed over here.
  difficulty->setMode(0);
  waitSeconds(0.4);
  click(difficulty->getButton(3));
  click(difficulty->getFrame()->getBackButton());
  EXPECT_EQ(g_options->getDifficulty(), 3) << "stored all the same";
  ASSERT_TRUE(difficulty->getNotice()->isVisible());
  EXPECT_EQ(difficulty->getNotice()->getTextBox()->getText(),
            StringTable::getInstance()->getString("difficultychange"));
  EXPECT_TRUE(difficulty->isAlwaysActive()) << "stays open";
  // The OK closes the notice and then the dialog itself, which gives the input back to the options
  // screen.
  click(difficulty->getNotice()->getOkButton());
  frames(1);
  EXPECT_FALSE(difficulty->getNotice()->isVisible());
  EXPECT_FALSE(difficulty->isAlwaysActive());
  EXPECT_TRUE(optionsScreen->isAlwaysActive());
  // The order matters: the window is detached before it is deleted, then the fixture's game window
  // returns and the cache is refreshed, so no cached pointer is left to the deleted one.
  manager->getRoot()->removeChild(play);
  delete play;
  manager->getRoot()->addChild(game);
  manager->cacheMainWindows();
}

} // namespace

namespace {

// The difficulty and controls dialogs without the mouse: the keyboard's
// arrow brings the focus to the widget of priority 10, Return presses it,
// Escape is back; the gamepad's d-pad, accept and back do the same.
TEST_F(DialogOptionsTest, DifficultyAndControlsByKeyboardAndGamepad) {
  g_options->setDifficulty(3);
  open(optionsScreen->getDifficultyButton(), difficulty);
  PGUI::ControllerOnMenus *nav = PGUI::ControllerOnMenus::getInstance();
  tapKey(SDL_SCANCODE_DOWN);
  // The focus starts on button 0 although 3 is the stored choice; focus and selection are separate
  // until Return is pressed.
  ASSERT_EQ(nav->getFocused(), difficulty->getButton(0));
  tapKey(SDL_SCANCODE_RETURN);
  frames(1);
  EXPECT_EQ(difficulty->getChoiceGroup()->getSelectedIndex(), 0);
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(g_options->getDifficulty(), 0);
  EXPECT_EQ(difficulty->refreshes, 1);
  waitSeconds(0.4);

  g_options->setSensitivity(0.5);
  openDialog(optionsScreen->getControlsButton(), controls);
  tapKey(SDL_SCANCODE_DOWN);
  ASSERT_EQ(nav->getFocused(), controls->getSensitivitySlider());
  tapKey(SDL_SCANCODE_RETURN);
  tapKey(SDL_SCANCODE_LEFT);
  // The first Escape releases the slider and the second goes back. One step left takes the
  // sensitivity from 0.5 to 0.45.
  tapKey(SDL_SCANCODE_ESCAPE);
  tapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_NEAR(g_options->getSensitivity(), 0.45, 1e-9);
  waitSeconds(0.4);

  SDL_JoystickID pad = attachPad();
  // Without a virtual gamepad only the rest is skipped; the keyboard checks above have already
  // run.
  if (pad < 0)
    GTEST_SKIP() << "no virtual gamepad: " << SDL_GetError();
  openDialog(optionsScreen->getDifficultyButton(), difficulty);
  padPress(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  frames(10); // the pad takes the control after a short delay
  // Presses down until the wanted button has the focus, six times at most, so a focus that never
  // gets there ends in the assertion below and not in an endless loop.
  for (int i = 0; i < 6 && nav->getFocused() != difficulty->getButton(2); ++i)
    padPress(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(nav->getFocused(), difficulty->getButton(2));
  padPress(pad, SDL_CONTROLLER_BUTTON_A);
  frames(1);
  // The accept button only selected the choice; this back press is what stores it.
  padPress(pad, SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(g_options->getDifficulty(), 2);
  waitSeconds(0.4);

  g_options->setControlMethod(0);
  openDialog(optionsScreen->getControlsButton(), controls);
  for (int i = 0; i < 6 && nav->getFocused() != controls->getClickToGoBox(); ++i)
    padPress(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(nav->getFocused(), controls->getClickToGoBox());
  padPress(pad, SDL_CONTROLLER_BUTTON_A);
  frames(1);
  EXPECT_TRUE(controls->getClickToGoBox()->isToggledOn());
  padPress(pad, SDL_CONTROLLER_BUTTON_B);
  // Ticked by the pad, the box stores the same method 2 as it does with a mouse click.
  EXPECT_EQ(g_options->getControlMethod(), 2);
}

} // namespace
