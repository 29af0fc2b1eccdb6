#pragma once

#include <map>
#include <string>

class ViewTransform;

// A big arrow a level script lays along a path to show the player the way.
// Its shape, pulsing and fading join it with the play screen's scripts;
// until then an arrow draws nothing.
class TutorialArrow {
public:
  TutorialArrow() = default;
  virtual ~TutorialArrow() = default;
  TutorialArrow(const TutorialArrow &) = delete;
  TutorialArrow &operator=(const TutorialArrow &) = delete;

  virtual void draw(const ViewTransform &view);
};

// The play screen's arrows by name; the map owns them.
typedef std::map<std::string, TutorialArrow *> TutorialArrowMap;

// Every arrow of the map, in name order, through the view.
void drawTutorialArrows(const TutorialArrowMap &arrows, const ViewTransform &view);
// Deletes every arrow and empties the map.
void clearTutorialArrows(TutorialArrowMap &arrows);
