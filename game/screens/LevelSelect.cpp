/*
 * Shows one world's levels and turns clicks on them into window switches. The constructor builds
 * the fixed widgets once; refresh fills the frame with pooled buttons for the current world and
 * player count, so both have to be set before it. A click goes through onButtonClicked to
 * openLevel, which either explains the lock or prepares a prompt and fades over to it with
 * switchTo. Once the screen has faded out its buttons return to the pool, so it needs another
 * refresh before it is shown again.
 */
#include "screens/LevelSelect.h"

#include <lua.hpp>

#include "containers/DrawOrderWindow.h"
#include "containers/FancyWindow.h"
#include "containers/GraphicGroupBox.h"
#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "core/script/ScriptManager.h"
#include "data/DebugLog.h"
#include "input/ControllerOnMenus.h"
#include "play/CharWorldGUIDraw.h"
#include "screens/ContinueLevelWindow.h"
#include "screens/LevelButton.h"
#include "screens/MainMenu.h"
#include "screens/NotifyCloseWindow.h"
#include "screens/PlayLevelWindow.h"
#include "play/PowerHats.h"
#include "screens/ScreenBackdrop.h"
#include "screens/StarDisplay.h"
#include "shell/Manager.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "windows/Transition.h"

namespace {

const int FRAME_WIDTH = 1770;
const int FRAME_HEIGHT = 930;
const int BOX_WIDTH = 1300;
const int BOX_HEIGHT = 400;
const int BUTTON_SIZE = 140;
const int PER_ROW = 7;
const double FADE_SECONDS = 0.25;
const int FADE_OUT = 5;
const int FADE_IN = 6;

PGUI::Transition *makeFade(int kind) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  t->setDuration(FADE_SECONDS);
  return t;
}

// Gives null both when there is no manager and when no window has the name; callers test for it.
PGUI::Window *findWindow(const std::string &name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

PGUI::Label *makeCaption(PGUI::CanvasScaler *scaler, const char *text) {
  PGUI::Label *label = new PGUI::Label(scaler);
  label->setText(text);
  label->setFontByIndex(2);
  label->setColour(1, 1, 1, 0.7);
  label->setOffsetRelativeFlags(false, false);
  label->setPixelOffset(0, 9);
  label->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP);
  return label;
}

// Takes the widget out of its parent before deleting it, so the parent keeps no pointer to freed
// memory. Null is allowed.
void deleteWidget(PGUI::Window *widget) {
  if (!widget)
    return;
  if (PGUI::Window *parent = widget->getParent())
    parent->removeChild(widget);
  delete widget;
}

} // namespace

LevelSelect::LevelSelect() {
  LevelLocksListener::install(this);
  MainMenu::fillDisplay(*this, "levelselect", Options::getInstance());
  PGUI::CanvasScaler *scaler = getCanvasScaler();

  m_frame = new PGUI::FancyWindow(scaler, 1, false, "");
  m_frame->setOffsetRelativeFlags(false, false);
  m_frame->setSizeRelativeFlags(false, false);
  m_frame->setPixelSize(FRAME_WIDTH, FRAME_HEIGHT);
  m_frame->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  m_frame->createBackButton();
  m_frame->getBackButton()->setListener(this);
  addChild(m_frame);

  m_starDisplay = new StarDisplay(scaler);
  addChild(m_starDisplay);

  const int w = m_frame->getPixelWidth(), h = m_frame->getPixelHeight();
  // In a frame 1770 wide the buttons get 440 to 1740, exactly the 1300 of a box. With a height of
  // 930 the bonus box starts at 480, 30 below the end of the main box.
  m_buttonsLeft = w - 1330;
  m_buttonsRight = w - 30;
  m_mainTop = 50;
  m_mainBottom = 450;
  m_bonusTop = h - 450;
  m_bonusBottom = h - 50;
  for (PGUI::GraphicGroupBox **box : {&m_mainBox, &m_bonusBox}) {
    *box = new PGUI::GraphicGroupBox(scaler);
    (*box)->setOffsetRelativeFlags(false, false);
    (*box)->setSizeRelativeFlags(false, false);
    (*box)->setPixelSize(BOX_WIDTH, BOX_HEIGHT);
    (*box)->setAlignment(ALIGN_LEFT, ALIGN_TOP);
    m_frame->addChild(*box);
  }
  m_mainBox->setPixelOffset(m_buttonsLeft, m_mainTop);
  m_bonusBox->setPixelOffset(m_buttonsLeft, m_bonusTop);
  m_mainLabel = makeCaption(scaler, "Main Levels");
  m_mainBox->addChild(m_mainLabel);
  m_bonusLabel = makeCaption(scaler, "Bonus Levels");
  m_bonusBox->addChild(m_bonusLabel);

  // A square of 480, relative to the frame's content and centred on its height: from 225 to 705 in
  // a frame 930 high. The left edge reaches 20 outside the frame.
  m_worldPictureLeft = -20.0f;
  m_worldPictureRight = 460.0f;
  m_worldPictureTop = h / 2.0f - 240.0f;
  m_worldPictureBottom = h / 2.0f + 240.0f;

  m_drawOrderWindow = new PGUI::DrawOrderWindow(scaler);
  // The world picture is no widget of its own; drawWindows paints it when this child calls back.
  m_drawOrderWindow->setDrawOrderCallback(this);
  addChild(m_drawOrderWindow);

  m_notifyDialog = new NotifyCloseWindow(scaler);
  m_notifyDialog->setVisible(false);
  addChild(m_notifyDialog);

  ScriptManager::getInstance()->registerLevelSelectFunctions(this);
}

// Buttons keep the lock state they read in setLevel, so newly opened levels show only after a
// rebuild.
void LevelSelect::levelLocksOpened() {
  if (m_hasBeenShown)
    refresh();
}

LevelSelect::~LevelSelect() {
  // Goes first, so that no lock notice can call refresh while the widgets are being deleted.
  LevelLocksListener::remove(this);
  // A script that calls loadLevel later must not reach a deleted screen.
  if (ScriptManager::exists())
    ScriptManager::getInstance()->registerLevelSelectFunctions(nullptr);
  // Has to run while the frame still exists and before the pool is emptied: it takes the buttons
  // out of the frame and puts them in the pool, where the loop below deletes them.
  releaseButtons();
  for (LevelButton *button : m_buttonPool)
    delete button;
  m_buttonPool.clear();
  // Children stand before their parents here: labels, then the boxes that hold them, then the
  // frame.
  PGUI::Window *widgets[] = {m_mainLabel, m_bonusLabel, m_mainBox,        m_bonusBox,
                             m_frame,     m_starDisplay, m_drawOrderWindow, m_notifyDialog};
  for (PGUI::Window *widget : widgets)
    deleteWidget(widget);
  if (m_parent)
    m_parent->removeChild(this);
}

void LevelSelect::refresh() {
  releaseButtons();
  HubLevels *hub = LevelDefinitions::getInstance()->getHub(m_world);
  // The old buttons are already gone by now, so an unknown world leaves the boxes empty.
  if (!hub)
    return;
  std::vector<std::string> names;
  for (int i = 0; i < hub->getMainLevelCount(); ++i)
    names.push_back(hub->getMainLevel(i)->getName());
  layoutButtons(names, 1, false, m_buttonsLeft, m_mainTop, m_buttonsRight);
  // The gamepad starts on the newest open main level.
  for (auto it = m_buttons.rbegin(); it != m_buttons.rend(); ++it) {
    // Only main levels are in m_buttons at this point, so this search has to stay ahead of the
    // bonus layout. If all of them are locked, no button gets the priority.
    if (!(*it)->isLocked()) {
      (*it)->setFocusPriority(10);
      break;
    }
  }
  // Kept before the list is reused: bonus numbers carry on from the main ones, so after 10 main
  // levels the first bonus level is 11.
  const int mainCount = (int)names.size();
  names.clear();
  for (int i = 0; i < hub->getSideLevelCount(); ++i)
    names.push_back(hub->getSideLevel(i)->getName());
  layoutButtons(names, mainCount + 1, true, m_buttonsLeft, m_bonusTop, m_buttonsRight);
}

void LevelSelect::layoutButtons(const std::vector<std::string> &names, int firstNumber, bool isBonus, int left,
                                int top, int right) {
  const int count = (int)names.size();
  if (count == 0)
    return;
  // Between 440 and 1740 this gives (1300 - 1080) / 6 = 36, so buttons stand 176 apart.
  const int gap = (right - left - 1080) / 6;
  const int pitch = gap + BUTTON_SIZE;
  const int centre = (left + right) / 2;
  for (int i = 0; i < count; ++i) {
    const int row = i / PER_ROW;
    // Only one full row is taken off, so the layout is meant for two rows, up to 14 names.
    const int column = i < PER_ROW ? i : i - PER_ROW;
    // A short first row keeps the places of a full one; the second row is
    // centred on its own length.
    const int m = i < PER_ROW ? PER_ROW : count - PER_ROW;
    // Centres m buttons and their m - 1 gaps. Around a centre of 1090 a full row is 1196 wide and
    // starts at 492. With 9 names the second row holds 2, is 316 wide and puts them at 932 and
    // 1108.
    const int x = centre + pitch * column - ((m - 1) * gap + m * BUTTON_SIZE) / 2;
    const int y = top + 50 + pitch * row;

    LevelButton *button = nullptr;
    // The pool is used up before a new button is made, so the number of buttons grows only to the
    // most ever needed at once.
    if (!m_buttonPool.empty()) {
      button = m_buttonPool.back();
      m_buttonPool.pop_back();
    } else {
      button = new LevelButton(getCanvasScaler());
      ++m_buttonsMade;
    }
    // A pooled button may come from any place or world, so its level, size and position are all
    // set again.
    button->setLevel(firstNumber + i, isBonus, names[i], m_numPlayers, m_world);
    button->setOffsetRelativeFlags(false, false);
    button->setSizeRelativeFlags(false, false);
    button->setPixelSize(BUTTON_SIZE, BUTTON_SIZE);
    // The circle reaches past the button's half width of 70, yet neighbours 176 apart do not
    // overlap, as two radii make 168.
    button->setHitCircle(BUTTON_SIZE / 2, BUTTON_SIZE / 2, 84);
    button->setAlignment(ALIGN_LEFT, ALIGN_TOP);
    button->setPixelOffset(x, y);
    m_buttons.push_back(button);
    m_frame->addChild(button);
    button->setListener(this);
  }
}

// Moves the buttons to the pool without deleting them. A second call in a row does no harm, which
// matters because both the end of the fade-out and the next refresh call it.
void LevelSelect::releaseButtons() {
  // Without the navigation there is nothing to forget; asking for it here
  // would build it again during the shutdown.
  PGUI::ControllerOnMenus *navigation =
      PGUI::ControllerOnMenus::exists() ? PGUI::ControllerOnMenus::getInstance() : nullptr;
  for (LevelButton *button : m_buttons) {
    // The navigation must drop the button before it leaves the frame, or it could go on steering
    // to one that is no longer shown.
    if (navigation)
      navigation->forgetWidget(button);
    // Takes back the priority refresh may have given; a reused button would otherwise draw the
    // gamepad to the wrong level.
    button->setFocusPriority(0);
  }
  for (LevelButton *button : m_buttonPool) {
    if (navigation)
      navigation->forgetWidget(button);
    button->setFocusPriority(0);
  }
  if (navigation)
    navigation->forgetWidget(m_frame->getBackButton());
  for (LevelButton *button : m_buttons) {
    m_frame->removeChild(button);
    m_buttonPool.push_back(button);
  }
  m_buttons.clear();
}

bool LevelSelect::switchTo(const std::string &name) {
  PGUI::Window *target = findWindow(name);
  // Nothing has been changed yet, so on failure the screen simply stays as it is.
  if (!target) {
    DebugLog::getInstance()->write("LevelSelect: no window " + name);
    return false;
  }
  PGUI::Transition *out = makeFade(FADE_OUT);
  // The fade-in is chained to the fade-out and meant for the target, so the two windows change
  // over one after the other.
  out->setNext(makeFade(FADE_IN));
  out->setNextWindow(target);
  setTransition(out);
  setAlwaysActive(false);
  return true;
}

void LevelSelect::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_frame->getBackButton()) {
    PGUI::Window *hub = findWindow("hubselect");
    if (!hub) {
      DebugLog::getInstance()->write("LevelSelect: no window hubselect");
      return;
    }
    // The hub is made active and brought to the front before the fade starts, since switchTo only
    // sets up the transitions.
    hub->setAlwaysActive(true);
    Manager::getInstance()->bringWindowToFrontByName("hubselect");
    switchTo("hubselect");
    return;
  }
  // Only buttons in use are compared; a click from any other sender is ignored.
  for (LevelButton *button : m_buttons) {
    if (sender == button) {
      openLevel(button);
      return;
    }
  }
}

void LevelSelect::openLevel(LevelButton *button) {
  // A locked level opens the notice and stays on this screen. The star count is valid here because
  // setLevel reads it for locked bonus levels.
  if (button->isLocked()) {
    if (button->isBonus())
      m_notifyDialog->setText("Earn " + std::to_string(button->getStarsNeeded()) +
                              " stars to unlock this level.");
    else
      m_notifyDialog->setText("Beat the previous levels to unlock this one.");
    m_notifyDialog->setVisible(true);
    return;
  }
  const std::string &name = button->getLevelName();
  const int difficulty = Options::getInstance()->getDifficulty();
  // A save counts only for the same level, difficulty and player count. One made at another
  // difficulty leads to the ordinary prompt.
  const bool saved = MidLevelProgress::getInstance()->has(name, difficulty, m_numPlayers);
  const std::string targetName = saved ? "continuelevelwindow" : "playlevelwindow";
  PGUI::Window *target = findWindow(targetName);
  if (!target) {
    DebugLog::getInstance()->write("LevelSelect: no window " + targetName);
    return;
  }
  // The prompt gets its level before the switch, so it already holds the right one when it fades
  // in.
  if (saved) {
    if (ContinueLevelWindow *prompt = dynamic_cast<ContinueLevelWindow *>(target))
      prompt->setLevel(name, m_numPlayers, m_world);
  } else if (PlayLevelWindow *prompt = dynamic_cast<PlayLevelWindow *>(target)) {
    prompt->setLevel(name, m_numPlayers, m_world);
  }
  target->setAlwaysActive(true);
  switchTo(targetName);
}

int LevelSelect::loadLevelFromScript(lua_State *state) {
  // Stricter than Lua's own conversion: a number is refused too, although Lua could turn it into
  // text.
  if (lua_type(state, 1) != LUA_TSTRING) {
    DebugLog::getInstance()->write(std::string("loadLevel: the level name is a ") + luaL_typename(state, 1) +
                                   " value, not text");
    // The returned 0 tells Lua that the call leaves no results on the stack.
    return 0;
  }
  if (!isVisible())
    return 0;
  // Goes straight to the start, without the lock test or the prompts of openLevel.
  PlayLevelWindow::startLevel(this, ScriptManager::textArgument(state, 1), m_numPlayers, m_world);
  return 0;
}

void LevelSelect::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  // Waits for the end of the fade-out, so the buttons stay in place while the screen is still
  // fading.
  if (!endsVisible)
    releaseButtons();
}

void LevelSelect::updateSelf() {
  // The dialog only reports that it wants to close; hiding it is done here, at the next update.
  if (m_notifyDialog->isVisible() && m_notifyDialog->isCloseRequested())
    m_notifyDialog->setVisible(false);
  PGUI::Window::updateSelf();
}

void LevelSelect::onShown() {
  PGUI::Window::onShown();
  // Never cleared again, so from the first showing on, opened locks rebuild the buttons even while
  // the screen is hidden.
  m_hasBeenShown = true;
  // The star total is read anew at each showing, as levels may have been played since the last
  // one.
  m_starDisplay->refresh();
}

void LevelSelect::draw() { drawScreenBackdrop(this); }

void LevelSelect::drawWindows() {
  CharWorldGUIDraw *item = PowerHats::getInstance()->getWorldItem(m_world);
  // A world without an item simply gets no picture.
  if (!item)
    return;
  const float alpha = (float)getEffectiveAlpha();
  const float left = m_frame->getContentLeft() + m_worldPictureLeft;
  const float right = m_frame->getContentLeft() + m_worldPictureRight;
  const float top = m_frame->getContentTop() + m_worldPictureTop;
  const float bottom = m_frame->getContentTop() + m_worldPictureBottom;
  // The shadow is the same picture in black, 15 canvas units to the right and down, and is drawn
  // first so that the picture covers it.
  item->draw(canvasToScreenXf(left + 15), canvasToScreenYf(top + 15), canvasToScreenXf(right + 15),
             canvasToScreenYf(bottom + 15), 0.0f, 0.0f, 0.0f, 0.15f * alpha);
  item->draw(canvasToScreenXf(left), canvasToScreenYf(top), canvasToScreenXf(right), canvasToScreenYf(bottom), 1.0f,
             1.0f, 1.0f, alpha);
}
