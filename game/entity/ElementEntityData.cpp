/*
 * Holds the constructors and the destructor of the entity's state, kept out of the header because
 * the smart pointers there need the complete part types to copy or delete them. The header only
 * declares those types, and the includes here complete them.
 */
#include "entity/ElementEntityData.h"

#include "animation/Sprite.h"
#include "entity/EatRuleLists.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/EntityLink.h"
#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/control/EntityController.h"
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
#include "entity/water/AirBubbleEmitter.h"

ElementEntityData::ElementEntityData() = default;

// Members not named in this list start from their defaults: the controllers and their driver,
// m_contVars, m_control, the animation player, the colour modifier, the emitter and the link
// group. A member added to the class must be added here as well, or copies silently lose it. The
// skeleton pointer is shared, so m_ownsSkeleton is false in the copy; otherwise two entities would
// claim the same skeleton.
ElementEntityData::ElementEntityData(const ElementEntityData &prototype)
    : m_id(prototype.m_id), m_place(prototype.m_place),
      m_looks(prototype.m_looks), m_size(prototype.m_size), m_motion(prototype.m_motion),
      m_eat(prototype.m_eat), m_instance(prototype.m_instance), m_flags(prototype.m_flags),
      m_sounds(prototype.m_sounds), m_shapes(prototype.m_shapes), m_live(prototype.m_live),
      m_refVars(prototype.m_refVars), m_skeleton(prototype.m_skeleton), m_ownsSkeleton(false),
      m_hat(prototype.m_hat), m_picture(prototype.m_picture),
      m_visualReps(prototype.m_visualReps), m_pose(prototype.m_pose),
      m_moveBiteAnim(prototype.m_moveBiteAnim), m_attackAnim(prototype.m_attackAnim),
      m_particleEmit(prototype.m_particleEmit), m_talkingAnim(prototype.m_talkingAnim),
      m_bloodyMouth(prototype.m_bloodyMouth), m_repulsor(prototype.m_repulsor),
      m_airBubbles(prototype.m_airBubbles), m_blink(prototype.m_blink),
      m_wavyImage(prototype.m_wavyImage), m_cellColours(prototype.m_cellColours),
      m_flipAnims{prototype.m_flipAnims[0], prototype.m_flipAnims[1]},
      m_pointForces(prototype.m_pointForces), m_eatRules(prototype.m_eatRules),
      m_trail(prototype.m_trail), m_onGround(prototype.m_onGround),
      m_contactTimer(prototype.m_contactTimer), m_yumYumCounter(prototype.m_yumYumCounter),
      m_playerSounds(prototype.m_playerSounds), m_massBooster(prototype.m_massBooster),
      m_eyes(prototype.m_eyes), m_tentacles(prototype.m_tentacles) {}

// Frees what the smart pointers and containers hold. The plain pointers m_refVars, m_skeleton and
// m_hat are not deleted by it.
ElementEntityData::~ElementEntityData() = default;
