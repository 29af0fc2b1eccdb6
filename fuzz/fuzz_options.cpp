// Reads arbitrary bytes as options.xml, through the settings as the
// start-up makes them (read, checked against the desktop's modes and
// written back), on a desktop of a few modes. The display mode in effect is
// one the desktop offers, every bounded setting lies in its range, and a
// second start reads back from the file the first one wrote the very same
// settings, with one run more. With MUNCH_FUZZ_SEEDS=<dir> it writes the
// files the settings themselves write after a few changes, then exits.
#include "ReaderFuzzSupport.h"

#include "core/Options.h"
#include "core/DisplayModes.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace readerfuzz;

namespace {

const char *const kFile = "options.xml";

// Offers four display modes. 800 by 600 is listed at 16 bits only, the other three at 32.
void makeDesktop() {
  DisplayModes::createInstance(1920, 1080,
                               {KDisplayMode{1920, 1080, 32, 60}, KDisplayMode{1366, 768, 32, 60},
                                KDisplayMode{1024, 768, 32, 60}, KDisplayMode{800, 600, 16, 60}});
}

// setUp is handed this function before LLVMFuzzerInitialize makes the desktop, so the seeds make
// their own. Both files are read after deleteInstance, so by then the settings must have written
// options.xml.
void writeSeeds(const std::string &dir) {
  makeDesktop();
  Options::getInstance();
  Options::deleteInstance();
  writeText(dir + "/first_start.xml", readFile(userFolder() + kFile));

  // This start reads the file the first one left, so changed.xml also stands for a second run. The
  // values set below all lie in the ranges the fuzz target checks, such as 0.25 for a volume kept
  // in 0 to 1.
  Options *options = Options::getInstance();
  options->setSavedWidth(1366);
  options->setSavedHeight(768);
  options->setSavedWindowed(true);
  options->setSavedSplitScreen(true);
  options->setMusicVolume(0.25);
  options->setEffectVolume(1.0);
  options->setSensitivity(0.8);
  options->setDifficulty(3);
  options->setControlMethod(CONTROL_JOYSTICK);
  options->setHighDetail(false);
  options->setShowPoints(false);
  options->setPlayedCredits(true);
  options->countLevelPlayed();
  check(options->writeXML());
  Options::deleteInstance();
  writeText(dir + "/changed.xml", readFile(userFolder() + kFile));
  // The settings' own file goes from the user folder once both copies are in the seed folder.
  clearUserFolder();
}

// Every value the file keeps, as the settings answer it.
struct Settings {
  // Flags and whole numbers are stored as doubles too, so one loop can compare them all. An int or
  // a bool converts to double exactly, so no difference is rounded away.
  std::vector<double> numbers;
  std::vector<std::string> texts;

  // Takes a copy by value, which outlives the settings object it came from. The number of runs is
  // left out because it changes with every start; the fuzz target compares it on its own.
  static Settings of(const Options &o) {
    Settings s;
    s.numbers = {(double)o.getWidth(),
                 (double)o.getHeight(),
                 (double)o.getFullscreenDepth(),
                 (double)o.getVsync(),
                 (double)o.getSavedWidth(),
                 (double)o.getSavedHeight(),
                 (double)o.getSavedDepth(),
                 (double)o.getSavedVsync(),
                 (double)o.getSavedWindowed(),
                 (double)o.getSavedSplitScreen(),
                 (double)o.getSavedSplitScreenHorizontal(),
                 (double)o.getSavedHighResTextures(),
                 (double)o.getHighDetail(),
                 (double)o.getShowPoints(),
                 (double)o.getDifficulty(),
                 (double)o.getCustomCursor(),
                 (double)o.getPlayedCredits(),
                 (double)o.getProbablyTablet(),
                 (double)o.getAllowAttractToEdible(),
                 (double)o.getJoystickOnNew2(),
                 o.getSensitivity(),
                 o.getTrackpadSensitivity(),
                 (double)o.getControlMethod(),
                 o.getMusicVolume(),
                 o.getEffectVolume(),
                 (double)o.getNumLevelsPlayed(),
                 o.getTotalPlayTime(),
                 o.getTotalInGameTime()};
    s.texts = {o.getWebsiteRequestText(), o.getAdvertBaseUrl(), o.getFirstRunReportUrl(),
               o.getSaveFilePrefix()};
    return s;
  }
  bool operator==(const Settings &other) const {
    if (texts != other.texts || numbers.size() != other.numbers.size())
      return false;
    // NaN is unequal to itself, so a plain comparison would report a difference when both sides
    // hold NaN. Two NaNs count as the same here, and NaN against a number still differs. The sizes
    // were compared above, so the index fits both lists.
    for (size_t i = 0; i < numbers.size(); ++i)
      if (!(numbers[i] == other.numbers[i] ||
            (std::isnan(numbers[i]) && std::isnan(other.numbers[i]))))
        return false;
    return true;
  }
};

// Both ends are included. NaN fails, because each comparison with it is false.
bool within(double value, double low, double high) { return value >= low && value <= high; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_options", writeSeeds);
  makeDesktop();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  clearUserFolder();
  // The bytes must be in place before getInstance below, since making the settings is what reads
  // them.
  writeFile(userFolder() + kFile, data, size);

  Options::deleteInstance();
  Options *options = Options::getInstance();
  // A negative depth is looked up as 32 bits, so 1366 by 768 at depth -1 matches the 32-bit mode
  // of that size. 800 by 600 passes at any depth, windowed or not.
  check(DisplayModes::getInstance()->hasMode(options->getWidth(), options->getHeight(),
                                             options->getFullscreenDepth() < 0 ? 32 : options->getFullscreenDepth(),
                                             options->getWindowed()) ||
        (options->getWidth() == 800 && options->getHeight() == 600));
  check(within(options->getMusicVolume(), 0, 1) && within(options->getEffectVolume(), 0, 1));
  check(within(options->getSensitivity(), 0, 1) && within(options->getTrackpadSensitivity(), 0, 1));
  check(within(options->getTotalPlayTime(), 0, 1e9) && within(options->getTotalInGameTime(), 0, 1e9));
  check(options->getControlMethod() >= 0 && options->getControlMethod() <= CONTROL_NONE);
  check(options->getDifficulty() >= 0 && options->getDifficulty() <= 4);
  // The results of these three calls are dropped; they only have to cope with whatever values the
  // file led to. They come after the range checks, so a value out of range is reported there
  // first.
  options->getDifficultyValue();
  options->getMusicVolumeCurved();
  options->getEffectVolumeCurved();
  // Both copies are taken now because the next deleteInstance ends the object that options points
  // to.
  const Settings first = Settings::of(*options);
  const int runs = options->getNumRuns();

  Options::deleteInstance();
  options = Options::getInstance();
  check(Settings::of(*options) == first);
  // The second start adds one run, so 5 becomes 6. A count already at INT_MAX must stay there, and
  // the condition keeps this line from overflowing as well.
  check(options->getNumRuns() == (runs < INT_MAX ? runs + 1 : runs));
  Options::deleteInstance();
  return 0;
}
