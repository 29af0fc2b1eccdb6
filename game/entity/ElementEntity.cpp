/*
 * Builds, copies, names and moves level entities, and decides how often each one animates. Copying
 * comes in two steps: the base classes copy the plain state, then the copy constructor replaces or
 * rebinds what must belong to the new entity, such as controllers, control records and the
 * animation player. cloneShared and clone both go through that constructor, so a new field that
 * needs its own copy has to be handled there. Moving an entity also keeps its quadtree node right,
 * and the frame views the engine publishes set the animation period.
 */
#include "entity/ElementEntity.h"

#include <algorithm>

#include "core/Options.h"
#include "core/audio/SoundEffectSystem.h"
#include "data/RandomNumbers.h"
#include "entity/EatRuleLists.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/EntityLink.h"
#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/control/EntityController.h"
#include "entity/water/AirBubbleEmitter.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/AttackAnim.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/looks/BoneLinkBlink.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/TalkingAnim.h"
#include "entity/looks/VisualRep.h"
#include "entity/looks/WavyImage.h"
#include "entity/parts/ContactTimer.h"
#include "entity/parts/EntityColourModifier.h"
#include "entity/parts/EntityEmitter.h"
#include "entity/parts/EntityEyeball.h"
#include "entity/parts/EntityOnGround.h"
#include "entity/parts/EntityParticleEmit.h"
#include "entity/parts/EntityRepulsor.h"
#include "entity/parts/EntityTentacle.h"
#include "entity/parts/EntityTrail.h"
#include "entity/parts/MoveBiteAnim.h"
#include "entity/parts/PlayerSoundSet.h"
#include "entity/parts/StuckMassBooster.h"
#include "entity/parts/YumYumCounter.h"
#include "animation/Sprite.h"
#include "text/StringTable.h"
#include "world/ElementEngine.h"
#include "world/QuadTreeNode.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// Gives the copy a record of its own, so changing it later leaves the prototype's record alone; a
// null source gives a null result.
template <class T> boost::shared_ptr<T> copyRecord(const boost::shared_ptr<T> &source) {
  return source ? boost::shared_ptr<T>(new T(*source)) : boost::shared_ptr<T>();
}

} // namespace

ElementEntity::ElementEntity() {
  m_eatRules.reset(new EatRuleLists());
  m_flipAnims[0].setKind(0);
  m_flipAnims[1].setKind(1);
  clearShapeLists();
}

ElementEntity::ElementEntity(const ElementEntity &prototype)
    : Element(prototype), ElementEntityData(prototype) {
  // The swallow point of a meal in progress is not carried over.
  m_eat.eatenOffset = Point2D();

  // The parts arrive with the copied data, so each is pointed at the new entity here; otherwise it
  // would stay bound to the one it was copied from.
  if (m_moveBiteAnim)
    m_moveBiteAnim->setEntity(this);
  if (m_attackAnim)
    m_attackAnim->setEntity(this);
  if (m_particleEmit)
    m_particleEmit->setEntity(this);
  // The skeleton may be shared, but playback may not: a fresh player lets the copy run its own
  // animations, and it drives the copy's pose, not the prototype's.
  if (m_skeleton) {
    m_animationPlayer.reset(new AnimationBlendPlayer());
    if (m_pose)
      m_animationPlayer->attachSkeleton(m_pose.get());
  }
  if (prototype.m_colourModifier) {
    m_colourModifier.reset(new EntityColourModifier());
    m_colourModifier->copyFrom(*prototype.m_colourModifier);
  }

  m_contVars.moveDirection = copyRecord(prototype.m_contVars.moveDirection);
  m_contVars.pathFollow = copyRecord(prototype.m_contVars.pathFollow);
  m_contVars.pointList = copyRecord(prototype.m_contVars.pointList);
  m_contVars.randomArea = copyRecord(prototype.m_contVars.randomArea);
  if (prototype.m_emitter)
    m_emitter.reset(new EntityEmitter(*prototype.m_emitter, this));

  // A named group is made anew from its name alone, so the copy does not start with the members of
  // the prototype's group.
  if (prototype.m_linkGroup && !prototype.m_linkGroup->getName().empty())
    m_linkGroup.reset(new EntityLink(prototype.m_linkGroup->getName()));

  for (const boost::shared_ptr<EntityController> &controller : prototype.m_controllers) {
    boost::shared_ptr<EntityController> copy = controller->clone();
    copy->setEntity(this);
    m_controllers.push_back(copy);
    // The driver is matched by pointer identity, so the copy is driven by its own clone of the
    // same controller. onStart runs only for that clone, after setEntity has given it its entity.
    if (prototype.m_drivingController == controller) {
      m_drivingController = copy;
      copy->onStart();
    }
  }
  // Assigned after the loop, so the prototype's value stands whatever an onStart call did to it.
  m_control.firstPhase = prototype.m_control.firstPhase;

  // Copies made in one frame should not animate in step.
  float start = randomRangeF(0.0f, getAnimationRate());
  // Both timers get the same start. At a period of 0.2 it lies between 0 and 0.2; at a period of 0
  // there is nothing to spread and both start at 0.
  m_flags.animationTimer[0] = start;
  m_flags.animationTimer[1] = start;
}

ElementEntity::~ElementEntity() {
  // A voice still naming this entity would report its next stop to freed
  // memory.
  if (SoundEffectSystem::hasInstance())
    SoundEffectSystem::getInstance()->releaseEntity(this);
  destroyPhysicsBody();
  m_live.eatenList.clear();
  if (m_ownsSkeleton)
    delete m_skeleton;
  m_skeleton = nullptr;
}

boost::shared_ptr<ElementEntity> ElementEntity::cloneShared() const {
  return boost::shared_ptr<ElementEntity>(new ElementEntity(*this));
}

boost::shared_ptr<Element> ElementEntity::clone() const { return cloneShared(); }

void ElementEntity::setName(const std::string &name, bool registerCategory) {
  m_id.definitionName = name;
  ElementEntityRefVarsManager *pool = ElementEntityRefVarsManager::getInstance();
  // A copied entity still shares its prototype's block, so naming it detaches it first; later
  // block setters then leave the prototype unchanged.
  m_refVars = m_refVars ? pool->addCopy(*m_refVars) : pool->addDefault();
  // Without the flag the old category stays, which lets setNameAndCategory choose another one
  // afterwards.
  if (registerCategory)
    m_id.aiCategory = EntityAICategories::getInstance()->add(name);
}

void ElementEntity::setNameAndCategory(const std::string &name, const std::string &category) {
  setName(name, false);
  m_id.aiCategory = EntityAICategories::getInstance()->findOrAdd(category);
}

// The text is looked up once and stored, so a later change in the string table does not reach this
// entity.
void ElementEntity::setDisplayNameKey(const std::string &key) {
  m_id.displayName = StringTable::getInstance()->getString(key, "", "", "", "", "");
}

std::string ElementEntity::getTypeName() const {
  return EntityAICategories::getInstance()->getName(m_id.aiCategory);
}

void ElementEntity::setFlipAnimSteps(int steps) {
  m_flipAnims[0].setSteps(steps);
  m_flipAnims[1].setSteps(steps);
}

// An index other than 1 selects record 0, so a bad index cannot read past the array.
EntityFlipAnim &ElementEntity::getFlipAnim(int index) { return m_flipAnims[index == 1 ? 1 : 0]; }

const EntityFlipAnim &ElementEntity::getFlipAnim(int index) const {
  return m_flipAnims[index == 1 ? 1 : 0];
}

void ElementEntity::setPosition(const Point2D &position) {
  if (position.x == m_place.position.x && position.y == m_place.position.y)
    return;
  m_place.position = position;
  // A swallowed entity follows its eater and stays where the tree has it.
  QuadTreeNode *node = m_live.quadTreeNode;
  if (isBeingEaten() || !node || node->fits(*this))
    return;
  // The root is found before anything is removed, so node is not needed again after the pruning.
  QuadTreeNode *root = node;
  while (root->getParent())
    root = root->getParent();
  // The returned pointer keeps the entity alive while no node holds it. A null result means the
  // node did not hold it, and the tree is left as it was.
  boost::shared_ptr<Element> self = node->remove(this);
  if (!self)
    return;
  ElementEngine::pruneQuadTreeUpward(node);
  root->insert(self);
}

double ElementEntity::getMaxSide() const { return std::max(getWidth(), getHeight()); }

int ElementEntity::getUpdateClass() const {
  return (m_motion.isStatic && !m_flags.alwaysUpdated) ? UPDATE_IN_VIEW : UPDATE_ALWAYS;
}

void ElementEntity::destroyBody() {
  m_emitter.reset();
  m_live.eatenList.clear();
  m_controllers.clear();
  // The driver is held by a second shared pointer, so clearing the list alone would keep that
  // controller alive.
  m_drivingController.reset();
  leaveLinkGroup();
}

float ElementEntity::getAnimationRate() const {
  const Options *options = Options::peekInstance();
  // Without an Options instance the entity counts as low detail unless it is always updated.
  bool highDetail = m_flags.alwaysUpdated || (options && options->getDetailFlag0());
  if (isInsideView())
    return highDetail ? 0.0f : 0.05f;
  return highDetail ? 0.1f : 0.2f;
}

// Against the views the engine published this frame; all edges strict.
bool ElementEntity::isInsideView() const {
  // The test uses the square around the entity's radius, so a view ending at 100 does not see an
  // entity whose left edge is exactly 100. With no published views the result is false, which
  // gives the slower periods.
  for (int i = 0; i < ElementEngine::getNumFrameViews(); ++i) {
    const ElementEngine::FrameView &view = ElementEngine::getFrameView(i);
    if (getRight() > view.left && getLeft() < view.right && getBottom() > view.top &&
        getTop() < view.bottom)
      return true;
  }
  return false;
}
