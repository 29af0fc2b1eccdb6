#include "KSampleReadAhead.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <vector>

namespace {

struct ReadAhead {
  std::string path;
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_Chunk *chunk = nullptr; // written by the thread, read once it is joined
  // An SDL thread: SDL frees the per-thread state a decoder's error leaves
  // only for threads it started itself.
  SDL_Thread *thread = nullptr;

  static int run(void *data) {
    ReadAhead *own = static_cast<ReadAhead *>(data);
    own->chunk = Mix_LoadWAV(own->path.c_str());
    return 0;
  }
  void join() {
    if (thread)
      SDL_WaitThread(thread, nullptr);
    thread = nullptr;
  }
  // Left at exit without dropAll: only the thread is waited for, the device
  // may be gone.
  ~ReadAhead() { join(); }
};

std::vector<std::unique_ptr<ReadAhead>> &readAheads() {
  static std::vector<std::unique_ptr<ReadAhead>> list;
  return list;
}

int g_taken = 0;

bool deviceFormat(int &frequency, Uint16 &format, int &channels) {
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

} // namespace

void KSampleReadAhead::start(const std::string &path) {
  for (const std::unique_ptr<ReadAhead> &r : readAheads())
    if (r->path == path)
      return;
  std::unique_ptr<ReadAhead> r(new ReadAhead());
  if (!deviceFormat(r->frequency, r->format, r->channels))
    return;
  r->path = path;
  r->thread = SDL_CreateThread(&ReadAhead::run, "samplereadahead", r.get());
  // Without a thread the loader decodes the file itself.
  if (!r->thread)
    return;
  readAheads().push_back(std::move(r));
}

Mix_Chunk *KSampleReadAhead::take(const std::string &path) {
  std::vector<std::unique_ptr<ReadAhead>> &list = readAheads();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->path != path)
      continue;
    std::unique_ptr<ReadAhead> r = std::move(*it);
    list.erase(it);
    r->join();
    Mix_Chunk *chunk = r->chunk;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // A chunk holds samples in the device's format of the time it was decoded.
    if (chunk && (!deviceFormat(frequency, format, channels) || frequency != r->frequency ||
                  format != r->format || channels != r->channels)) {
      Mix_FreeChunk(chunk);
      chunk = nullptr;
    }
    if (chunk)
      ++g_taken;
    return chunk;
  }
  return nullptr;
}

void KSampleReadAhead::dropAll() {
  std::vector<std::unique_ptr<ReadAhead>> list;
  list.swap(readAheads());
  for (std::unique_ptr<ReadAhead> &r : list) {
    r->join();
    if (r->chunk)
      Mix_FreeChunk(r->chunk);
    r->chunk = nullptr;
  }
}

void KSampleReadAhead::waitAll() {
  for (std::unique_ptr<ReadAhead> &r : readAheads())
    r->join();
}

int KSampleReadAhead::pendingCount() { return (int)readAheads().size(); }

int KSampleReadAhead::takenCount() { return g_taken; }
