/*
 * Creates and drives the optional moving parts of an entity's face: blink, bite, talking, attack
 * and bloody mouth. Each create method replaces the part held before and returns a plain pointer
 * that the entity still owns, so a caller must not delete it or use it after the next create.
 * Parts that were never created are skipped by the updates. The blink is tied to skeleton cells
 * when it is made, so the skeleton has to be set by then.
 */
#include "entity/ElementEntity.h"

#include <vector>

#include "entity/looks/AttackAnim.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BoneLinkBlinkFourH.h"
#include "entity/looks/BoneLinkBlinkOne.h"
#include "entity/looks/BoneLinkBlinkTwo.h"
#include "entity/looks/BoneLinkBlinkTwoH.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/TalkingAnim.h"
#include "entity/parts/MoveBiteAnim.h"

namespace {

// Marks and links every cell of the skeleton that shows one of the names;
// the first equal name gives the link. Without a skeleton the blink has no
// links and never shows any.
BoneLinkBlink *linkBlink(BoneLinkBlink *blink, const Skeleton *skeleton, const std::string *names, int count) {
  if (!skeleton)
    return blink;
  std::vector<BoneCell *> cells;
  skeleton->getSortedCells(cells);
  for (BoneCell *cell : cells) {
    for (int k = 0; k < count; ++k) {
      if (cell->pictureName == names[k]) {
        cell->blinkLink = true;
        blink->addLink(k, cell);
        // A cell gets one link at most, even if the same name is listed twice.
        break;
      }
    }
  }
  return blink;
}

} // namespace

MoveBiteAnim *ElementEntity::createMoveBiteAnim() {
  m_moveBiteAnim.reset(new MoveBiteAnim());
  m_moveBiteAnim->setEntity(this);
  return m_moveBiteAnim.get();
}

AttackAnim *ElementEntity::createAttackAnim() {
  m_attackAnim.reset(new AttackAnim());
  m_attackAnim->setEntity(this);
  return m_attackAnim.get();
}

// Unlike the bite and attack animations, this one is not handed the entity.
TalkingAnim *ElementEntity::createTalkingAnim() {
  m_talkingAnim.reset(new TalkingAnim());
  return m_talkingAnim.get();
}

BloodyMouth *ElementEntity::createBloodyMouth(const std::string &boneNameA, const std::string &boneNameB,
                                              const std::string &pictureNameA, const std::string &pictureNameB) {
  // Starts from a fresh part, so blood collected on an earlier mouth is dropped.
  createBloodyMouthEmpty()->setMouthCells(boneNameA, boneNameB, pictureNameA, pictureNameB);
  return m_bloodyMouth.get();
}

BloodyMouth *ElementEntity::createBloodyMouthEmpty() {
  m_bloodyMouth.reset(new BloodyMouth());
  return m_bloodyMouth.get();
}

void ElementEntity::addBlood(const ElementEntity &meal) {
  if (m_bloodyMouth)
    m_bloodyMouth->addBlood(meal.getGrowthValue());
}

// The single name is passed by address as an array of one.
BoneLinkBlink *ElementEntity::createBlinkOne(const std::string &name) {
  setBlink(linkBlink(new BoneLinkBlinkOne(), m_skeleton, &name, 1));
  return m_blink.get();
}

BoneLinkBlink *ElementEntity::createBlinkTwo(const std::string &name1, const std::string &name2) {
  const std::string names[] = {name1, name2};
  // An empty second name must not link every cell without a picture name.
  setBlink(linkBlink(new BoneLinkBlinkTwo(), m_skeleton, names, name2.empty() ? 1 : 2));
  return m_blink.get();
}

BoneLinkBlink *ElementEntity::createBlinkTwoH(const std::string &name1, const std::string &name2,
                                              const std::string &name3, const std::string &name4) {
  const std::string names[] = {name1, name2, name3, name4};
  setBlink(linkBlink(new BoneLinkBlinkTwoH(), m_skeleton, names, 4));
  return m_blink.get();
}

// The parameter is a reference to an array of exactly eight, so a wrong count fails to compile.
// The position in the array becomes the link number.
BoneLinkBlink *ElementEntity::createBlinkFourH(const std::string (&names)[8]) {
  setBlink(linkBlink(new BoneLinkBlinkFourH(), m_skeleton, names, 8));
  return m_blink.get();
}

// Takes ownership of the new blink and deletes the old one.
void ElementEntity::setBlink(BoneLinkBlink *blink) { m_blink.reset(blink); }

void ElementEntity::updateFaceParts() {
  if (m_blink)
    m_blink->update();
  // The blink runs even without a pose; the parts below wait until there is one.
  if (!m_pose)
    return;
  if (m_talkingAnim)
    m_talkingAnim->update();
  if (m_attackAnim)
    m_attackAnim->update();
  if (m_bloodyMouth)
    m_bloodyMouth->update(*this);
}

void ElementEntity::updateBiteAnimation(double mouthFillArea) {
  if (!m_moveBiteAnim)
    return;
  const bool talking = m_talkingAnim && m_talkingAnim->isTalking();
  // Food goes before talk. A fill of 25 in an entity of area 100 starts a bite of 0.25; talking
  // with an empty mouth passes -1 instead of a share, and with neither the bite ends.
  if (mouthFillArea > 0.0)
    m_moveBiteAnim->startBite(mouthFillArea / getArea(), talking);
  else if (talking)
    m_moveBiteAnim->startBite(-1.0, true);
  else
    m_moveBiteAnim->endBite();
}

// Advances the same two flip animations whose progress decides how fast a meal goes down.
void ElementEntity::updateAnimationRecords() {
  m_flipAnims[0].update(*this);
  m_flipAnims[1].update(*this);
}
