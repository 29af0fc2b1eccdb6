#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

// Picture files decoded off the main thread. A few worker threads take the
// files in the order they were asked for; whoever needs a picture first
// waits for it, or decodes it on its own thread when no worker has started
// it yet, so a wait never queues behind other pictures. Only the decoding
// happens here: textures are made on the main thread.
class KDecodeQueue {
public:
  class Job {
  public:
    Job(std::string path, std::string fallback) : m_path(std::move(path)), m_fallback(std::move(fallback)) {}
    ~Job();
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    // Valid once wait has returned. The pixels (32-bit RGBA, stb_image's) stay the job's.
    bool succeeded() const { return m_pixels != nullptr; }
    unsigned char *pixels() const { return m_pixels; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The fallback file was decoded because the first could not be.
    bool usedFallback() const { return m_usedFallback; }
    const std::string &failure() const { return m_failure; }
    // Decoded (or dropped): wait would return at once.
    bool isFinished();

  private:
    friend class KDecodeQueue;
    enum State { QUEUED, RUNNING, DONE, CANCELLED };
    // Moves a queued job to running; false when someone else has it or it was cancelled.
    bool claim();
    void run();

    const std::string m_path, m_fallback;
    std::mutex m_mutex;
    std::condition_variable m_done;
    State m_state = QUEUED;
    unsigned char *m_pixels = nullptr;
    int m_width = 0, m_height = 0;
    bool m_usedFallback = false;
    std::string m_failure;
  };

  // Queues the decoding of path; when it fails and fallback is not empty,
  // fallback is decoded instead.
  static std::shared_ptr<Job> submit(const std::string &path, const std::string &fallback);
  // Starts decoding path before anyone asks for it: the next submit of the
  // same path without a fallback takes this job over. Safe from any thread.
  static void prefetch(const std::string &path);
  // Frees the prefetched jobs nobody took.
  static void dropPrefetched();
  // Returns once the job is decoded (on this thread when no worker took it).
  static void wait(Job &job);
  // A job no worker has started is dropped; a running one is waited for.
  // Its pixels are freed with the job.
  static void cancel(Job &job);
  // Lets a worker free a job that is done with: giving a large picture's
  // pixels back takes a while.
  static void release(std::shared_ptr<Job> job);
  // Stops the workers after their current job; jobs still queued are
  // dropped. Later submits start new workers.
  static void shutdown();
  // Jobs decoded by a worker thread rather than by a waiter, since the start.
  static int decodedByWorkers();

private:
  static std::shared_ptr<Job> enqueue(const std::string &path, const std::string &fallback);
};
