// Reads arbitrary bytes as "soundeffects.xml", through the sound-effect
// table as the game makes it, over the asset tool's sound files, then
// plays and stops every entry the file names as entities and screens do.
// Every named entry is found, a loop has at most sixteen voices, and every
// voice's volume lies within 0..1. With MUNCH_FUZZ_SEEDS=<dir> it writes
// the asset tool's table and a small one written with our XML writer, then
// exits.
#include "ReaderFuzzSupport.h"

#include "AssetTreeWriter.h"
#include "WavWriter.h"
#include "core/audio/LoopSound.h"
#include "core/audio/LoopVoice.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "core/audio/SoundSample.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "shell/Timer.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace readerfuzz;

namespace {

std::string tableFile() { return Paths::getInstance()->getSoundsFolder() + "soundeffects.xml"; }

// The asset tool's sounds and its table, and the silence a voice without
// a file plays.
void writeSounds() {
  AssetTreeWriter tree(scratchFolder() + "/base");
  check(tree.writeSounds());
  const std::vector<unsigned char> silence = WavWriter::encode(std::vector<int16_t>(2205, 0), 22050);
  writeFile(Paths::getInstance()->getSoundsFolder() + "silence.wav", silence.data(), silence.size());
}

void writeSeeds(const std::string &dir) {
  writeSounds();
  writeText(dir + "/assets.xml", readFile(tableFile()));

  XmlElement root("soundeffects");
  XmlElement gulp("sound");
  gulp.setString("name", "gulp");
  gulp.setDouble("mintimeapart", 0.25);
  gulp.setBool("alwaysneeded", true);
  for (const char *file : {"gulp1", "no_such_file"}) {
    XmlElement sample("sample");
    sample.setString("filename", file);
    sample.setDouble("volume", 0.5);
    gulp.addChild(sample);
  }
  root.addChild(gulp);
  XmlElement hum("loopsound");
  hum.setString("name", "hum");
  hum.setString("filename", "hum");
  hum.setInt("num", 3);
  hum.setDouble("volume", 2.0);
  root.addChild(hum);
  saveXml(root, dir + "/small.xml");
}

// The entry names of the file, read on their own from the same file.
void entryNames(std::vector<std::string> &sounds, std::vector<std::string> &loops) {
  XmlDocument document;
  document.loadFile(tableFile());
  if (!document.isLoaded())
    return;
  XmlElement root = document.getRoot();
  for (XmlElement e = root.nextChildAny(); e.isValid(); e = root.nextChildAny()) {
    std::string name, file;
    if (e.getName() == "sound" && e.getString("name", name) == 0)
      sounds.push_back(name);
    else if (e.getName() == "loopsound" && e.getString("name", name) == 0 &&
             e.getString("filename", file) == 0)
      loops.push_back(name);
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_soundeffects", writeSeeds);
  writeSounds();
  Timer::getInstance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  writeFile(tableFile(), data, size);
  SoundEffectSystem::deleteInstance();
  SoundEffectSystem *table = SoundEffectSystem::getInstance();
  std::vector<std::string> sounds, loops;
  entryNames(sounds, loops);

  for (const std::string &name : sounds) {
    SoundEffect *sound = table->findSound(name);
    check(sound != nullptr);
    for (size_t i = 0; i < sound->getSampleCount(); ++i) {
      const float volume = sound->getSample(i)->getOwnVolume();
      check(volume >= 0.0f && volume <= 1.0f);
      SoundEffectSystem::sampleFile(sound->getSample(i)->getFileName());
    }
    sound->setNeeded(true);
  }
  for (const std::string &name : loops) {
    LoopSound *loop = table->findLoopSound(name);
    check(loop != nullptr && loop->getVoiceCount() <= (size_t)SoundEffectSystem::MAX_VOICES);
    loop->setNeeded(true);
  }
  table->loadNeededSounds();
  for (const std::string &name : sounds) {
    SoundEffect *sound = table->findSound(name);
    sound->play(1.0f, 0.0f);
    sound->play(0.5f, -1.0f);
    sound->stop();
  }
  for (const std::string &name : loops) {
    LoopSound *loop = table->findLoopSound(name);
    for (int voice : {-1, 0, 1, SoundEffectSystem::MAX_VOICES})
      loop->play(0.8f, 0.5f, voice, nullptr);
    loop->play(0.0f, 0.0f, 0, nullptr);
  }
  table->stopAllLoopSounds();
  SoundEffectSystem::deleteInstance();
  return 0;
}
