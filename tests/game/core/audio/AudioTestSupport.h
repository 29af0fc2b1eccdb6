/*
 * Gives audio tests an isolated setting: file paths lead into a new temporary folder, a recording
 * factory supplies the sounds, and the random seed and step time are fixed. Tests write their
 * table and files first and only then ask for a player singleton. Results are read from the
 * factory's records or from the debug log.
 */
#pragma once

// The sound players over a temporary program folder, with engine sounds
// that record what they are asked; every singleton goes after each test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FakeEngineSound.h"
#include "KMiscTools.h"
#include "core/Options.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "core/audio/SoundEffectSystem.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/RandomNumbers.h"
#include "shell/EggTimers.h"
#include "shell/Timer.h"

class AudioFixture : public ::testing::Test {
protected:
  std::string dir;
  std::unique_ptr<FakeSoundFactory> sounds;
  double m_savedStep = 0.0;

  void SetUp() override {
    char pattern[] = "/tmp/audio_testXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    setenv("XDG_DATA_HOME", (dir + "/user").c_str(), 1);
    KMiscTools::initialize();
    KMiscTools::setBasePath((dir + "/").c_str());
    // Drops any Paths object made earlier, so that the next use builds its folders from the new
    // base path.
    Paths::deleteInstance();
    ASSERT_EQ(std::system(("mkdir -p '" + soundsFolder() + "'").c_str()), 0);
    // The factory installs itself when constructed, so it has to exist before a player makes its
    // first sound.
    sounds.reset(new FakeSoundFactory());
    seedRandomNumbers(7);
    m_savedStep = g_stepTime;
    // The step time is global, so the old value is kept and put back in TearDown.
    g_stepTime = 0.016;
  }

  void TearDown() override {
    g_stepTime = m_savedStep;
    // The players go before the factory, because the fake sounds they own point into its badMusic
    // list.
    MusicSystem::deleteInstance();
    IntroLoop::deleteInstance();
    SoundEffectSystem::deleteInstance();
    EggTimers::deleteInstance();
    Timer::deleteInstance();
    Options::deleteInstance();
    sounds.reset();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    if (std::system(("rm -rf '" + dir + "'").c_str()) != 0)
      ADD_FAILURE() << "could not remove " << dir;
  }

  std::string soundsFolder() { return Paths::getInstance()->getSoundsFolder(); }
  void writeFile(const std::string &name, const std::string &text) {
    std::ofstream(soundsFolder() + name, std::ios::binary) << text;
  }
  void writeTable(const std::string &body) {
    writeFile("soundeffects.xml", "<?xml version=\"1.0\"?><soundeffects>" + body + "</soundeffects>");
  }

  // The debug log's lines without their numbers.
  std::vector<std::string> logLines() {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      size_t blank = line.find(' ');
      // "12 text" becomes "text". A line without a blank becomes an empty string, so the number of
      // lines still matches the file.
      lines.push_back(blank == std::string::npos ? std::string() : line.substr(blank + 1));
    }
    return lines;
  }
  size_t countLines(const std::string &text) {
    size_t n = 0;
    // Reads the log file anew on each call and counts whole lines that are equal, not parts of
    // lines.
    for (const std::string &line : logLines())
      n += line == text ? 1 : 0;
    return n;
  }
};
