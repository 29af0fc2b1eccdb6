/*
 * Looks up four sound effects for a player creature and plays them on its events. A load call must
 * come first, as the owner and effects are null until then and the plays return without them. Each
 * play first decides whether it may sound, then stops the sounds it overrides and hands over to
 * playAndTalk, which also starts the talking animation from the file name of the sample that
 * began.
 */
#include "entity/parts/PlayerSoundSet.h"

#include <string>

#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "core/audio/SoundSample.h"
#include "data/DebugLog.h"
#include "entity/ElementEntity.h"
#include "entity/looks/TalkingAnim.h"

namespace {

bool isPlaying(const SoundEffect *sound) { return sound && sound->isPlaying(); }

void stopIfPlaying(SoundEffect *sound) {
  if (isPlaying(sound))
    sound->stop();
}

} // namespace

PlayerSoundSet::PlayerSoundSet() = default;

void PlayerSoundSet::load(ElementEntity *owner, const char *eaten, const char *damage,
                          const char *victory, const char *yumYum) {
  SoundEffectSystem *sounds = SoundEffectSystem::getInstance();
  m_owner = owner;
  m_eatenSound = sounds->findSound(eaten);
  m_damageSound = sounds->findSound(damage);
  m_victorySound = sounds->findSound(victory);
  m_yumYumSound = sounds->findSound(yumYum);
}

void PlayerSoundSet::loadCetus(ElementEntity *owner) {
  load(owner, "cetushurt", "cetushurt", "cetusvictory", "cetusyumyum");
}

void PlayerSoundSet::loadDragon(ElementEntity *owner) {
  load(owner, "dragonhurt", "dragonhurt", "dragonvictory", "dragonyumyum");
}

// The only kind here whose eaten and damage names differ; the others use one name for both.
void PlayerSoundSet::loadGoo(ElementEntity *owner) {
  load(owner, "goodie1", "goohurt1", "goovictory1", "gooyumyum1");
}

void PlayerSoundSet::loadHippo(ElementEntity *owner) {
  load(owner, "hippohurt", "hippohurt", "hippovictory", "hippoyumyum");
}

void PlayerSoundSet::loadPaperclip(ElementEntity *owner) {
  load(owner, "papercliphurt", "papercliphurt", "paperclipvictory", "paperclipyumyum");
}

void PlayerSoundSet::loadUfo(ElementEntity *owner) {
  load(owner, "ufohurt", "ufohurt", "ufovictory", "ufoyumyum");
}

void PlayerSoundSet::playAndTalk(SoundEffect *sound, float volume, float pan,
                                 const char *logPrefix) {
  SoundSample *voice = sound->play(volume, pan);
  // No sample came back, so the mouth stays still and nothing is logged.
  if (!voice)
    return;
  if (TalkingAnim *talking = m_owner->getTalkingAnim())
    talking->startForSample(voice->getFileName());
  if (logPrefix)
    DebugLog::getInstance()->write(logPrefix + voice->getFileName());
}

void PlayerSoundSet::playDamage() {
  // A yelp still sounding is not restarted, so rapid damage gives one yelp at a time.
  if (!m_damageSound || !m_owner || isPlaying(m_damageSound) || isPlaying(m_eatenSound))
    return;
  stopIfPlaying(m_yumYumSound);
  float volume = 1.0f, pan = 0.0f;
  m_owner->calcSoundVolumeAndPan(volume, pan);
  playAndTalk(m_damageSound, volume, pan, "damage sample: ");
}

void PlayerSoundSet::playEaten() {
  if (!m_eatenSound || !m_owner)
    return;
  stopIfPlaying(m_yumYumSound);
  // Where one effect serves as both damage and eaten sound, this also stops an earlier eaten line
  // before it starts anew.
  stopIfPlaying(m_damageSound);
  float volume = 1.0f, pan = 0.0f;
  m_owner->calcSoundVolumeAndPan(volume, pan);
  playAndTalk(m_eatenSound, volume, pan, nullptr);
}

void PlayerSoundSet::playVictory() {
  if (!m_victorySound || !m_owner)
    return;
  // Unless it shares the damage effect, the eaten sound is left to play on under the victory line.
  stopIfPlaying(m_yumYumSound);
  stopIfPlaying(m_damageSound);
  playAndTalk(m_victorySound, 1.0f, 0.0f, nullptr);
}

void PlayerSoundSet::playYumYum(bool centred) {
  // A yum-yum already sounding does not block another here; YumYumCounter keeps its own calls more
  // than 10 seconds apart.
  if (!m_yumYumSound || !m_owner || isPlaying(m_victorySound) || isPlaying(m_eatenSound))
    return;
  stopIfPlaying(m_damageSound);
  float volume = 1.0f, pan = 0.0f;
  if (!centred)
    m_owner->calcSoundVolumeAndPan(volume, pan);
  playAndTalk(m_yumYumSound, volume, pan, "yum yum sample: ");
}
