#pragma once

#include <map>
#include <string>

class Animation;

// The catalogue of every keyframe animation, read once from
// "animationdefs.xml" in the editable data folder. Animations are shared by
// name and live until the catalogue is deleted.
class AnimationDefs {
public:
  // Made, and the file read, on first use.
  static AnimationDefs *getInstance();
  static void deleteInstance();

  // Null for an unknown name.
  static Animation *getAnimation(std::string name);
  // The name the animation is entered under; empty when it is not in the
  // catalogue (or there is no catalogue).
  static std::string getAnimationName(const Animation *animation);

  void readAnimationDefs();
  // Reads the given file into the catalogue; a file that cannot be read
  // leaves it as it was, with a log line.
  void readAnimationDefs(const std::string &path);

  int getAnimationCount() const { return (int)m_animations.size(); }
  std::string getPath() const { return m_path; }

  // One step of the start-up loading bar after every 200 animation
  // definitions; the application shell sets it.
  typedef void (*LoadingBarStep)();
  static void setLoadingBarStep(LoadingBarStep step) { s_loadingBarStep = step; }
  static const int DEFINITIONS_PER_LOADING_STEP = 200;

private:
  AnimationDefs();
  ~AnimationDefs();
  AnimationDefs(const AnimationDefs &) = delete;
  AnimationDefs &operator=(const AnimationDefs &) = delete;

  void enter(const std::string &name, Animation *animation);

  static AnimationDefs *s_instance;
  static LoadingBarStep s_loadingBarStep;

  std::string m_path;
  std::map<std::string, Animation *> m_animations;
};
