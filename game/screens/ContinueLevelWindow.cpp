#include "screens/ContinueLevelWindow.h"

#include "containers/FancyWindow.h"
#include "core/LevelDefinitions.h"
#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "graphics/Shapes.h"
#include "screens/PlayLevelWindow.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/GraphicButton.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

const int BUTTON_WIDTH = 360;
const int BUTTON_MARGIN = 30;

PGUI::TextButton *makeButton(PGUI::CanvasScaler *scaler, const char *text, int horizontal) {
  PGUI::TextButton *button = new PGUI::TextButton(0, scaler);
  button->setText(text);
  button->setOffsetRelativeFlags(false, false);
  button->setSizeRelativeFlags(false, false);
  button->setPixelOffset(BUTTON_MARGIN, BUTTON_MARGIN);
  button->setPixelWidth(BUTTON_WIDTH);
  button->setAlignment(horizontal, PGUI::Window::ALIGN_BOTTOM);
  return button;
}

} // namespace

ContinueLevelWindow::ContinueLevelWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  createCanvasScaler(Options::getDesignWidth(), Options::getDesignHeight());
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setName("continuelevelwindow");
  setAlwaysActive(false);
  setRaiseOnClick(false);
  PGUI::CanvasScaler *canvas = getCanvasScaler();

  m_frame = new PGUI::FancyWindow(canvas, 1, false, "");
  m_frame->setOffsetRelativeFlags(false, false);
  m_frame->setSizeRelativeFlags(false, false);
  m_frame->setPixelSize(m_frameWidth, m_frameHeight);
  m_frame->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  addChild(m_frame);
  m_frame->createBackButton();
  m_frame->getBackButton()->setListener(this);

  m_textBox = new PGUI::TextBox(canvas, ALIGN_CENTRE, ALIGN_CENTRE);
  m_textBox->setTextColour(1, 1, 1, 1);
  // The box shows only its text.
  m_textBox->setBackgroundColour(1, 1, 1, 0);
  m_textBox->setBarColour(1, 1, 1, 0);
  m_textBox->setLineSpacing(14);
  m_textBox->setOffsetRelativeFlags(false, false);
  m_textBox->setSizeRelativeFlags(false, false);
  m_textBox->setPixelOffset(0, 0);
  m_textBox->setPixelSize(m_frameWidth - 60, m_frameHeight - 140);
  m_textBox->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_frame->addChild(m_textBox);

  m_restartButton = makeButton(canvas, "Restart", ALIGN_LEFT);
  m_restartButton->setListener(this);
  m_frame->addChild(m_restartButton);
  m_continueButton = makeButton(canvas, "Continue", ALIGN_RIGHT);
  m_continueButton->setFocusPriority(10);
  m_continueButton->setListener(this);
  m_frame->addChild(m_continueButton);
}

ContinueLevelWindow::~ContinueLevelWindow() {
  PGUI::Window *widgets[] = {m_textBox, m_restartButton, m_continueButton, m_frame};
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

void ContinueLevelWindow::setLevel(const std::string &name, int players, int world) {
  m_levelName = name;
  m_numPlayers = players;
  m_world = world;
  m_textBox->setText(StringTable::getInstance()->getString(
      "continuelevel", LevelDefinitions::getInstance()->levelDisplayName(name, false, players)));
}

void ContinueLevelWindow::showPlayLevelWindow() {
  PlayLevelWindow *play =
      Manager::exists() ? dynamic_cast<PlayLevelWindow *>(Manager::getInstance()->findWindow("playlevelwindow"))
                        : nullptr;
  if (!play)
    return;
  play->setAlwaysActive(true);
  play->setLevel(m_levelName, m_numPlayers, m_world);
  PGUI::Transition *fadeOut = new PGUI::Transition();
  fadeOut->setType(PGUI::Transition::OVERLAY_IN);
  fadeOut->setDuration(0.25);
  PGUI::Transition *fadeIn = new PGUI::Transition();
  fadeIn->setType(PGUI::Transition::OVERLAY_OUT);
  fadeIn->setDuration(0.25);
  fadeOut->setNext(fadeIn);
  fadeOut->setNextWindow(play);
  setTransition(fadeOut);
  setAlwaysActive(false);
}

void ContinueLevelWindow::continueLevel() {
  DebugLog::getInstance()->write("\n\nSetTransitionToLevel: " + m_levelName);
  PlayLevelWindow::startOrLoad(this, m_levelName, m_numPlayers, m_world);
}

void ContinueLevelWindow::backToLevelSelect() { PlayLevelWindow::backToLevelSelectFrom(this); }

void ContinueLevelWindow::draw() {
  if (Manager::exists()) {
    Manager *manager = Manager::getInstance();
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, manager->getScreenWidth(), manager->getScreenHeight(), 0, 0,
                                          0, getEffectiveAlpha());
  }
  PGUI::Window::draw();
}

void ContinueLevelWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_frame->getBackButton()) {
    backToLevelSelect();
  } else if (sender == m_restartButton) {
    MidLevelProgress::getInstance()->remove(m_levelName, Options::getInstance()->getDifficulty(), m_numPlayers);
    showPlayLevelWindow();
  } else if (sender == m_continueButton) {
    continueLevel();
  }
}
