/*
 * Shows a level's star scores and best result and starts it. setLevel stores the choice and
 * refills the panel; the play button then runs SetTransitionToLevel, which records the level in
 * the progress and hands over to startOrLoad. That either opens the loading window or calls
 * startLevel, which loads the level, picks the game or its comic as the next window and sets up
 * the music. The start and return functions that take a caller fade out that window, so other
 * screens can use them too.
 */
#include "screens/PlayLevelWindow.h"

#include "containers/FancyWindow.h"
#include "containers/GraphicGroupBox.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/LevelResult.h"
#include "core/Options.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "graphics/Shapes.h"
#include "play/GameWindow.h"
#include "screens/BigStarWindow.h"
#include "play/Comic.h"
#include "screens/ComicWindow.h"
#include "screens/LevelLoadingWindow.h"
#include "screens/LevelSelect.h"
#include "screens/MainMenu.h"
#include "screens/StarDisplay.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"
#include "world/MultiLevel.h"

// Stays false until startOrLoad has handled a named level, and is not reset here afterwards.
bool PlayLevelWindow::s_levelStartedOnce = false;

namespace {

PGUI::Transition *makeTransition(int kind, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  t->setDuration(seconds);
  return t;
}

PGUI::Window *findWindow(const char *name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

// Relative flags are switched off first so that the offset and later sizes count as pixels and not
// as fractions of the parent.
void place(PGUI::Window *w, int x, int y, int horizontal, int vertical) {
  w->setOffsetRelativeFlags(false, false);
  w->setSizeRelativeFlags(false, false);
  w->setPixelOffset(x, y);
  w->setAlignment(horizontal, vertical);
}

} // namespace

PlayLevelWindow::PlayLevelWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  MainMenu::fillDisplay(*this, "playlevelwindow", Options::peekInstance());
  // Read back from the window and not taken from the parameter, which is null by default.
  PGUI::CanvasScaler *canvas = getCanvasScaler();

  m_frame = new PGUI::FancyWindow(canvas, 1, false, "");
  place(m_frame, 0, 0, ALIGN_CENTRE, ALIGN_CENTRE);
  m_frame->setPixelSize(m_frameWidth, m_frameHeight);
  addChild(m_frame);
  m_frame->setTitleWithinMargins(true);
  // Stands only until setLevel puts the level's display name here.
  m_frame->setTitle("Play Level");
  m_frame->createBackButton();
  m_frame->getBackButton()->setListener(this);

  m_starDisplay = new StarDisplay(canvas);
  addChild(m_starDisplay);

  m_box = new PGUI::GraphicGroupBox(canvas);
  place(m_box, 0, 80, ALIGN_CENTRE, ALIGN_TOP);
  m_box->setPixelSize(BOX_WIDTH, BOX_HEIGHT);
  m_frame->addChild(m_box);

  m_oneStar = new BigStarWindow(canvas);
  place(m_oneStar, 20, 40, ALIGN_LEFT, ALIGN_TOP);
  m_box->addChild(m_oneStar);
  m_twoStars = new BigStarWindow(canvas);
  place(m_twoStars, 0, 20, ALIGN_CENTRE, ALIGN_TOP);
  m_box->addChild(m_twoStars);
  m_threeStars = new BigStarWindow(canvas);
  place(m_threeStars, 20, 40, ALIGN_RIGHT, ALIGN_TOP);
  m_box->addChild(m_threeStars);

  m_playButton = new PGUI::TextButton(0, canvas);
  m_playButton->setText(StringTable::getInstance()->getString("playlevelwindowplaybutton"));
  // Half of the leftover width centres a left-aligned button, and the extra 4 moves it slightly to
  // the right of the middle.
  place(m_playButton, (m_frameWidth - PLAY_BUTTON_WIDTH) / 2 + 4, m_playButtonBottom, ALIGN_LEFT, ALIGN_BOTTOM);
  m_playButton->setPixelWidth(PLAY_BUTTON_WIDTH);
  m_playButton->setFocusPriority(10);
  m_playButton->setListener(this);
  m_frame->addChild(m_playButton);

  m_bestScoreLabel = new PGUI::Label(canvas);
  m_bestScoreLabel->setText("Best Score:");
  m_bestScoreLabel->setColour(1, 1, 1, 1);
  place(m_bestScoreLabel, 0, 10, ALIGN_CENTRE, ALIGN_BOTTOM);
  m_box->addChild(m_bestScoreLabel);
}

PlayLevelWindow::~PlayLevelWindow() {
  // Children come before their holders: the labels and stars leave the box, the box and the play
  // button leave the frame, and only then is the frame deleted.
  PGUI::Window *widgets[] = {m_playButton, m_bestScoreLabel, m_oneStar, m_twoStars, m_threeStars,
                             m_box,        m_frame,          m_starDisplay};
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

void PlayLevelWindow::setLevel(const std::string &name, int players, int world) {
  m_levelName = name;
  m_numPlayers = players;
  m_world = world;
  m_frame->setTitle(LevelDefinitions::getInstance()->levelDisplayName(name, false, players));
  // fillPanel reads m_levelName and m_numPlayers, so they must be stored before this call.
  fillPanel();
  const int header = m_frame->getHeaderHeight();
  // The box sits 20 below the header, whatever its height; a header of 60 gives 80, the offset
  // used in the constructor.
  m_box->setPixelOffset(0, header + 20);
  // Adds up from top to bottom: header, gap, box, the button's distance from the bottom edge, the
  // button itself and 25 to spare. Changing the box offset above means changing this sum as well.
  m_frame->setPixelHeight(header + 20 + m_box->getPixelHeight() + m_playButtonBottom + m_playButton->getPixelHeight() +
                          25);
}

void PlayLevelWindow::fillPanel() {
  const int difficulty = Options::getInstance()->getDifficulty();
  LevelProgress *progress = LevelProgress::getInstance();
  // Filled in by getLevelResult; the starting values stand for a level that was not completed.
  bool completed = false;
  int best = 0;
  progress->getLevelResult(difficulty, m_levelName, m_numPlayers, completed, best);
  const LevelResult *result = progress->findLevelResult(difficulty, m_levelName, m_numPlayers);
  const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(m_levelName, m_numPlayers);

  // A level without a definition shows 0 for the three scores and lights no star.
  m_oneStar->setNumber(entry ? entry->getOneStarScore(difficulty) : 0);
  m_twoStars->setNumber(entry ? entry->getTwoStarScore(difficulty) : 0);
  m_threeStars->setNumber(entry ? entry->getThreeStarScore(difficulty) : 0);
  // Stars need a definition, a stored result and completion; a result that merely exists, such as
  // the one added when a level starts, earns none.
  const int stars = entry && result && result->isCompleted() ? entry->starsForResult(*result) : 0;
  // Lights from the left: with 2 stars the first two tests hold and the third, which asks for
  // exactly 3, fails.
  m_oneStar->setLit(stars >= 1);
  m_twoStars->setLit(stars >= 2);
  m_threeStars->setLit(stars == 3);
  m_bestScoreLabel->setText(std::string("Best Score: ") + (completed ? intToGroupedString(best) : "-"));
}

void PlayLevelWindow::SetTransitionToLevel() {
  DebugLog::getInstance()->write("\n\nSetTransitionToLevel: " + m_levelName);
  // An empty name is no level: it gets no result in the profile.
  if (m_levelName.empty())
    return;
  // The level gets its entry in the progress before play begins, and the level states are
  // refreshed only when the call reports true.
  if (LevelProgress::getInstance()->addLevelResult(Options::getInstance()->getDifficulty(), m_levelName, m_numPlayers))
    LevelDefinitions::getInstance()->refreshLevelStates();
  startOrLoad(this, m_levelName, m_numPlayers, m_world);
}

void PlayLevelWindow::startOrLoad(PGUI::Window *caller, const std::string &name, int players, int world) {
  if (name.empty())
    return;
  // A direct start needs both conditions. The first single level goes through the loading window
  // because the flag is still false, and the next one starts at once; a level with 3 sub-levels
  // takes the loading window each time.
  if (countMultiLevelSubLevels(name) <= 1 && s_levelStartedOnce) {
    startLevel(caller, name, players, world);
  } else if (LevelLoadingWindow *loading = dynamic_cast<LevelLoadingWindow *>(findWindow("levelloadingwindow"))) {
    loading->setMode(0);
    loading->setLevel(name, players, world);
    loading->setAlwaysActive(true);
    // No exists check is needed: findWindow gives a window only when there is a Manager.
    Manager::getInstance()->bringWindowToFront(loading);
    caller->setTransition(makeTransition(PGUI::Transition::HIDE, 0.25));
    caller->setAlwaysActive(false);
    loading->setTransition(makeTransition(PGUI::Transition::FADE_IN, 0.25));
  } else {
    DebugLog::getInstance()->write("No level loading window for " + name);
  }
  s_levelStartedOnce = true;
}

void PlayLevelWindow::startLevel(PGUI::Window *caller, const std::string &name, int players, int world) {
  GameWindow *game = dynamic_cast<GameWindow *>(findWindow("gamewindow"));
  // Tested before the caller is touched, so without a play screen the caller stays active and
  // usable.
  if (!game) {
    DebugLog::getInstance()->write("No play screen to start " + name);
    return;
  }
  // The caller goes on top so that its fade hides the change to the game behind it.
  Manager::getInstance()->bringWindowToFront(caller);
  PGUI::Transition *fadeOut = makeTransition(PGUI::Transition::OVERLAY_IN, 0.25);
  fadeOut->setNext(makeTransition(PGUI::Transition::OVERLAY_OUT, 0.25));
  IntroLoop::getInstance()->fadeOut(0.3);

  // Loading must come first: the comic, its start script and the song list below are taken from
  // the game once it holds this level.
  game->loadLevel(name, players, world);
  game->runComicStartScript();

  PGUI::Window *target = game;
  ComicWindow *comicWindow = dynamic_cast<ComicWindow *>(findWindow("comicwindow"));
  // With a comic set but no comic window to show it, play starts directly, so the player is not
  // left with a paused game.
  if (game->getComic() && game->getComic()->isSet() && comicWindow) {
    // The comic's end starts play: the game stays paused behind it.
    comicWindow->setMode(ComicWindow::MODE_NONE);
    comicWindow->setComic(game->getComic());
    comicWindow->setVisible(true);
    comicWindow->setAlwaysActive(true);
    target = comicWindow;
  } else {
    game->setAlwaysActive(true);
    game->setPaused(false);
  }
  // Set only now because the target depends on the comic check above.
  fadeOut->setNextWindow(target);
  caller->setTransition(fadeOut);
  caller->setAlwaysActive(false);

  MusicSystem *music = MusicSystem::getInstance();
  // Cleared first so that songs allowed by the previous level do not carry over.
  music->clearAllowedSongs();
  if (MultiLevel *level = game->getMultiLevel())
    for (int song : level->getAllowedSongs())
      music->addAllowedSong(song);
  // Requested after the list is filled, so the choice is made from this level's songs.
  music->requestNewSong(true);
  music->setAutoPlay(true);
}

void PlayLevelWindow::backToLevelSelect() { backToLevelSelectFrom(this); }

void PlayLevelWindow::backToLevelSelectFrom(PGUI::Window *caller) {
  PGUI::Window *select = findWindow("levelselect");
  // Without the level select there is nowhere to go, so the caller stays as it is.
  if (!select)
    return;
  select->setAlwaysActive(true);
  // Refreshed before the fade brings it into view, so it does not appear with outdated level
  // states.
  if (LevelSelect *levels = dynamic_cast<LevelSelect *>(select))
    levels->refresh();
  PGUI::Transition *fadeOut = makeTransition(PGUI::Transition::OVERLAY_IN, 0.25);
  fadeOut->setNext(makeTransition(PGUI::Transition::OVERLAY_OUT, 0.25));
  fadeOut->setNextWindow(select);
  caller->setTransition(fadeOut);
  caller->setAlwaysActive(false);
}

void PlayLevelWindow::draw() {
  if (Manager::exists()) {
    Manager *manager = Manager::getInstance();
    // Paints the whole screen black, not just the design canvas, so no older picture shows around
    // it. The effective alpha makes the black fade together with the window.
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, manager->getScreenWidth(), manager->getScreenHeight(), 0, 0,
                                          0, getEffectiveAlpha());
  }
  PGUI::Window::draw();
}

void PlayLevelWindow::onShown() {
  PGUI::Window::onShown();
  // Done at each showing, since the star count may have changed while the dialog was hidden.
  m_starDisplay->refresh();
}

void PlayLevelWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_playButton)
    SetTransitionToLevel();
  else if (sender == m_frame->getBackButton())
    backToLevelSelect();
}
