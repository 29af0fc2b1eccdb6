#pragma once

#include <string>
#include <vector>

// One composed piece of music: its file name in the sounds folder and its
// mono samples.
struct MusicArt {
  std::string file;
  int rate;
  std::vector<float> wave; // -1..1
};

// The menu loop ("loop.ogg", whole bars so that it repeats seamlessly) and
// the eight level songs under the song table's file names. Each is a short
// tune of our own: a melody over a bass line and a beat, every song in a key,
// tempo and timbre of its own. The same samples on every run.
std::vector<MusicArt> makeMusic();
