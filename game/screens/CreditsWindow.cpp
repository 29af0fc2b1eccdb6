/*
 * Scrolls a text up the window until it has passed the top, then moves on to the next window.
 * Activation puts the text at the bottom edge, updates move it up by the elapsed step time, and
 * draw() paints it under the skip button. The end of the text, an unhandled back press and the
 * skip button all lead to finish(), which picks the next window by whether the credits follow the
 * end of the game.
 */
#include "screens/CreditsWindow.h"

#include <cstdio>

#include "core/Options.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "data/Paths.h"
#include "input/ControllerOnMenus.h"
#include "screens/MainMenu.h"
#include "screens/TextBlock.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "text/Fonts.h"
#include "text/StringTable.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

PGUI::Transition *makeTransition(int kind, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  t->setDuration(seconds);
  return t;
}

// fgets takes at most 999 characters a call and keeps the newline, so a longer line arrives in
// several pieces that join up unchanged.
std::string readWholeText(const std::string &path) {
  std::string text;
  FILE *file = fopen(path.c_str(), "r");
  if (!file)
    return text;
  char piece[1000];
  while (fgets(piece, sizeof(piece), file))
    text += piece;
  fclose(file);
  return text;
}

} // namespace

CreditsWindow::CreditsWindow() {
  MainMenu::fillDisplay(*this, "creditswindow", Options::getInstance());

  m_skipButton = new PGUI::TextButton(0, getCanvasScaler());
  m_skipButton->setText(StringTable::getInstance()->getString("skipcredits"));
  m_skipButton->setOffsetRelativeFlags(false, false);
  m_skipButton->setSizeRelativeFlags(false, false);
  m_skipButton->setPixelWidth(240);
  m_skipButton->setPixelOffset(20, 20);
  m_skipButton->setAlignment(ALIGN_RIGHT, ALIGN_BOTTOM);
  m_skipButton->setListener(this);
  addChild(m_skipButton);
}

CreditsWindow::~CreditsWindow() {
  if (PGUI::Window *parent = m_skipButton->getParent())
    parent->removeChild(m_skipButton);
  delete m_skipButton;
  if (m_parent)
    m_parent->removeChild(this);
}

void CreditsWindow::onActivated() {
  PGUI::Window::onActivated();
  // Cleared so that a second showing can end by itself again.
  m_finished = false;
  m_scrollPosition = (float)getPixelHeight();
}

// Both updateSelf() and draw() call this, so the block exists whichever runs first. The wrap width
// is the window's width at that first call.
void CreditsWindow::loadText() {
  if (m_textBlock)
    return;
  m_textBlock.reset(new TextBlock(getCanvasScaler()));
  m_textBlock->setText(readWholeText(Paths::getInstance()->getStringsFolder() + "credits.txt"));
  m_textBlock->setWrapWidth(getPixelWidth());
  m_textBlock->setBoxHeight(10000);
  m_textBlock->setLineSpacing(10);
  m_textBlock->setTextAlignment(TextBlock::ALIGN_CENTRE);
  m_textBlock->setBoxAlignment(TextBlock::BOX_TOP);
  m_textBlock->setFont(Fonts::getInstance()->getFont(2));
  m_textBlock->setColour(1.0f, 1.0f, 1.0f, 1.0f);
}

void CreditsWindow::updateSelf() {
  if (Manager::exists())
    Manager::getInstance()->requestBackgroundFill();
  PGUI::Window::updateSelf();
  loadText();
  m_scrollPosition -= (float)(SCROLL_SPEED * Timer::getInstance()->getStepTime());
  // Once closing has begun the text still scrolls, but back presses are no longer consumed here.
  if (m_finished)
    return;
  // The text has to rise by its whole height past the content top: in a window 1080 high, a text
  // 3000 high travels 4080 units, which takes 27.2 seconds.
  if (m_scrollPosition < -m_textBlock->getHeight())
    finish();
  else if (PGUI::ControllerOnMenus::getInstance()->consumeUnhandledBack())
    finish();
}

void CreditsWindow::draw() {
  loadText();
  m_textBlock->setAlphaFactor(1.0f);
  m_textBlock->draw(getPixelWidth() / 2 - 0.5f * m_textBlock->getWrapWidth(), getContentTop() + m_scrollPosition);
  // Drawn after the text so that the skip button lies over it.
  PGUI::Window::draw();
}

void CreditsWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_skipButton)
    finish();
}

void CreditsWindow::finish() {
  PGUI::Transition *first = nullptr;
  PGUI::Transition *second = nullptr;
  const char *targetName = nullptr;
  if (m_afterGameEnd) {
    IntroLoop::getInstance()->playFadeIn(1.5);
    MusicSystem *music = MusicSystem::getInstance();
    music->fadeOut(0.6);
    music->setAutoPlay(false);
    Options::getInstance()->setPlayedCredits(true);
    first = makeTransition(5, 1.0);
    second = makeTransition(9, 0.5);
    second->setSecondType(8);
    second->setAngle(90.0);
    targetName = "victorywindow";
  } else {
    first = makeTransition(5, 0.25);
    second = makeTransition(6, 0.25);
    targetName = "optionswindow";
  }
  setTransition(first);
  setAlwaysActive(false);
  PGUI::Window *target = Manager::exists() ? Manager::getInstance()->findWindow(targetName) : nullptr;
  if (target) {
    target->setAlwaysActive(true);
    first->setNext(second);
    first->setNextWindow(target);
  } else {
    // Without a target no transition takes the second one over, so it is deleted here.
    delete second;
  }
  m_finished = true;
}
