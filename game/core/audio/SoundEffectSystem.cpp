/*
 * Owns the named one-shot and looping sounds, built from the sound table when the instance is
 * first asked for. Entries marked as always needed load at once; the others wait until they are
 * flagged as needed and loadNeededSounds() runs. The static helpers give voices their file and
 * final channel volume, and work without an instance. Pointers from the find methods stay owned by
 * the maps and end with clear() or when an entry is replaced.
 */
#include "core/audio/SoundEffectSystem.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/Options.h"
#include "core/audio/LoopSound.h"
#include "core/audio/LoopVoice.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundSample.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/Utilities.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"

SoundEffectSystem *SoundEffectSystem::s_instance = nullptr;

namespace {

float tableVolume(const XmlElement &element) {
  // A table entry without a volume plays at full, and one outside 0 to 1 is clamped.
  float volume = 1.0f;
  element.getFloat("volume", volume);
  clampFloat(volume, 0.0f, 1.0f);
  return volume;
}

bool alwaysNeeded(const XmlElement &element) {
  bool always = false;
  element.getBool("alwaysneeded", always);
  return always;
}

// The setting's volume; a full one before the settings exist.
double effectSetting() {
  // Only peeks, so asking for the volume does not create the options.
  const Options *options = Options::peekInstance();
  return options ? options->getEffectVolumeCurved() : volumeCurve(0.7);
}

} // namespace

SoundEffectSystem::SoundEffectSystem() : m_effectVolume(effectSetting()) {}

SoundEffectSystem::~SoundEffectSystem() { clear(); }

SoundEffectSystem *SoundEffectSystem::getInstance() {
  if (!s_instance) {
    // The instance is stored before the table is read, so a call to getInstance() or
    // channelVolume() while samples load finds it instead of starting over.
    s_instance = new SoundEffectSystem();
    s_instance->readXML();
  }
  return s_instance;
}

void SoundEffectSystem::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void SoundEffectSystem::clear() {
  // Destroying a loop does not report to the entities holding its voices; stopAllLoopSounds() does
  // so for loaded ones.
  m_sounds.clear();
  m_loopSounds.clear();
}

void SoundEffectSystem::readXML() {
  XmlDocument doc;
  doc.loadFile(Paths::getInstance()->getSoundsFolder() + "soundeffects.xml");
  // Without the table both maps stay empty, and the find methods return null for names that were
  // not added by hand.
  if (!doc.isLoaded())
    return;
  XmlElement root = doc.getRoot();
  for (XmlElement element = root.nextChildAny(); element.isValid(); element = root.nextChildAny()) {
    const std::string kind = element.getName();
    std::string name;
    // getString() returns 0 on success, so an entry without a name is skipped.
    if (kind == "sound" && element.getString("name", name) == 0) {
      double minTimeApart = 0.1;
      element.getDouble("mintimeapart", minTimeApart);
      SoundEffect *effect = new SoundEffect(minTimeApart);
      for (XmlElement sample = element.nextChild("sample"); sample.isValid(); sample = element.nextChild("sample")) {
        std::string file;
        if (sample.getString("filename", file) == 0)
          effect->addSample(file, tableVolume(sample));
      }
      // Loading has to follow the sample loop, because load() covers only the voices present at
      // that moment. A sound left without samples is still registered, and its play() returns
      // null.
      if (alwaysNeeded(element))
        effect->load();
      addSound(name, effect);
    } else if (kind == "loopsound" && element.getString("name", name) == 0) {
      std::string file;
      if (element.getString("filename", file) != 0)
        continue;
      // One voice unless the table says otherwise. A num of -2 becomes 0 voices, and
      // LoopSound::play() then returns -1.
      int voices = 1;
      element.getInt("num", voices);
      if (voices > MAX_VOICES) {
        DebugLog::getInstance()->write("loopsound " + name + " num " + intToString(voices) + " is more than " +
                                       intToString(MAX_VOICES) + ", using " + intToString(MAX_VOICES));
        voices = MAX_VOICES;
      }
      // Below one voice the loop plays nothing.
      LoopSound *loop = new LoopSound(file, std::max(voices, 0), tableVolume(element));
      if (alwaysNeeded(element))
        loop->load();
      addLoopSound(name, loop);
    }
  }
}

SoundEffect *SoundEffectSystem::findSound(const std::string &name) const {
  const auto it = m_sounds.find(name);
  return it == m_sounds.end() ? nullptr : it->second.get();
}

LoopSound *SoundEffectSystem::findLoopSound(const std::string &name) const {
  const auto it = m_loopSounds.find(name);
  return it == m_loopSounds.end() ? nullptr : it->second.get();
}

// Takes ownership of the sound. A name used twice keeps the later one and deletes the earlier,
// which ends pointers handed out for it.
void SoundEffectSystem::addSound(const std::string &name, SoundEffect *sound) { m_sounds[name].reset(sound); }

void SoundEffectSystem::addLoopSound(const std::string &name, LoopSound *sound) {
  m_loopSounds[name].reset(sound);
}

void SoundEffectSystem::loadNeededSounds() {
  // Cheap to repeat, since entries already loaded or not needed are passed over.
  for (auto &entry : m_sounds)
    entry.second->loadIfNeeded();
  for (auto &entry : m_loopSounds)
    entry.second->loadIfNeeded();
}

void SoundEffectSystem::stopAllLoopSounds() {
  for (auto &entry : m_loopSounds)
    entry.second->stopAll();
}

// Voices keep a plain pointer to their entity, so an entity has to be released here before it is
// destroyed.
void SoundEffectSystem::releaseEntity(const LoopVoiceHolder *entity) {
  for (auto &entry : m_loopSounds)
    entry.second->releaseEntity(entity);
}

// Changes only the stored factor. A held loop picks it up at its next play() call, which computes
// the channel volume again.
void SoundEffectSystem::updateVolume() { m_effectVolume = effectSetting(); }

// Logs the sound files that no table entry uses. Files played by other means, such as the menu's
// loop.ogg, are listed too unless an entry names them.
void SoundEffectSystem::printUnreferencedSounds() const {
  std::vector<std::string> files;
  Paths::listFiles(Paths::getInstance()->getSoundsFolder(), files);
  std::set<std::string> used;
  for (const auto &entry : m_sounds)
    for (size_t i = 0; i < entry.second->getSampleCount(); ++i)
      used.insert(entry.second->getSample(i)->getFileName());
  for (const auto &entry : m_loopSounds)
    for (size_t i = 0; i < entry.second->getVoiceCount(); ++i)
      used.insert(entry.second->getVoice(i)->getFileName());
  std::set<std::string> unused;
  for (const std::string &file : files) {
    // Table names carry no extension, so the last four characters are cut: "door.ogg" becomes
    // "door". The set reports a stem once even if both a .wav and an .ogg exist.
    const std::string stem = file.size() >= 4 ? file.substr(0, file.size() - 4) : std::string();
    if (!used.count(stem))
      unused.insert(stem);
  }
  for (const std::string &stem : unused)
    DebugLog::getInstance()->write("haven't used " + stem);
}

float SoundEffectSystem::channelVolume(float volume, float ownVolume) {
  float curved = volumeCurveF(volume);
  clampFloat(curved, 0.0f, 1.0f);
  const float own = curved * ownVolume;
  // Without an instance the setting is read directly, which avoids building the whole table just
  // for a volume.
  const double effect = s_instance ? s_instance->m_effectVolume : effectSetting();
  return (float)(own * effect);
}

// Finds the file for a table name, preferring .wav to .ogg. When neither exists the caller gets
// the silent sample and found is false, which LoopVoice::load() uses to turn looping off. Callers
// that do not care may pass null for found.
std::string SoundEffectSystem::sampleFile(const std::string &fileName, bool *found) {
  const std::string base = Paths::getInstance()->getSoundsFolder() + fileName;
  if (found)
    *found = true;
  if (fileExists(base + ".wav"))
    return base + ".wav";
  if (fileExists(base + ".ogg"))
    return base + ".ogg";
  if (found)
    *found = false;
  return Paths::getInstance()->getSoundsFolder() + "silence.wav";
}
