/*
 * Reads animation definitions from XML into a map from name to animation and hands out shared
 * pointers to them. The first getInstance call creates the catalogue and reads the file;
 * getAnimation goes through it, so a lookup can trigger the load. Each named definition is built
 * in full, with its settings, frames and normalised times, before it enters the map. The map owns
 * the animations, so pointers handed out end with deleteInstance.
 */
#include "animation/AnimationDefs.h"

#include "animation/Animation.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "KEngine.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"

AnimationDefs *AnimationDefs::s_instance = nullptr;
AnimationDefs::LoadingBarStep AnimationDefs::s_loadingBarStep = nullptr;

AnimationDefs *AnimationDefs::getInstance() {
  if (!s_instance) {
    // The pointer is set before the file is read, so a getInstance call made during the reading
    // returns this catalogue instead of starting another.
    s_instance = new AnimationDefs();
    s_instance->readAnimationDefs();
  }
  return s_instance;
}

void AnimationDefs::deleteInstance() {
  delete s_instance;
  // With the pointer cleared, the next getInstance builds a new catalogue and reads the file
  // again.
  s_instance = nullptr;
}

AnimationDefs::AnimationDefs()
    : m_path(Paths::getInstance()->getEditableDirectFolder() + "animationdefs.xml") {}

AnimationDefs::~AnimationDefs() {
  for (auto &entry : m_animations)
    delete entry.second;
  m_animations.clear();
}

Animation *AnimationDefs::getAnimation(std::string name) {
  AnimationDefs *defs = getInstance();
  // Uses find because operator[] would enter a null animation under an unknown name.
  auto it = defs->m_animations.find(name);
  return it == defs->m_animations.end() ? nullptr : it->second;
}

// Searches by pointer through the whole map, and unlike getAnimation does not create the
// catalogue.
std::string AnimationDefs::getAnimationName(const Animation *animation) {
  if (!s_instance || !animation)
    return std::string();
  for (const auto &entry : s_instance->m_animations)
    if (entry.second == animation)
      return entry.first;
  return std::string();
}

void AnimationDefs::enter(const std::string &name, Animation *animation) {
  // A new name yields a null slot, for which the delete does nothing. When a name occurs twice,
  // the later definition replaces the earlier.
  Animation *&slot = m_animations[name];
  // Read once at start-up, before any player holds the earlier one.
  delete slot;
  slot = animation;
}

void AnimationDefs::readAnimationDefs() { readAnimationDefs(m_path); }

void AnimationDefs::readAnimationDefs(const std::string &path) {
  XmlDocument doc;
  doc.loadFile(path);
  if (!doc.isLoaded()) {
    logMessage("No animations: cannot read %s", path.c_str());
    return;
  }
  XmlElement root = doc.getRoot();
  if (!root.isValid()) {
    logMessage("No animations: no root element in %s", path.c_str());
    return;
  }
  int count = 0;
  for (XmlElement def = root.nextChild("animationdef"); def.isValid();
       def = root.nextChild("animationdef")) {
    // Definitions without a name count too, so the bar moves at the 200th, 400th and so on as they
    // stand in the file.
    count++;
    if (count % DEFINITIONS_PER_LOADING_STEP == 0 && s_loadingBarStep)
      s_loadingBarStep();

    std::string name;
    // A definition without a name is dropped before anything is allocated for it.
    if (def.getString("name", name) != 0)
      continue;
    Animation *animation = new Animation();
    ImageMap *defaultMap = nullptr;
    std::string mapName;
    if (def.getString("imagemap", mapName) == 0)
      defaultMap = ImageMaps::getImageMap(mapName);
    // The results of the reads below are not checked: these starting values are the defaults for
    // attributes left out.
    bool looping = false;
    int priority = 0;
    double centerX = 0.5, centerY = 0.5, totalTime = 1.0;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    def.getBool("looping", looping);
    def.getInt("priority", priority);
    def.getDouble("centerx", centerX);
    def.getDouble("centery", centerY);
    def.getInt("extentx1", x1);
    def.getInt("extentx2", x2);
    def.getInt("extenty1", y1);
    def.getInt("extenty2", y2);
    def.getDouble("time", totalTime);
    animation->setLooping(looping);
    animation->setPriority(priority);
    animation->setCenterX(centerX);
    animation->setCenterY(centerY);
    animation->setExtents(x1, x2, y1, y2);
    animation->setTotalTime(totalTime);

    for (XmlElement f = def.nextChild("frame"); f.isValid(); f = def.nextChild("frame")) {
      int cell = 0, framePriority = -1;
      double time = 1.0, offsetX = 0.0, offsetY = 0.0;
      bool flipX = false, flipY = false, interpolate = false, smoothIn = false, smoothOut = false;
      float angle = 0.0f, scale = 1.0f, opacity = 1.0f;
      f.getDouble("time", time);
      f.getBool("flipx", flipX);
      f.getBool("flipy", flipY);
      f.getDouble("offsetx", offsetX);
      f.getDouble("offsety", offsetY);
      f.getFloat("angle", angle);
      f.getFloat("scale", scale);
      f.getFloat("opacity", opacity);
      f.getBool("interpolate", interpolate);
      f.getBool("smoothin", smoothIn);
      f.getBool("smoothout", smoothOut);
      f.getInt("priority", framePriority);

      std::string cellName;
      // A cell name settles both atlas and cell, so the frame's "cell" and "imagemap" are not
      // looked at.
      if (f.getString("cellname", cellName) == 0) {
        animation->addFrameByName(cellName, time, flipX, flipY, offsetX, offsetY, angle, scale,
                                  opacity, interpolate, smoothIn, smoothOut, framePriority);
        continue;
      }
      f.getInt("cell", cell);
      // The frame's own atlas wins when it is known; otherwise the definition's is used, which may
      // itself be null.
      ImageMap *map = defaultMap;
      std::string frameMapName;
      if (f.getString("imagemap", frameMapName) == 0) {
        ImageMap *named = ImageMaps::getImageMap(frameMapName);
        if (named)
          map = named;
      }
      animation->addFrame(map, cell, time, flipX, flipY, offsetX, offsetY, angle, scale, opacity,
                          interpolate, smoothIn, smoothOut, framePriority);
    }
    // Has to follow the last frame, as the shares depend on the sum of all times.
    animation->normaliseFrameTimes();
    enter(name, animation);
  }
}
