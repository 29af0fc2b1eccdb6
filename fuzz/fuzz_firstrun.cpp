// Reads arbitrary bytes as firstrun.xml, through the tracker as the start-up
// makes it, then runs the updates of a start. Whatever the file holds, the
// tracker's answers must be what a new tracker reads back from the file it
// left, and no run may start an upload without a report address. With
// MUNCH_FUZZ_SEEDS=<dir> it writes the files the tracker itself leaves
// after a first run and after a finished one, then exits.
#include "ReaderFuzzSupport.h"

#include "online/FirstRunTracker.h"

#include <cstdint>
#include <string>

using namespace readerfuzz;

namespace {

const char *const kFile = "firstrun.xml";

void writeSeeds(const std::string &dir) {
  // A first run that ended before its sixteenth update, then one that
  // reached it.
  FirstRunTracker::getInstance();
  FirstRunTracker::deleteInstance();
  writeText(dir + "/started.xml", readFile(userFolder() + kFile));
  clearUserFolder();
  FirstRunTracker::getInstance()->update();
  FirstRunTracker::deleteInstance();
  writeText(dir + "/succeeded.xml", readFile(userFolder() + kFile));
  clearUserFolder();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_firstrun", writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  clearUserFolder();
  writeFile(userFolder() + kFile, data, size);

  FirstRunTracker *tracker = FirstRunTracker::getInstance();
  const bool firstRun = tracker->isFirstRun();
  const bool succeeded = tracker->hasFirstRunSucceeded();
  const bool uploaded = tracker->hasUploadedFirstDebugLog();
  // A first run writes its file at once; what it wrote reads as no first run.
  FirstRunTracker::deleteInstance();
  tracker = FirstRunTracker::getInstance();
  check(!tracker->isFirstRun());
  check(tracker->hasFirstRunSucceeded() == (!firstRun && succeeded));
  check(tracker->hasUploadedFirstDebugLog() == (!firstRun && uploaded));

  for (int i = 0; i < 3; ++i) {
    tracker->update();
    tracker->pollUpload();
  }
  // There are no settings, so there is no address to send a log to.
  check(!tracker->isUploading());
  FirstRunTracker::deleteInstance();
  return 0;
}
