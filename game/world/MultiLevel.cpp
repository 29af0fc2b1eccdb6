/*
 * Builds a chain of nested sub-levels from one XML file, steps through it and converts points,
 * lengths and areas between its members. Loading clears the old chain, then creates each sub-level
 * with its engine and zoom record in file order, so one index addresses both lists. Starting the
 * next sub-level moves the current index at once, while the per-frame update only times the change
 * and finishes it. The conversions rest on each sub-level's scale and position, which are set
 * after its own settings are loaded.
 */
#include "world/MultiLevel.h"

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "world/LevelWater.h"
#include "world/SpecialZoom.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/TransitionFilterTypes.h"

#include <algorithm>

MultiLevel::MultiLevel(GameWindow *owner) : m_owner(owner) {}

MultiLevel::~MultiLevel() { clear(); }

// The index returns to -1 with the lists, so the current and previous lookups give null instead of
// a deleted sub-level. Deleting a level also ends its engine, which the level owns.
void MultiLevel::clear() {
  for (Level *level : m_levels)
    delete level;
  m_levels.clear();
  for (ZoomCurves *curves : m_specialZooms)
    delete curves;
  m_specialZooms.clear();
  m_currentIndex = -1;
}

void MultiLevel::load(const std::string &name) {
  // A second load starts over instead of appending to the chain it had.
  clear();
  m_allowedSongs.clear();
  readXml(makeFilePath(name));
  m_name = name;
}

std::string MultiLevel::makeFilePath(const std::string &name) {
  return Paths::getInstance()->getLevelsFolder() + "multilevels/" + name + ".xml";
}

double MultiLevel::powerOfTen(double mantissa, int exponent) {
  // Beyond 10^300 a double is lost anyway; a corrupt exponent near the int
  // limits would otherwise spin billions of times to reach inf or 0.
  exponent = std::max(-300, std::min(300, exponent));
  double value = mantissa;
  for (int i = 0; i < exponent; ++i)
    value *= 10.0;
  for (int i = exponent; i < 0; ++i)
    value /= 10.0;
  return value;
}

void MultiLevel::readXml(const std::string &path) {
  XmlDocument document;
  document.loadFile(path);
  // A failed load yields an empty element, so a missing file and a missing root both end in the
  // logging branch.
  XmlElement root = document.isLoaded() ? document.getRoot() : XmlElement();
  if (root.isValid()) {
    root.getInt("victorytype", m_victoryType);
    root.getInt("numspecialentities", m_numSpecialEntities);
    root.getString("smallfailstring", m_smallFailString);
    root.getString("tipscriptfunction", m_tipScriptFunction);
    root.getString("comicstartfunction", m_comicStartFunction);
    root.getString("comicendfunction", m_comicEndFunction);
    root.getString("levelmusicscript", m_levelMusicScript);
    root.getBool("allownegeatenpoints", m_allowNegEatenPoints);
    root.getInt("levelversion", m_levelVersion);

    root.resetChildCursor();
    for (XmlElement child = root.nextChild("level"); child.isValid();
         child = root.nextChild("level")) {
      std::string name;
      child.getString("name", name);
      // One record is pushed for each sub-level in the same pass, which keeps both lists aligned
      // by index.
      ZoomCurves *curves = new ZoomCurves();
      SpecialZoom::getInstance()->getLevelCurves(name, *curves);
      m_specialZooms.push_back(curves);

      // Declared inside the loop, so each sub-level starts from these defaults and inherits
      // nothing from the one before it.
      double mantissa = 1.0, fudgeMantissa = 1.0, posX = 0.0, posY = 0.0;
      int exponent = 0, fudgeExponent = 0, triggerArea = 0, triggerSpecial = -1;
      std::string filter = "none";
      bool gooToStart = false, gooToStartResume = false;
      child.getDouble("mantissa", mantissa);
      child.getInt("exponent", exponent);
      child.getString("transfilter", filter);
      child.getDouble("fudge_mantissa", fudgeMantissa);
      child.getInt("fudge_exponent", fudgeExponent);
      child.getDouble("posx", posX);
      child.getDouble("posy", posY);
      child.getInt("triggerarea", triggerArea);
      child.getInt("triggerspecial", triggerSpecial);
      child.getBool("gootostart", gooToStart);
      child.getBool("gootostartresume", gooToStartResume);

      Level *level = new Level();
      // The level is not in the list yet, so the count equals the index it will get: 0 for the
      // first.
      level->setIndex(getNumLevels());
      ElementEngine *engine = new ElementEngine(m_owner);
      engine->setEditing(m_editing);
      // Level and engine must know each other before the load, because loading reads the layers
      // through the engine.
      engine->setLevel(level);
      level->setElementEngine(engine);
      level->load(name, m_editing);

      // The level ignores scales at or below 1e-19, so mantissa 1 with exponent -20 leaves its
      // scale as it was. This keeps the ratio divisions below finite.
      level->setScale(powerOfTen(mantissa, exponent));
      level->setTransitionFilterType(TransitionFilterTypes::parseType(filter));
      level->setFudge(powerOfTen(fudgeMantissa, fudgeExponent));
      level->setPosition(Point2D(posX, posY));
      level->setTriggerArea(triggerArea);
      level->setTriggerSpecial(triggerSpecial);
      level->setGooToStart(gooToStart);
      level->setGooToStartResume(gooToStartResume);
      m_levels.push_back(level);
    }
  } else {
    DebugLog::getInstance()->write("Multi-level not read, no sub-levels: " + path);
  }
  // An empty chain keeps the -1 set by clearing, so it has no current and no next sub-level.
  if (!m_levels.empty())
    m_currentIndex = 0;
}

Level *MultiLevel::getLevel(int index) const {
  if (index < 0 || index >= getNumLevels())
    return nullptr;
  return m_levels[static_cast<size_t>(index)];
}

int MultiLevel::findLevelIndex(const std::string &name) const {
  for (size_t i = 0; i < m_levels.size(); ++i)
    if (m_levels[i]->getName() == name)
      return static_cast<int>(i);
  return -1;
}

ZoomCurves *MultiLevel::getSpecialZoom(int index) const {
  if (index < 0 || index >= static_cast<int>(m_specialZooms.size()))
    return nullptr;
  return m_specialZooms[static_cast<size_t>(index)];
}

void MultiLevel::startNextLevel() {
  if (!hasNextLevel())
    return;
  // The clock restarts here and keeps running after the change ends, so it also tells the time
  // spent in the current sub-level.
  m_transitionTime = 0.0;
  ++m_currentIndex;
  m_inTransition = true;
}

void MultiLevel::update() {
  m_transitionTime += g_stepTime;
  if (m_inTransition && m_transitionTime > m_transitionLength)
    finishTransition();
}

void MultiLevel::finishTransition() {
  m_inTransition = false;
  // The index moved when the change began, so the previous sub-level is the one just left. Its
  // water is reset only now, once the change is over.
  Level *previous = getPreviousLevel();
  if (previous && previous->getWater())
    previous->getWater()->resetAreas();
}

double MultiLevel::getTransitionProgress() const {
  // The clamp holds the result at 1 after the change: 0.25 seconds of 0.5 gives 0.5, and 3 seconds
  // gives 1.
  return std::max(0.0, std::min(1.0, m_transitionTime / m_transitionLength));
}

double MultiLevel::getScaleRatio(int from, int to) const {
  const Level *a = getLevel(from);
  const Level *b = getLevel(to);
  if (!a || !b)
    return 1.0;
  return a->getScale() / b->getScale();
}

double MultiLevel::convertLengthBetweenLevels(double length, int from, int to) const {
  return length * getScaleRatio(from, to);
}

double MultiLevel::convertAreaBetweenLevels(double area, int from, int to) const {
  // Area grows with the square of the length ratio: from scale 1 to scale 10 the ratio is 0.1, so
  // an area of 500 becomes 5.
  const double ratio = getScaleRatio(from, to);
  return area * ratio * ratio;
}

// Walks one sub-level at a time, since every step adds its own offset. With scales 1 and 10 and
// the inner one at (50, 0), point (20, 0) becomes (52, 0) going outward. Equal indices return the
// point unchanged.
Point2D MultiLevel::convertPointBetweenLevels(const Point2D &point, int from, int to) const {
  Point2D p = point;
  if (from < to) {
    for (int i = from; i < to; ++i) {
      const Level *inner = getLevel(i);
      const Level *outer = getLevel(i + 1);
      if (!inner || !outer)
        continue;
      const double ratio = inner->getScale() / outer->getScale();
      const Point2D at = inner->getPosition();
      p = Point2D(p.x * ratio + at.x, p.y * ratio + at.y);
    }
  } else {
    // Going inward undoes the outward step in reverse order: the position is subtracted first,
    // then the ratio divided out, so (52, 0) returns to (20, 0).
    for (int i = from; i > to; --i) {
      const Level *inner = getLevel(i - 1);
      const Level *outer = getLevel(i);
      if (!inner || !outer)
        continue;
      const double ratio = inner->getScale() / outer->getScale();
      const Point2D at = inner->getPosition();
      p = Point2D((p.x - at.x) / ratio, (p.y - at.y) / ratio);
    }
  }
  return p;
}

bool MultiLevel::previousRatio(double &ratio) const {
  const Level *previous = getLevel(m_currentIndex - 1);
  const Level *current = getLevel(m_currentIndex);
  if (!previous || !current)
    return false;
  ratio = previous->getScale() / current->getScale();
  return true;
}

Point2D MultiLevel::convertPointFromPreviousLevel(const Point2D &point) const {
  double ratio;
  if (!previousRatio(ratio))
    return point;
  // The previous sub-level cannot be null here, because the ratio was found.
  const Point2D at = getPreviousLevel()->getPosition();
  return Point2D(point.x * ratio + at.x, point.y * ratio + at.y);
}

Point2D MultiLevel::convertPointToPreviousLevel(const Point2D &point) const {
  double ratio;
  if (!previousRatio(ratio))
    return point;
  const Point2D at = getPreviousLevel()->getPosition();
  return Point2D((point.x - at.x) / ratio, (point.y - at.y) / ratio);
}

double MultiLevel::convertLengthFromPreviousLevel(double length) const {
  double ratio;
  return previousRatio(ratio) ? length * ratio : length;
}

double MultiLevel::convertLengthToPreviousLevel(double length) const {
  double ratio;
  return previousRatio(ratio) ? length / ratio : length;
}

Point2D MultiLevel::scaleVectorFromPreviousLevel(const Point2D &vector) const {
  double ratio;
  if (!previousRatio(ratio))
    return vector;
  // A vector is a difference between points, so only the ratio applies and the position is left
  // out.
  return Point2D(vector.x * ratio, vector.y * ratio);
}
