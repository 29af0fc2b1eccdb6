/*
 * Sets and reports how an entity looks: picture, visual representations, colours, clip edges, and
 * the world points of stomach and mouth. Setting a picture drops the old one first, so a name that
 * is not found leaves the entity without a picture. A cell colour overwrites the body colour, the
 * tint multiplies it, and a colour modifier or move mode 1 takes precedence over that result.
 */
#include "entity/ElementEntity.h"

#include "animation/AnimationDefs.h"
#include "animation/Sprite.h"
#include "animation/VisualSource.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "data/DebugLog.h"
#include "entity/control/EntityController.h"
#include "entity/looks/AttackAnim.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/WavyImage.h"
#include "entity/parts/EntityColourModifier.h"
#include "shell/Timer.h"

void ElementEntity::setPicture(const std::string &cellName) {
  m_picture.reset();
  NamedCell *cell = ImageMaps::getInstance()->getNamedCell(cellName);
  // A sprite on no cell would draw whatever the atlas has selected.
  if (!cell) {
    DebugLog::getInstance()->write("entity " + m_id.definitionName + ": no picture " + cellName);
    return;
  }
  Sprite *sprite = new Sprite();
  // The index counts within one map, so map and index must come from the same cell.
  sprite->setImageMap(cell->map);
  sprite->setCell(cell->index);
  m_picture.reset(sprite);
}

void ElementEntity::setPictureAnimation(const std::string &animationName) {
  m_picture.reset();
  Animation *animation = AnimationDefs::getAnimation(animationName);
  // A player without an animation has nothing to play.
  if (!animation) {
    DebugLog::getInstance()->write("entity " + m_id.definitionName + ": no animation " +
                                   animationName);
    return;
  }
  Sprite *sprite = new Sprite();
  sprite->setAnimation(animation, 1.0, nullptr);
  m_picture.reset(sprite);
}

void ElementEntity::setPictureByName(const VisualSource &source) {
  if (source.kind == VisualSource::KIND_IMAGE)
    setPicture(source.getImageName());
  else if (source.kind == VisualSource::KIND_ANIMATION)
    setPictureAnimation(source.getAnimationName());
}

void ElementEntity::clearPicture() { m_picture.reset(); }

// Returns the name of the picture, not a flag: empty without a sprite, otherwise the animation's
// name or the image's, by the kind of the sprite's source.
std::string ElementEntity::isPictureReady() const {
  if (!m_picture)
    return std::string();
  VisualSource source = m_picture->getPictureName();
  return source.kind == VisualSource::KIND_ANIMATION ? source.getAnimationName()
                                                      : source.getImageName();
}

void ElementEntity::addVisualRep(VisualRep *rep) { m_visualReps.emplace_back(rep); }

VisualRep *ElementEntity::getVisualRep(int index) const {
  if (index < 0 || index >= getNumVisualReps())
    return nullptr;
  return m_visualReps[index].get();
}

// The stored index may be negative or past the end; getVisualRep turns both into null, which
// counts as having none, just as state 0 does.
bool ElementEntity::hasVisualRep() const {
  VisualRep *current = getVisualRep(m_looks.currentVisualRep);
  return current && current->getState() != 0;
}

// A current representation in a state other than 0 keeps its place, and the search for state 1 is
// skipped. The attack animation starts in either case.
void ElementEntity::selectVisualRep() {
  if (!hasVisualRep())
    for (int i = 0; i < getNumVisualReps(); ++i)
      if (m_visualReps[i]->getState() == 1) {
        m_looks.currentVisualRep = i;
        m_visualReps[i]->onSelected();
      }
  if (m_attackAnim)
    m_attackAnim->start();
}

void ElementEntity::setSecondColour(const Colour &colour) {
  m_looks.secondColour = colour;
  m_looks.hasSecondColour = true;
}

Colour ElementEntity::getTintedBodyColour() const {
  return m_looks.tint.multiply(m_looks.bodyColour);
}

// The caller must fill all four values first: in move mode 1 without a paperclip ball they stay as
// they came in. A colour modifier wins over the other sources and has alpha 1.
void ElementEntity::getColourModifierValues(float &r, float &g, float &b, float &a) const {
  if (m_colourModifier) {
    r = m_colourModifier->getRed();
    g = m_colourModifier->getGreen();
    b = m_colourModifier->getBlue();
    a = 1.0f;
    return;
  }
  if (m_looks.moveMode == 1) {
    if (VisualRepPaperclipBall *ball = getPaperclipBallRep())
      ball->getAverageColour(r, g, b, a);
    return;
  }
  Colour tinted = getTintedBodyColour();
  r = tinted.r;
  g = tinted.g;
  b = tinted.b;
  a = tinted.a;
}

Colour ElementEntity::getModifiedColour() const {
  // Opaque white is the answer when getColourModifierValues writes nothing.
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  getColourModifierValues(r, g, b, a);
  return Colour(r, g, b, a);
}

// The set of colours is made on first use. The body colour does not change here, only when
// applyCellColourIndex runs.
void ElementEntity::setCellColours(int index, const Colour &colour) {
  if (!m_cellColours)
    m_cellColours.reset(new IndexedCellColours());
  m_cellColours->setColour(index, colour);
}

void ElementEntity::takeCellColours(const boost::shared_ptr<ElementEntity> &other) {
  m_cellColours = other->m_cellColours;
}

// The index is stored even if no colour matches it yet, so a later applyCellColourIndex can still
// use it.
void ElementEntity::setCellColourIndex(int index) {
  m_looks.cellColourIndex = index;
  applyCellColourIndex();
}

void ElementEntity::applyCellColourIndex() {
  int index = m_looks.cellColourIndex;
  // An index outside the set leaves the body colour alone; with 4 colours, 3 is the last that
  // applies.
  if (m_cellColours && index >= 0 && index < m_cellColours->getCount())
    m_looks.bodyColour = m_cellColours->getColour(index);
}

void ElementEntity::setClips(int left, int right, int top, int bottom) {
  m_place.clipLeft = left;
  m_place.clipRight = right;
  m_place.clipTop = top;
  m_place.clipBottom = bottom;
}

Point2D ElementEntity::getStomachWorldPoint() const {
  double w = getNatWidth();
  // The offset is in fractions of the natural width, for y as well as x: width 200 and (0.1, -0.2)
  // give the local point (20, -40).
  return getWorldMatrix().transformPoint(Point2D(w * m_size.stomach.x, w * m_size.stomach.y));
}

Point2D ElementEntity::getMouthEntryWorldPoint() const {
  double w = getNatWidth();
  return getWorldMatrix().transformPoint(
      Point2D(w * m_size.mouthEntry.x, w * m_size.mouthEntry.y));
}

Point2D ElementEntity::getSteeringPosition() const {
  const int mode = getMoveMode();
  if (mode == 2 || mode == 4)
    return getMouthEntryWorldPoint();
  return getPosition();
}

void ElementEntity::updateWavyImage(double animationStep) {
  // A step of 0 or less is replaced by the frame's own step time.
  if (m_wavyImage)
    m_wavyImage->tick(animationStep > 0.0 ? animationStep : g_stepTime);
}

void ElementEntity::collectImageUseCounts(std::map<NamedCell *, int> &cellUses,
                                          std::map<MipSet *, int> &mipSetUses) {
  // The entity's own skeleton is asked only when there is no pose, so one entity does not count
  // its skeleton twice.
  Skeleton *skeleton = m_pose ? m_pose->getSkeleton() : m_skeleton;
  if (skeleton)
    skeleton->collectImageUseCounts(mipSetUses);
  // A picture used by two blocks is counted twice; a new map entry starts at 0.
  for (MipSet *block : {getBlockImageA(), getBlockImageB(), getBlockImageC()})
    if (block)
      ++mipSetUses[block];
  if (NamedCell *shadow = getShadowImage())
    ++cellUses[shadow];
  if (m_picture)
    m_picture->countUse(cellUses);
  if (m_wavyImage && m_wavyImage->getMipSet())
    m_wavyImage->countImageUse(mipSetUses);
  for (const boost::shared_ptr<EntityController> &controller : m_controllers)
    controller->collectImageUseCounts(cellUses, mipSetUses);
}
