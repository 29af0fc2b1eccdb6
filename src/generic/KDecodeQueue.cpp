#include "KDecodeQueue.h"

#include <png.h>
#include <stb_image.h>
#include <sys/mman.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::atomic<int> g_decodedByWorkers(0);

class Workers {
public:
  ~Workers() { stop(); }

  void push(const std::shared_ptr<KDecodeQueue::Job> &job, void (*run)(KDecodeQueue::Job &)) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.emplace_back(job, run);
    // A machine shared with other programs gets a few threads, not one per core.
    const unsigned cores = std::thread::hardware_concurrency();
    const size_t wanted = std::min<size_t>(std::max(cores, 2u) - 1, 3);
    if (m_threads.size() < wanted && m_threads.size() < m_jobs.size() + m_busy)
      m_threads.emplace_back([this] { loop(); });
    m_wake.notify_one();
  }

  void stop() {
    std::vector<std::thread> threads;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stopping = true;
      m_jobs.clear();
      threads.swap(m_threads);
    }
    m_wake.notify_all();
    for (std::thread &t : threads)
      t.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = false;
  }

private:
  void loop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
      if (m_stopping)
        return;
      std::shared_ptr<KDecodeQueue::Job> job = m_jobs.front().first;
      void (*run)(KDecodeQueue::Job &) = m_jobs.front().second;
      m_jobs.pop_front();
      m_busy++;
      lock.unlock();
      run(*job);
      job.reset();
      lock.lock();
      m_busy--;
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::pair<std::shared_ptr<KDecodeQueue::Job>, void (*)(KDecodeQueue::Job &)>> m_jobs;
  std::vector<std::thread> m_threads;
  size_t m_busy = 0;
  bool m_stopping = false;
};

Workers &workers() {
  static Workers instance;
  return instance;
}

// Plain 8-bit RGB and RGBA pictures that are not interlaced (the atlases)
// are read by libpng row by row into one buffer of large pages: stb
// inflates the whole picture into a buffer of its own first, and for a large
// atlas touching that memory costs about as much as the inflating. Null for
// any other kind of file or any fault: stb then reads it and names the
// failure. The buffer is freed as stb's are.
unsigned char *readPlainPng(const std::string &path, int &width, int &height) {
  FILE *file = fopen(path.c_str(), "rb");
  if (!file)
    return nullptr;
  unsigned char signature[8];
  if (fread(signature, 1, 8, file) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
    fclose(file);
    return nullptr;
  }
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp p, png_const_charp) { png_longjmp(p, 1); },
      [](png_structp, png_const_charp) {});
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    fclose(file);
    return nullptr;
  }
  unsigned char *volatile pixels = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    free(pixels);
    png_destroy_read_struct(&png, &info, nullptr);
    fclose(file);
    return nullptr;
  }
  png_init_io(png, file);
  png_set_sig_bytes(png, 8);
#ifdef PNG_IGNORE_ADLER32
  // Every byte of the compressed stream is under its chunk's CRC, which is
  // still checked; the stream's own checksum costs a fifth of an atlas's
  // decoding, and stb, which reads every picture refused here, skips it too.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  const bool plain = depth == 8 && interlace == PNG_INTERLACE_NONE &&
                     (colour == PNG_COLOR_TYPE_RGBA ||
                      (colour == PNG_COLOR_TYPE_RGB && !png_get_valid(png, info, PNG_INFO_tRNS)));
  // stb's own limits: a side of at most 2^24 and under 2^30 bytes of the
  // file's own channels. Anything larger goes to stb, which refuses it
  // before it allocates; a read-ahead never holds more than a load could.
  const size_t fileChannels = colour == PNG_COLOR_TYPE_RGBA ? 4 : 3;
  if (!plain || w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24) ||
      (size_t)w * h * fileChannels >= ((size_t)1 << 30)) {
    png_destroy_read_struct(&png, &info, nullptr);
    fclose(file);
    return nullptr;
  }
  if (colour == PNG_COLOR_TYPE_RGB)
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const size_t rowBytes = (size_t)w * 4;
  const size_t huge = (size_t)2 << 20;
  const size_t size = (rowBytes * h + huge - 1) / huge * huge;
  pixels = static_cast<unsigned char *>(aligned_alloc(huge, size));
  if (!pixels)
    png_longjmp(png, 1);
  madvise(pixels, size, MADV_HUGEPAGE);
  for (png_uint_32 y = 0; y < h; y++)
    png_read_row(png, pixels + rowBytes * y, nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  fclose(file);
  width = (int)w;
  height = (int)h;
  return pixels;
}

std::mutex g_prefetchMutex;
std::map<std::string, std::shared_ptr<KDecodeQueue::Job>> g_prefetched;

} // namespace

KDecodeQueue::Job::~Job() {
  if (m_pixels)
    stbi_image_free(m_pixels);
}

bool KDecodeQueue::Job::claim() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_state != QUEUED)
    return false;
  m_state = RUNNING;
  return true;
}

bool KDecodeQueue::Job::isFinished() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_state == DONE || m_state == CANCELLED;
}

void KDecodeQueue::Job::run() {
  int w = 0, h = 0, channels = 0;
  unsigned char *pixels = readPlainPng(m_path, w, h);
  if (!pixels)
    pixels = stbi_load(m_path.c_str(), &w, &h, &channels, 4);
  bool usedFallback = false;
  if (!pixels && !m_fallback.empty()) {
    pixels = stbi_load(m_fallback.c_str(), &w, &h, &channels, 4);
    usedFallback = pixels != nullptr;
  }
  // stb keeps its failure reason per thread: it is read here, where it failed.
  const char *reason = pixels ? nullptr : stbi_failure_reason();
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pixels = pixels;
  m_width = w;
  m_height = h;
  m_usedFallback = usedFallback;
  m_failure = reason ? reason : (pixels ? "" : "unknown error");
  m_state = DONE;
  m_done.notify_all();
}

void KDecodeQueue::prefetch(const std::string &path) {
  std::lock_guard<std::mutex> lock(g_prefetchMutex);
  if (!g_prefetched.count(path))
    g_prefetched[path] = enqueue(path, std::string());
}

void KDecodeQueue::dropPrefetched() {
  std::map<std::string, std::shared_ptr<Job>> dropped;
  {
    std::lock_guard<std::mutex> lock(g_prefetchMutex);
    dropped.swap(g_prefetched);
  }
  for (auto &entry : dropped)
    cancel(*entry.second);
}

std::shared_ptr<KDecodeQueue::Job> KDecodeQueue::submit(const std::string &path, const std::string &fallback) {
  if (fallback.empty()) {
    std::lock_guard<std::mutex> lock(g_prefetchMutex);
    auto found = g_prefetched.find(path);
    if (found != g_prefetched.end()) {
      std::shared_ptr<Job> job = found->second;
      g_prefetched.erase(found);
      return job;
    }
  }
  return enqueue(path, fallback);
}

std::shared_ptr<KDecodeQueue::Job> KDecodeQueue::enqueue(const std::string &path, const std::string &fallback) {
  std::shared_ptr<Job> job = std::make_shared<Job>(path, fallback);
  workers().push(job, [](Job &j) {
    if (j.claim()) {
      j.run();
      g_decodedByWorkers++;
    }
  });
  return job;
}

void KDecodeQueue::release(std::shared_ptr<Job> job) {
  if (!job)
    return;
  // A worker drops the last reference once it has run this; the pixels go with it.
  workers().push(job, [](Job &) {});
  job.reset();
}

void KDecodeQueue::wait(Job &job) {
  if (job.claim()) {
    job.run();
    return;
  }
  std::unique_lock<std::mutex> lock(job.m_mutex);
  job.m_done.wait(lock, [&] { return job.m_state == Job::DONE || job.m_state == Job::CANCELLED; });
}

void KDecodeQueue::cancel(Job &job) {
  std::unique_lock<std::mutex> lock(job.m_mutex);
  if (job.m_state == Job::QUEUED) {
    job.m_state = Job::CANCELLED;
    return;
  }
  job.m_done.wait(lock, [&] { return job.m_state == Job::DONE || job.m_state == Job::CANCELLED; });
}

void KDecodeQueue::shutdown() { workers().stop(); }

int KDecodeQueue::decodedByWorkers() { return g_decodedByWorkers; }
