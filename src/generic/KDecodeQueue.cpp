#include "KDecodeQueue.h"

#include <stb_image.h>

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

void KDecodeQueue::Job::run() {
  int w = 0, h = 0, channels = 0;
  unsigned char *pixels = stbi_load(m_path.c_str(), &w, &h, &channels, 4);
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
