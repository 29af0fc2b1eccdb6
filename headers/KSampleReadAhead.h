#pragma once

#include <string>

struct Mix_Chunk;

// A sample decoded on a thread of its own while the start-up goes on, for a
// large sample it is sure to load a little later. The decoding is quiet: when
// it fails, or the device's format changed since, the loader decodes the file
// itself and its log lines come where they always did. Main thread only; the
// decoding threads touch nothing but their own file and chunk.
class KSampleReadAhead {
public:
  // Starts decoding path, unless no audio device is open (nothing could be
  // decoded for it) or path is being read ahead already.
  static void start(const std::string &path);
  // Waits for path's decoding and hands its chunk over (the caller frees it).
  // Null when path was not read ahead, could not be decoded, or was decoded
  // for another device format.
  static Mix_Chunk *take(const std::string &path);
  // Waits for every decoding not taken and frees its chunk: before the audio
  // device closes for good.
  static void dropAll();
  // Waits for every decoding to end, their chunks left to take: before the
  // device is closed to be opened again.
  static void waitAll();
  // Decodings started and not yet taken or dropped.
  static int pendingCount();
  // Chunks handed over by take since the start, for tests and benchmarks.
  static int takenCount();
};
