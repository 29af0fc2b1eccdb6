/*
 * Gives an entity access to its block of settings for shadows, grip, turning, meal particles and
 * the like, all reached through the one pointer m_refVars. Setters go through the writable
 * block(), which makes sure there is something to write to, and getters through the const one,
 * which only reads. Image setters look a name up at the moment of the call and keep just the
 * pointer, so the image maps must exist by then. The methods near the end compare the entity's own
 * size with the shared values or set several values together.
 */
#include "entity/ElementEntity.h"

#include "atlas/ImageMaps.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/ElementEntityRefVarsManager.h"

// Block values are shared by every copy of a definition: a write through a
// placed entity changes the prototype and all its other copies. An entity
// that was never named has no block yet and gets a default one on its
// first write; reads without a block give the defaults.

namespace {

// Built on first use and shared by all entities without a block. It is handed out as const because
// a write to it would show up in each of them.
const ElementEntityRefVars &defaults() {
  static const ElementEntityRefVars block;
  return block;
}

} // namespace

// Any call creates a missing block, even one that only means to read. Getters must therefore stay
// const: from a non-const method the compiler would pick this overload, and reading would add a
// block.
ElementEntityRefVars &ElementEntity::block() {
  if (!m_refVars)
    m_refVars = ElementEntityRefVarsManager::getInstance()->addDefault();
  return *m_refVars;
}

// Leaves m_refVars as it is, so an entity without a block still has none after any number of
// reads.
const ElementEntityRefVars &ElementEntity::block() const {
  return m_refVars ? *m_refVars : defaults();
}

void ElementEntity::setShadowType(int value) { block().shadowType = value; }
int ElementEntity::getShadowType() const { return block().shadowType; }

void ElementEntity::setShadowSourceOffset(const Point2D &value) { block().shadowSourceOffset = value; }
Point2D ElementEntity::getShadowSourceOffset() const { return block().shadowSourceOffset; }

void ElementEntity::setShadowOffset(const Point2D &value) { block().shadowOffset = value; }
Point2D ElementEntity::getShadowOffset() const { return block().shadowOffset; }

void ElementEntity::setShadowWidth(double value) { block().shadowWidth = value; }
double ElementEntity::getShadowWidth() const { return block().shadowWidth; }

void ElementEntity::setShadowHeight(double value) { block().shadowHeight = value; }
double ElementEntity::getShadowHeight() const { return block().shadowHeight; }

void ElementEntity::setShadowOpacity(double value) { block().shadowOpacity = value; }
double ElementEntity::getShadowOpacity() const { return block().shadowOpacity; }

void ElementEntity::setShadowStretch(bool value) { block().shadowStretch = value; }
bool ElementEntity::getShadowStretch() const { return block().shadowStretch; }

void ElementEntity::setShadowStretchOffset(const Point2D &value) { block().shadowStretchOffset = value; }
Point2D ElementEntity::getShadowStretchOffset() const { return block().shadowStretchOffset; }

void ElementEntity::setRotateShadowWithEntity(bool value) { block().rotateShadowWithEntity = value; }
bool ElementEntity::getRotateShadowWithEntity() const { return block().rotateShadowWithEntity; }

void ElementEntity::setHalfSizeWidth(double value) { block().halfSizeWidth = value; }
double ElementEntity::getHalfSizeWidth() const { return block().halfSizeWidth; }

void ElementEntity::setShadowMinWidth(double value) { block().shadowMinWidth = value; }
double ElementEntity::getShadowMinWidth() const { return block().shadowMinWidth; }

void ElementEntity::setShadowFallback(bool value) { block().shadowFallback = value; }
bool ElementEntity::getShadowFallback() const { return block().shadowFallback; }

void ElementEntity::setGripEnabled(bool value) { block().gripEnabled = value; }
bool ElementEntity::getGripEnabled() const { return block().gripEnabled; }

void ElementEntity::setSteerFlag(bool value) { block().steerFlag = value; }
bool ElementEntity::getSteerFlag() const { return block().steerFlag; }

void ElementEntity::setInstantMeals(bool value) { block().instantMeals = value; }
bool ElementEntity::getInstantMeals() const { return block().instantMeals; }

// Multiplies the sizes and speeds in emitEatenParticlesC; the number of particles and their life
// do not depend on it.
void ElementEntity::setEatenParticleScaleC(double value) { block().eatenParticleScaleC = value; }
double ElementEntity::getEatenParticleScaleC() const { return block().eatenParticleScaleC; }

// Does the same for emitEatenParticlesA and emitEatenParticlesB. The area over which A scatters
// its starting points follows the entity's radius and is not scaled.
void ElementEntity::setEatenParticleScaleAB(double value) { block().eatenParticleScaleAB = value; }
double ElementEntity::getEatenParticleScaleAB() const { return block().eatenParticleScaleAB; }

void ElementEntity::setBlockSoundValue(float value) { block().blockSoundValue = value; }
float ElementEntity::getBlockSoundValue() const { return block().blockSoundValue; }

void ElementEntity::setMarkerFlagA(bool value) { block().markerFlagA = value; }

void ElementEntity::setMarkerFlagB(bool value) { block().markerFlagB = value; }

void ElementEntity::setGalleryFlag(bool value) { block().galleryFlag = value; }
bool ElementEntity::getGalleryFlag() const { return block().galleryFlag; }

void ElementEntity::setGripNeedsFlag(bool value) { block().gripNeedsFlag = value; }

void ElementEntity::setGripStrength(double value) { block().gripStrength = value; }

void ElementEntity::setUseStoredHeading(bool value) { block().useStoredHeading = value; }

void ElementEntity::setMoveForceMode(int value) { block().moveForceMode = value; }
int ElementEntity::getMoveForceMode() const { return block().moveForceMode; }

void ElementEntity::setRollFactor(double value) { block().rollFactor = value; }

void ElementEntity::setFlipTurnTimeLimit(double value) { block().flipTurnTimeLimit = value; }

void ElementEntity::setPrintKind(int value) { block().printKind = value; }
int ElementEntity::getPrintKind() const { return block().printKind; }

void ElementEntity::setHiddenFromHelperArrows(bool value) { block().hiddenFromHelperArrows = value; }
bool ElementEntity::isHiddenFromHelperArrows() const { return block().hiddenFromHelperArrows; }

void ElementEntity::setMonitorFlag(bool value) { block().monitorFlag = value; }
bool ElementEntity::getMonitorFlag() const { return block().monitorFlag; }

void ElementEntity::setHitAchievement(bool value) { block().hitAchievement = value; }
bool ElementEntity::getHitAchievement() const { return block().hitAchievement; }

void ElementEntity::setGrowthFactor(double value) { block().growthFactor = value; }
double ElementEntity::getGrowthFactor() const { return block().growthFactor; }

void ElementEntity::setAreaThreshold(double value) { block().areaThreshold = value; }

void ElementEntity::setOverrideRetained(bool value) { block().overrideRetained = value; }
bool ElementEntity::getOverrideRetained() const { return block().overrideRetained; }

void ElementEntity::setRetainedAspect(double value) { block().retainedAspect = value; }
double ElementEntity::getRetainedAspect() const { return block().retainedAspect; }

void ElementEntity::setShadowImage(const std::string &cellName) {
  // Stays null when the name is empty or there are no image maps, and storing it then clears any
  // earlier image. The name itself is not kept, so maps created later do not fill the image in.
  NamedCell *cell = nullptr;
  if (!cellName.empty() && ImageMaps::getInstance())
    cell = ImageMaps::getInstance()->getNamedCell(cellName);
  block().shadowImage = cell;
}

// Can be null, for example after setShadowImage was given an empty name, so test it before use.
NamedCell *ElementEntity::getShadowImage() const { return block().shadowImage; }

// The scale is stored even when bounce is false.
void ElementEntity::setBlockRange(bool bounce, double scale) {
  block().shadowBounce = bounce;
  block().shadowBounceScale = scale;
}

// Gives null while there are no image maps, and the three setters below store that over any
// earlier set. Unlike in setShadowImage, an empty name is not caught here but goes to the lookup.
static MipSet *findMipSet(const std::string &baseName) {
  ImageMaps *maps = ImageMaps::getInstance();
  return maps ? maps->getMipSet(baseName) : nullptr;
}

void ElementEntity::setBlockImageA(const std::string &baseName) {
  block().blockImageA = findMipSet(baseName);
}

void ElementEntity::setBlockImageB(const std::string &baseName) {
  block().blockImageB = findMipSet(baseName);
}

void ElementEntity::setBlockImageC(const std::string &baseName) {
  block().blockImageC = findMipSet(baseName);
}

MipSet *ElementEntity::getBlockImageA() const { return block().blockImageA; }
MipSet *ElementEntity::getBlockImageB() const { return block().blockImageB; }
MipSet *ElementEntity::getBlockImageC() const { return block().blockImageC; }

void ElementEntity::setBlockTurn(bool limited, double angle) {
  block().turnLimited = limited;
  block().turnAngle = angle;
  // The angle is taken off both ends of a half circle, with one degree to spare: an angle of 30
  // gives 180 - 60 - 1 = 119. Above 89.5 the result turns negative. It is worked out even when
  // limited is false, and writing turnAngle directly would leave the threshold behind.
  setFlipThreshold(180.0 - 2.0 * angle - 1.0);
}

// An area equal to the threshold does not count as above. The area is the entity's own while the
// threshold is shared, so two copies of different size can give different answers.
bool ElementEntity::isAreaAbove() const { return m_size.area > block().areaThreshold; }

// True while the entity's width is at most halfSizeWidth, equal widths included.
bool ElementEntity::isBiggerThanHalfSize() const { return block().halfSizeWidth >= m_size.width; }

// The first setter gives an unnamed entity its block. The turn angle of 20 also sets the flip
// threshold, to 180 - 40 - 1 = 139.
void ElementEntity::setupBlockDefaults() {
  setGripEnabled(false);
  setUseStoredHeading(true);
  setBlockTurn(true, 20.0);
}
