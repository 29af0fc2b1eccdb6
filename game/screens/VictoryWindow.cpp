/*
 * Scores a finished level, stores the result and then replays the score as a timed count-up before
 * giving way to the next screen. setEatenList has to come before recordLevelEnd, which adds up the
 * counts in that list. m_state carries the sequence: recordLevelEnd sets STATE_SCORED, the end of
 * the entry transition moves it to STATE_ENTERED, and countUp, run from updateSelf while m_ready
 * is set, takes it on to STATE_DONE. Presses only set flags; countUp reads them to shorten the
 * counts and, at the end, to call leave.
 */
#include "screens/VictoryWindow.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "containers/FancyWindow.h"
#include "containers/GraphicGroupBox.h"
#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/LevelResult.h"
#include "core/Options.h"
#include "core/TotalEntitiesEaten.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "entity/ElementEntity.h"
#include "online/PellamSteamworks.h"
#include "core/EatenEntry.h"
#include "play/GameWindow.h"
#include "play/PointsRecord.h"
#include "screens/BigStarWindow.h"
#include "screens/HubSelect.h"
#include "screens/LevelSelect.h"
#include "screens/MainMenu.h"
#include "screens/StarDisplay.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "text/StringTable.h"
#include "widgets/Label.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

const int GRID_BOTTOM_MARGIN = 36;
const int EATEN_LABEL_LIFT = 6;
const int SCORE_BOX_HEIGHT = 300;
// Wide enough for the three big stars, which stand in it.
const int SCORE_BOX_WIDTH = 540;
const int GAP = 16;
const int SCORE_BOX_TOP = 80;
const int FRAME_BOTTOM_PART = 164;
// 80 + 300 + 16 = 396. setEatenList builds the eaten label's offset and the frame's height on this
// value.
const int GRID_TOP = SCORE_BOX_TOP + SCORE_BOX_HEIGHT + GAP;
const int WORLD_COUNT = 7;
const int LAST_HUB_WORLD = 5;
const double BLINK_PERIOD = 0.3;

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

// Halves go upwards for negative values too: 2.5 gives 3 and -2.5 gives -2.
int nearest(double x) { return (int)std::floor(x + 0.5); }

double clamp01(double x) { return std::max(0.0, std::min(1.0, x)); }

// The points record keeps its points within -INT_MAX..INT_MAX; a sum of two
// scores is added in 64 bits and kept there too.
int clampedSum(int a, int b) {
  const long long sum = (long long)a + b;
  // 2,000,000,000 + 1,000,000,000 does not fit an int and ends at INT_MAX, 2147483647.
  return (int)std::max((long long)-INT_MAX, std::min((long long)INT_MAX, sum));
}

// Null without a manager. Callers put the result through dynamic_cast, which passes null on, so
// one test after the cast covers both null and a window of another class.
PGUI::Window *findWindow(const char *name) {
  return Manager::exists() ? Manager::getInstance()->findWindow(name) : nullptr;
}

// A negative secondKind means no second type, and the angle is then left alone. The caller has to
// hand the new transition on or delete it, as leave does.
PGUI::Transition *makeTransition(int kind, int secondKind, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  if (secondKind >= 0) {
    t->setSecondType(secondKind);
    t->setAngle(90.0);
  }
  t->setDuration(seconds);
  return t;
}

// Compares pointers, so entry has to be the very object the definitions hold, not a copy. Worlds
// without a hub or without main levels are passed over, which also keeps the index from becoming
// -1.
bool isLastLevelOfAWorld(const LevelEntry *entry) {
  LevelDefinitions *definitions = LevelDefinitions::getInstance();
  for (int world = 0; world < WORLD_COUNT; ++world) {
    const HubLevels *hub = definitions->getHub(world);
    if (hub && hub->getMainLevelCount() > 0 && hub->getMainLevel(hub->getMainLevelCount() - 1) == entry)
      return true;
  }
  return false;
}

PGUI::Label *makeLabel(PGUI::CanvasScaler *scaler, int top, int font, const std::string &text) {
  PGUI::Label *label = new PGUI::Label(scaler);
  label->setFontByIndex(font);
  label->setOffsetRelativeFlags(false, false);
  label->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP);
  label->setPixelOffset(0, top);
  label->setText(text);
  return label;
}

PGUI::GraphicGroupBox *makeBox(PGUI::CanvasScaler *scaler, int width, int height, int top) {
  PGUI::GraphicGroupBox *box = new PGUI::GraphicGroupBox(scaler);
  box->setOffsetRelativeFlags(false, false);
  box->setSizeRelativeFlags(false, false);
  box->setPixelSize(width, height);
  box->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP);
  box->setPixelOffset(0, top);
  return box;
}

} // namespace

// The heights of the frame and the grid box and the offset of the eaten label are provisional. The
// closing setEatenList(nullptr) replaces them, so it has to stay behind the creation of all three
// widgets.
VictoryWindow::VictoryWindow() {
  MainMenu::fillDisplay(*this, "victorywindow", Options::getInstance());
  PGUI::CanvasScaler *scaler = getCanvasScaler();

  StringTable *strings = StringTable::getInstance();
  m_frame = new PGUI::FancyWindow(scaler, 1, false, "");
  m_frame->setOffsetRelativeFlags(false, false);
  m_frame->setSizeRelativeFlags(false, false);
  m_frame->setPixelSize(600, 1000);
  m_frame->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  addChild(m_frame);
  // Through the setter, as every dialog: the title area is measured for the
  // title, which a title given to the constructor keeps at its default.
  m_frame->setTitle(strings->getString("victorywindowtitle"));

  m_starDisplay = new StarDisplay(scaler);
  addChild(m_starDisplay);

  m_scoreBox = makeBox(scaler, SCORE_BOX_WIDTH, SCORE_BOX_HEIGHT, SCORE_BOX_TOP);
  m_frame->addChild(m_scoreBox);
  m_gridBox = makeBox(scaler, GRID_WIDTH, 426, GRID_TOP);
  m_frame->addChild(m_gridBox);

  const int starAlign[3] = {ALIGN_LEFT, ALIGN_CENTRE, ALIGN_RIGHT};
  // The middle star stands 20 higher than the outer two.
  const int starTop[3] = {110, 90, 110};
  for (int k = 0; k < 3; ++k) {
    m_stars[k] = new BigStarWindow(scaler);
    m_stars[k]->setOffsetRelativeFlags(false, false);
    m_stars[k]->setAlignment(starAlign[k], ALIGN_TOP);
    m_stars[k]->setPixelOffset(50, starTop[k]);
    m_frame->addChild(m_stars[k]);
  }

  m_continueButton = new PGUI::TextButton(0, scaler);
  m_continueButton->setText(strings->getString("continue"));
  m_continueButton->setTooltip(true, strings->getString("victorycontinuetip"));
  m_continueButton->setOffsetRelativeFlags(false, false);
  m_continueButton->setSizeRelativeFlags(false, false);
  m_continueButton->setPixelWidth(330);
  m_continueButton->setAlignment(ALIGN_CENTRE, ALIGN_BOTTOM);
  m_continueButton->setPixelOffset(0, 30);
  m_continueButton->setFocusPriority(10);
  m_continueButton->setBackPriority(10);
  m_continueButton->setListener(this);
  m_frame->addChild(m_continueButton);

  m_totalLabel = makeLabel(scaler, 260, 4, "0");
  m_totalLabel->setShadow(true, 2, 2);
  m_totalLabel->setShadowColour(0, 0, 0, 0.5);
  m_frame->addChild(m_totalLabel);
  m_eatLabel = makeLabel(scaler, 316, 2, "Eat Score:");
  m_eatLabel->setColour(1, 1, 1, 0.8);
  m_frame->addChild(m_eatLabel);
  m_timeLabel = makeLabel(scaler, 344, 2, "Time Score:");
  m_timeLabel->setColour(1, 1, 1, 0.8);
  m_frame->addChild(m_timeLabel);
  m_eatenLabel = makeLabel(scaler, 786, 2, "");
  m_eatenLabel->setColour(1, 1, 1, 0.8);
  m_eatenLabel->setAlwaysOnTop(true);
  m_frame->addChild(m_eatenLabel);

  setEatenList(nullptr);
  refreshEatenLabel();
}

VictoryWindow::~VictoryWindow() {
  // Every child before the window it stands in.
  PGUI::Window *widgets[] = {m_continueButton, m_totalLabel, m_eatLabel, m_timeLabel, m_eatenLabel, m_gridBox,
                             m_stars[0],       m_stars[1],   m_stars[2], m_scoreBox,  m_frame,      m_starDisplay};
  for (PGUI::Window *widget : widgets) {
    // Detached before it is deleted, so that no parent keeps a pointer to a deleted child.
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
  if (m_parent)
    m_parent->removeChild(this);
}

// recordLevelEnd leaves these flags alone. Kept from an earlier level, m_firstPress would shorten
// the next count-up and m_left would stop countUp from calling leave.
void VictoryWindow::reset() {
  m_firstPress = m_secondPress = false;
  m_continueRequested = m_leaveArmed = m_left = false;
  m_cellStyle = false;
  refreshEatenLabel();
}

void VictoryWindow::refreshEatenLabel() {
  // The table fills %1% itself, with an empty text when given none.
  m_eatenLabel->setText(StringTable::getInstance()->getString("totaleaten", intToGroupedString(m_shownEaten)));
}

void VictoryWindow::setEatenList(const std::vector<EatenEntry *> *list) {
  m_eatenList = list;
  const int n = list ? (int)list->size() : 0;
  if (n <= 0) {
    // Without entries the grid still keeps one row of 390 / 3 = 130, so the box and the frame do
    // not collapse.
    m_cellSize = GRID_WIDTH / 3;
    m_gridRowsCapacity = 1;
    m_gridColumns = 1;
    m_gridRowsUsed = 1;
  } else {
    // Shrinks the cells until all n fit. For ten kinds f = 3 holds only 9; f = 4 gives a side of
    // 390 / 4 = 97 and 390 / 97 = 4 columns, room for 16. Columns are worked out from the
    // rounded-down side, so they can exceed f: f = 23 gives a side of 16 and 24 columns.
    for (int f = 3;; ++f) {
      m_cellSize = GRID_WIDTH / f;
      m_gridColumns = GRID_WIDTH / m_cellSize;
      m_gridRowsCapacity = f;
      if (n <= f * m_gridColumns)
        break;
    }
    // Rounds up: ten kinds in four columns use (10 + 3) / 4 = 3 rows, one fewer than the capacity.
    m_gridRowsUsed = (n + m_gridColumns - 1) / m_gridColumns;
  }
  // Three rows of 97 make 291, which gives a grid box of 327 and a frame of 396 + 36 + 164 + 291 =
  // 887.
  const int gridHeight = m_cellSize * m_gridRowsUsed;
  m_gridBox->setPixelHeight(gridHeight + GRID_BOTTOM_MARGIN);
  m_eatenLabel->setPixelOffset(0, GRID_TOP + EATEN_LABEL_LIFT + gridHeight);
  m_frame->setPixelHeight(GRID_TOP + GRID_BOTTOM_MARGIN + FRAME_BOTTOM_PART + gridHeight);
}

// Fixes every number the count-up works towards. The old stars and the old star total are read
// before the new result is recorded, because the gain is the difference between the two.
void VictoryWindow::recordLevelEnd(PointsRecord *points, int levelTimeMs, const std::string &levelName,
                                   int players) {
  m_firstCompletionOfWorld = false;
  m_state = STATE_IDLE;
  m_progress = 0.0;
  m_starFillRunning = false;
  m_starProgress = 0.0;
  // Stars have to be put out here: lightStar passes over one that is already lit and would not
  // raise the shown star total for it.
  for (BigStarWindow *star : m_stars) {
    star->setLit(false);
    star->setFill(0.0f);
  }

  m_eatenTotal = 0;
  if (m_eatenList)
    for (const EatenEntry *entry : *m_eatenList)
      if (entry)
        m_eatenTotal += entry->count;
  m_pointsRecord = points;
  m_levelName = levelName;
  m_players = players;

  GameWindow *game = dynamic_cast<GameWindow *>(findWindow("gamewindow"));
  const int difficulty = game ? game->getDifficulty() : 1;

  LevelDefinitions *definitions = LevelDefinitions::getInstance();
  LevelEntry *entry = definitions->findLevel(levelName, players);
  if (!entry) {
    // The substitute level supplies par time and star scores, while the old result is still looked
    // up under levelName.
    entry = definitions->findLevel("claypelican1", players);
    log("NO LEVEL DEFINITION FOR: " + levelName);
  }

  LevelProgress *progress = LevelProgress::getInstance();
  // These values last only when neither the level nor its substitute is found. The dev entry
  // fetched below then serves for the time bonus and the star count, not for these fields.
  m_parTime = 180;
  m_threeStarScore = 100000;
  m_twoStarScore = 50000;
  m_oneStarScore = 35000;
  m_starsGained = 0;
  m_newStarTotal = 0;
  m_oldStarTotal = progress->getStarTotal(difficulty, players);
  m_oldStars = m_newStars = 0;
  if (entry) {
    m_parTime = entry->getParTime();
    m_threeStarScore = entry->getThreeStarScore(difficulty);
    m_twoStarScore = entry->getTwoStarScore(difficulty);
    m_oneStarScore = entry->getOneStarScore(difficulty);
    if (const LevelResult *result = progress->findLevelResult(difficulty, levelName, players)) {
      if (result->isCompleted())
        m_oldStars = entry->starsForResult(*result);
      else
        m_firstCompletionOfWorld = isLastLevelOfAWorld(entry);
    }
  } else {
    entry = definitions->getDevEntry();
  }

  m_timeScore = entry ? entry->timeBonus(levelTimeMs, 0.0f) : 0;
  m_eatScore = points ? points->getPoints() : 0;
  m_totalScore = clampedSum(m_eatScore, m_timeScore);
  m_shownEat = m_shownTime = m_shownTotal = m_shownEaten = m_previousShownEaten = 0;
  m_stars[0]->setNumber(m_oneStarScore);
  m_stars[1]->setNumber(m_twoStarScore);
  m_stars[2]->setNumber(m_threeStarScore);
  m_newStars = entry ? entry->starsForScore(difficulty, m_totalScore) : 0;

  // A cheated run is shown with its stars, but neither its result nor its
  // stars are kept: loading recounts the star total from the results, so a
  // star added here would come and go with the next start.
  const bool cheated = game && game->getCheated();
  // One star before and three now gain 2. A worse replay, three before and one now, gives 0
  // instead of -2, so the total never falls.
  m_starsGained = cheated ? 0 : std::max(0, std::min(3, m_newStars - m_oldStars));
  m_newStarTotal = m_oldStarTotal + m_starsGained;
  progress->setStarTotal(difficulty, players, m_newStarTotal);
  if (cheated) {
    m_newRecord = false;
  } else {
    std::string name = game ? game->getMultiLevelName() : std::string();
    if (name.empty())
      name = levelName;
    m_newRecord = progress->recordLevelResult(difficulty, name, players, true, m_totalScore);
  }

  // The count-up stays here until onTransitionFinished moves it on.
  m_state = STATE_SCORED;
  m_progress = 0.0;
  m_starDisplay->setShownStars(m_oldStarTotal);
  m_countedEntry = -1;
  m_countedInEntry = 0;
  if (m_eatenList)
    for (EatenEntry *eaten : *m_eatenList)
      if (eaten) {
        eaten->talliedCount = -1;
        eaten->tallyDone = false;
      }
  SoundEffectSystem *sounds = SoundEffectSystem::getInstance();
  m_tickSound = sounds->findSound("tick");
  m_tockSound = sounds->findSound("tock");
  refreshEatenLabel();

  log("Write TotalEntitiesEaten");
  TotalEntitiesEaten::getInstance()->saveAfterLevel();
  log("Write LevelProgress");
  progress->save();
  if (PGUI::PellamSteamworks *steam = Manager::exists() ? Manager::getInstance()->getSteamworks() : nullptr)
    steam->updateAchievementsAndLeaderboards();
  definitions->refreshLevelStates();
}

// Only a transition that ends while the state is STATE_SCORED starts the count-up. The results
// therefore have to arrive before the entry transition ends, and a later transition cannot start
// the count again.
void VictoryWindow::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  if (endsVisible && m_state == STATE_SCORED) {
    m_state = STATE_ENTERED;
    m_progress = 0.0;
  }
}

void VictoryWindow::onMouseDown(int x, int y, int button) {
  if (!getTransition() && m_ready) {
    // Tested before m_firstPress is set, so that one press cannot count as two.
    if (m_firstPress)
      m_secondPress = true;
    m_firstPress = true;
  }
  PGUI::Window::onMouseDown(x, y, button);
}

void VictoryWindow::onButtonClicked(PGUI::Window *sender) {
  if (getTransition() || !m_ready || sender != m_continueButton)
    return;
  // Counts as both presses at once. Leaving is only requested here, since countUp waits for the
  // counts and the star fill to end.
  m_firstPress = m_secondPress = m_continueRequested = true;
}

// With star scores of 35000, 50000 and 100000, a total of 17500 gives 0.5, 42500 gives 1 + 7500 /
// 15000 = 1.5 and 75000 gives 2.5. A negative total ends at 0. The second division needs no test
// of its own: that branch is reached only when twoStar is above oneStar.
double VictoryWindow::starValue(int total, int oneStar, int twoStar, int threeStar) {
  double v = 0.0;
  if (total < oneStar)
    v = oneStar > 0 ? (double)total / oneStar : 0.0;
  else if (total < twoStar)
    v = 1.0 + (double)(total - oneStar) / (twoStar - oneStar);
  else if (threeStar > twoStar)
    v = 2.0 + (double)(total - twoStar) / (threeStar - twoStar);
  else
    v = 3.0;
  return std::max(0.0, std::min(5.0, v));
}

// Each part is held to 0.2..1 before both are scaled to a sum of 1, so a small score still gets a
// visible count. 90000 and 10000 give 0.9 and 0.2, scaled to about 0.82 and 0.18. No share falls
// below 0.2 / 1.2, which keeps the durations in countUp above zero.
void VictoryWindow::scoreShares(int eatScore, int timeScore, double &eatShare, double &timeShare) {
  const double total = (double)eatScore + timeScore;
  if (total == 0.0) {
    eatShare = timeShare = 0.5;
    return;
  }
  eatShare = std::max(0.2, std::min(1.0, eatScore / total));
  timeShare = std::max(0.2, std::min(1.0, timeScore / total));
  const double sum = eatShare + timeShare;
  eatShare /= sum;
  timeShare /= sum;
}

void VictoryWindow::updateSelf() {
  if (Manager::exists())
    Manager::getInstance()->requestBackgroundFill();
  PGUI::Window::updateSelf();
  if (m_ready)
    countUp(g_stepTime);
}

// m_progress is a fraction of the duration, not a time, so a press that shortens the duration
// speeds up the rest without a jump in the number. Half way through 2 seconds, a step of 0.1 gives
// p = 1.1 and progress 0.55, so a target of 1000 shows 550. At the end progress returns to 0 for
// the next count, and time left over is dropped.
bool VictoryWindow::countStep(double duration, double frameTime, int target, int &shown) {
  const double p = duration * m_progress + frameTime;
  m_progress = clamp01(p / duration);
  shown = nearest(target * m_progress);
  if (p <= duration)
    return false;
  shown = target;
  m_progress = 0.0;
  return true;
}

// Durations grow with the score between lo and hi. A total of 165000 lies half way from 30000 to
// 300000 and takes 3 seconds, half a second after one press and 0.003 seconds after two.
void VictoryWindow::countUp(double frameTime) {
  double lo = 2.0, hi = 4.0;
  if (m_secondPress) {
    lo = 0.002;
    hi = 0.004;
  } else if (m_firstPress) {
    lo = 1.0 / 3.0;
    hi = 2.0 / 3.0;
  }
  const double scoreDuration = lo + (hi - lo) * clamp01(((double)m_totalScore - 30000) / 270000.0);
  double eatShare = 0.5, timeShare = 0.5;
  scoreShares(m_eatScore, m_timeScore, eatShare, timeShare);
  const double eatenDuration = lo + (hi - lo) * clamp01((m_eatenTotal - 100) / 900.0);

  if (m_state == STATE_ENTERED) {
    m_state = STATE_EAT;
    m_progress = 0.0;
    // The star fill starts with the eat count and lasts the whole scoreDuration, so it spans both
    // the eat and the time count.
    m_starFillRunning = true;
    m_starProgress = 0.0;
  }
  // The three tests stand in state order, so a count that ends lets the next begin in the same
  // update. After a second press all three can end in a single long step.
  if (m_state == STATE_EAT && countStep(scoreDuration * eatShare, frameTime, m_eatScore, m_shownEat))
    m_state = STATE_TIME;
  if (m_state == STATE_TIME && countStep(scoreDuration * timeShare, frameTime, m_timeScore, m_shownTime))
    m_state = STATE_EATEN;
  if (m_state == STATE_EATEN && countStep(eatenDuration, frameTime, m_eatenTotal, m_shownEaten))
    m_state = STATE_DONE;

  // Started again only once it has stopped, so the sound does not overlap itself.
  if ((m_state == STATE_EAT || m_state == STATE_TIME) && m_tockSound && !m_tockSound->isPlaying())
    m_tockSound->play(1.0f, 0.0f);
  if (m_state == STATE_EATEN && m_shownEaten > m_previousShownEaten && m_tickSound)
    m_tickSound->play(1.0f, 0.0f);
  if (m_shownEaten != m_previousShownEaten)
    refreshEatenLabel();
  // Updated after the tick and label tests above, which both compare against the previous update's
  // number.
  m_previousShownEaten = m_shownEaten;

  if (m_starFillRunning)
    fillStars(frameTime, scoreDuration);

  m_eatLabel->setText("Eat Score: " + intToGroupedString(m_shownEat));
  m_timeLabel->setText("Time Score: " + intToGroupedString(m_shownTime));
  // Added from the shown parts, so the total agrees with the two lines at every moment of the
  // count.
  m_shownTotal = clampedSum(m_shownEat, m_shownTime);
  m_totalLabel->setText(intToGroupedString(m_shownTotal));

  if (m_newRecord) {
    m_newRecordBlinkTime += frameTime;
    // The phase flips after a little over 0.3 seconds, so a full on and off cycle takes a little
    // over 0.6.
    if (m_newRecordBlinkTime > BLINK_PERIOD) {
      m_newRecordVisible = !m_newRecordVisible;
      m_newRecordBlinkTime = 0.0;
    }
  }

  countGrid();
  if (m_eatenList)
    for (EatenEntry *entry : *m_eatenList) {
      if (!entry)
        continue;
      entry->updateWobble();
      if (entry->entity) {
        entry->entity->chooseAnimations(false);
        entry->entity->updateAnimation(true);
      }
    }

  if (m_continueRequested && m_state == STATE_DONE && !m_starFillRunning && !m_left) {
    // The first pass only arms the exit and the next update leaves, which gives the finished count
    // one more update on screen.
    if (m_leaveArmed)
      leave();
    else
      m_leaveArmed = true;
  }
}

// Each star shows its own unit of the star value: at s = 2.4 the fills are 1, 1 and 0.4, and stars
// 1 and 2 are lit.
void VictoryWindow::fillStars(double frameTime, double scoreDuration) {
  m_starProgress = clamp01(m_starProgress + frameTime / scoreDuration);
  const double s = starValue(m_totalScore, m_oneStarScore, m_twoStarScore, m_threeStarScore) * m_starProgress;
  for (int k = 0; k < 3; ++k)
    m_stars[k]->setFill((float)clamp01(s - k));
  for (int k = 1; k <= 3; ++k)
    if (s >= k)
      lightStar(k);
  if (m_starProgress >= 1.0)
    m_starFillRunning = false;
}

// Called on each update for every star already reached, so the lit test makes the rest happen
// once. With 2 stars gained, stars 1 and 2 raise the shown total to old + 1 and old + 2, and star
// 3 lights without changing it.
void VictoryWindow::lightStar(int star) {
  BigStarWindow *window = m_stars[star - 1];
  if (window->isLit())
    return;
  window->setLit(true);
  if (m_starsGained >= star)
    m_starDisplay->setShownStars(m_oldStarTotal + star);
}

void VictoryWindow::leave() {
  // Set first, as countUp tests it to keep from leaving twice.
  m_left = true;
  PGUI::Window *target = nullptr;
  PGUI::Transition *first = nullptr;
  PGUI::Transition *second = makeTransition(6, -1, 0.25);
  if (m_firstCompletionOfWorld) {
    target = findWindow("hubselect");
    GameWindow *game = dynamic_cast<GameWindow *>(findWindow("gamewindow"));
    if (HubSelect *hub = dynamic_cast<HubSelect *>(target)) {
      hub->setNumPlayers(m_players);
      // Selects the world after the one just finished, up to 5: world 2 leads to 3, world 5 stays
      // at 5. Without a game window it is 0.
      hub->setSelectedWorld(std::min(LAST_HUB_WORLD, game ? game->getWorld() + 1 : 0));
    }
    first = makeTransition(5, -1, 0.25);
    if (Manager::exists())
      Manager::getInstance()->bringWindowToFrontByName("hubselect");
  } else {
    target = findWindow("levelselect");
    if (LevelSelect *select = dynamic_cast<LevelSelect *>(target))
      select->refresh();
    first = makeTransition(5, 7, 0.25);
  }
  if (target) {
    target->setAlwaysActive(true);
    // With a target, second is chained behind first. Without one nothing would take it over, so it
    // is deleted below, and this window still plays its own transition.
    first->setNext(second);
    first->setNextWindow(target);
  } else {
    delete second;
  }
  setTransition(first);
  setAlwaysActive(false);
}
