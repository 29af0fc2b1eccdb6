#include "entity/ElementEntity.h"

void ElementEntity::setPicture(const std::string &) {}
void ElementEntity::setPictureAnimation(const std::string &) {}
void ElementEntity::setPictureByName(const VisualSource &) {}
void ElementEntity::clearPicture() {}
std::string ElementEntity::isPictureReady() const { return std::string(); }
void ElementEntity::addVisualRep(VisualRep *) {}
VisualRep * ElementEntity::getVisualRep(int) const { return nullptr; }
bool ElementEntity::hasVisualRep() const { return false; }
VisualRep * ElementEntity::getUfoSideRep() const { return nullptr; }
VisualRep * ElementEntity::getUfoTopDownRep() const { return nullptr; }
void ElementEntity::selectVisualRep() {}
void ElementEntity::setSecondColour(const Colour &) {}
Colour ElementEntity::getTintedBodyColour() const { return Colour(); }
void ElementEntity::getColourModifierValues(float &, float &, float &, float &) const {}
Colour ElementEntity::getModifiedColour() const { return Colour(); }
void ElementEntity::setCellColours(int, const Colour &) {}
void ElementEntity::takeCellColours(const boost::shared_ptr<ElementEntity> &) {}
void ElementEntity::setCellColourIndex(int) {}
void ElementEntity::applyCellColourIndex() {}
void ElementEntity::setClips(int, int, int, int) {}
Point2D ElementEntity::getStomachWorldPoint() const { return Point2D(); }
Point2D ElementEntity::getMouthEntryWorldPoint() const { return Point2D(); }
