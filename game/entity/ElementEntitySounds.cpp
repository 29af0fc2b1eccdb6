/*
 * Looks up an entity's sounds by name and plays them with a volume and pan that depend on its size
 * and its distance to the nearest player. The size gives a base volume, panFromNearestPlayer
 * weakens it with distance and sets the pan, and the play methods pass both to the effect. An
 * entity with a player sound set uses that for hurt and eat sounds instead. Sounds are held as
 * plain pointers from the sound system, and a null entry means silence.
 */
#include "entity/ElementEntity.h"

#include <algorithm>
#include <cmath>

#include "core/audio/LoopSound.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "entity/parts/PlayerSoundSet.h"
#include "entity/PlayServices.h"
#include "core/Cheats.h"

namespace {

float clampUnit(double value) { return (float)std::min(std::max(value, 0.0), 1.0); }

SoundEffect *findEffect(const std::string &name) {
  return SoundEffectSystem::getInstance()->findSound(name);
}

// An empty name gives null without a lookup, so setting an empty loop name removes the loop.
LoopSound *findLoop(const std::string &name) {
  return name.empty() ? nullptr : SoundEffectSystem::getInstance()->findLoopSound(name);
}

} // namespace

void ElementEntity::setEatSound(const std::string &name) {
  m_sounds.effects[Sounds::EAT] = findEffect(name);
}

void ElementEntity::setEatSound2(const std::string &name) {
  m_sounds.effects[Sounds::EAT2] = findEffect(name);
}

void ElementEntity::setEatenSound(const std::string &name) {
  m_sounds.effects[Sounds::EATEN] = findEffect(name);
}

void ElementEntity::setEatenSound2(const std::string &name) {
  m_sounds.effects[Sounds::EATEN2] = findEffect(name);
}

void ElementEntity::setSpecialSound(const std::string &name) {
  m_sounds.effects[Sounds::SPECIAL] = findEffect(name);
}

void ElementEntity::setHurtSound(const std::string &name) {
  m_sounds.effects[Sounds::HURT] = findEffect(name);
}

void ElementEntity::setLoopSound(const std::string &name) { m_sounds.loop = findLoop(name); }

void ElementEntity::setLoopSound2(const std::string &name) { m_sounds.loop2 = findLoop(name); }

float ElementEntity::calcSoundVolumeNear() const {
  const double r = std::sqrt(std::max(m_size.area, 0.0));
  return clampUnit((r - 15.0) / 55.0) * 0.5f + 0.5f;
}

// Starts to rise later than the near volume, at area 400, but also reaches 1.0 at area 4900.
float ElementEntity::calcSoundVolumeMid() const {
  const double r = std::sqrt(std::max(m_size.area, 0.0));
  return clampUnit((r - 20.0) / 50.0) * 0.5f + 0.5f;
}

// Loops start quieter, at 0.3 up to area 400, and need area 22500 for full strength. Area 7225 has
// root 85 and gives 0.65 before the entity's own loop volume is applied.
float ElementEntity::calcLoopSoundVolume() const {
  const double r = std::sqrt(std::max(m_size.area, 0.0));
  return clampUnit((clampUnit((r - 20.0) / 130.0) * 0.7 + 0.3) *
                   m_sounds.volumes[Sounds::LOOP_VOLUME]);
}

namespace {

// Full volume within reach of the nearest player, falling off as reach over
// distance beyond it; the pan follows the offset across the pan width.
void panFromNearestPlayer(const Point2D &position, float x, double reach, double panWidth,
                          float &volume, float &pan) {
  PlayServices *window = PlayServices::get();
  // Without play services there is no player to measure from: the base volume is passed on and pan
  // is not written, so callers must give pan a value beforehand.
  if (!window) {
    volume = x;
    return;
  }
  const Point2D player = window->getNearestPlayerPos(position);
  const double d = std::hypot(position.x - player.x, position.y - player.y);
  // With a reach of 420, a distance of 840 halves the volume. The division happens only beyond
  // reach, so the distance is never zero there.
  volume = d <= reach ? x : (float)(x * (reach / d));
  // Positive when the entity's x is greater than the player's. With a pan width of 833, an offset
  // of 416.5 gives 0.5, and the pan stays at 1 from 833 onwards.
  pan = (float)std::min(std::max((position.x - player.x) / panWidth, -1.0), 1.0);
}

} // namespace

void ElementEntity::calcPanFromScreenRight(float x, float &volume, float &pan) const {
  panFromNearestPlayer(getPosition(), x, 420.0, 833.0, volume, pan);
}

void ElementEntity::calcPanFromScreen(float x, float &volume, float &pan) const {
  panFromNearestPlayer(getPosition(), x, 500.0, 1000.0, volume, pan);
}

void ElementEntity::calcPanFromScreenMid(float x, float &volume, float &pan) const {
  panFromNearestPlayer(getPosition(), x, 500.0, 833.0, volume, pan);
}

// A player's own sounds start from full volume whatever its size; others start from the size-based
// volume.
void ElementEntity::calcSoundVolumeAndPan(float &volume, float &pan) const {
  calcPanFromScreenRight(m_id.player ? 1.0f : calcSoundVolumeNear(), volume, pan);
}

void ElementEntity::calcSoundVolumeAndPanMid(float &volume, float &pan) const {
  float x = calcSoundVolumeMid();
  if (m_id.player)
    x = clampUnit(x);
  calcPanFromScreenMid(x, volume, pan);
}

void ElementEntity::calcLoopSoundVolumeAndPan(float &volume, float &pan) const {
  calcPanFromScreen(m_id.player ? 1.0f : calcLoopSoundVolume(), volume, pan);
}

// The player sound set takes over completely: the HURT effect is not played as well, and no volume
// or pan is worked out here.
void ElementEntity::playHurtSound(ElementEntity *) {
  if (m_playerSounds) {
    m_playerSounds->playDamage();
    return;
  }
  SoundEffect *hurt = m_sounds.effects[Sounds::HURT];
  if (!hurt)
    return;
  float volume = 1.0f, pan = 0.0f;
  calcSoundVolumeAndPan(volume, pan);
  hurt->play(volume, pan);
}

void ElementEntity::playEatSound() {
  // Either cheat silences eating, including the player sound set, because the test comes before
  // both.
  const Cheats *cheats = Cheats::getInstance();
  if (cheats->eatenSoundOff1 || cheats->eatenSoundOff2)
    return;
  if (m_playerSounds) {
    m_playerSounds->playEaten();
    return;
  }
  if (!m_sounds.effects[Sounds::EAT])
    return;
  float volume = 1.0f, pan = 1.0f;
  calcSoundVolumeAndPan(volume, pan);
  playEatSounds(volume, pan);
}

// Each effect is scaled by its own volume entry, which shares the effect's index, and the product
// is clamped to 0 to 1. The two effects play together with the same pan.
void ElementEntity::playEatSounds(float volume, float pan) {
  if (SoundEffect *eat = m_sounds.effects[Sounds::EAT])
    eat->play(clampUnit(volume * m_sounds.volumes[Sounds::EAT]), pan);
  if (SoundEffect *eat2 = m_sounds.effects[Sounds::EAT2])
    eat2->play(clampUnit(volume * m_sounds.volumes[Sounds::EAT2]), pan);
}

// A negative channel means that no voice is known, so there is nothing to stop.
void ElementEntity::stopLoopSound() {
  if (m_sounds.loop && m_sounds.loopChannel[0] >= 0)
    m_sounds.loop->stopVoice(m_sounds.loopChannel[0]);
}

void ElementEntity::stopLoopSound2() {
  if (m_sounds.loop2 && m_sounds.loopChannel[1] >= 0)
    m_sounds.loop2->stopVoice(m_sounds.loopChannel[1]);
}

void ElementEntity::stopLoopSounds() {
  stopLoopSound2();
  stopLoopSound();
}

// Forgets the channel that belongs to the given loop. The pointer is only compared, not followed,
// and a loop this entity does not hold changes nothing.
void ElementEntity::clearLoopChannels(LoopSound *loop) {
  if (!loop)
    return;
  if (loop == m_sounds.loop2)
    m_sounds.loopChannel[1] = -1;
  else if (loop == m_sounds.loop)
    m_sounds.loopChannel[0] = -1;
}

// setNeeded stands on the left of each || so that it runs for every sound. On the right it would
// be skipped once changed is true, and later sounds would go unmarked.
bool ElementEntity::markSoundsUsed() {
  bool changed = false;
  for (SoundEffect *sound : m_sounds.effects)
    if (sound)
      changed = sound->setNeeded(true) || changed;
  if (m_sounds.loop)
    changed = m_sounds.loop->setNeeded(true) || changed;
  if (m_sounds.loop2)
    changed = m_sounds.loop2->setNeeded(true) || changed;
  return changed;
}
