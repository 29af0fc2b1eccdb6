#include "play/TutorialArrow.h"

void TutorialArrow::draw(const ViewTransform &) {}

void drawTutorialArrows(const TutorialArrowMap &arrows, const ViewTransform &view) {
  for (const auto &entry : arrows)
    if (entry.second)
      entry.second->draw(view);
}

void clearTutorialArrows(TutorialArrowMap &arrows) {
  for (auto &entry : arrows)
    delete entry.second;
  arrows.clear();
}
