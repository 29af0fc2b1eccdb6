/*
 * Compares WinHttpHelperManager's update over waiting requests with a plain curl_multi_perform
 * over as many handles. Each benchmark starts its own SilentServer, then runs fifty untimed rounds
 * so that connecting and sending are over before the timed loop. The first also checks afterwards
 * that its requests are still there.
 */
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

#include "online/HttpRequest.h"
#include "online/WinHttpHelperManager.h"
#include "shell/Timer.h"

// Eight transfers waiting on a loopback server that takes the connections
// (its kernel queue does) and never answers.
namespace {

struct SilentServer {
  SilentServer() {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port was left at zero, so the system picks a free one; getsockname reads it back for the
    // url.
    bind(socket_, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    listen(socket_, 64);
    getsockname(socket_, reinterpret_cast<sockaddr *>(&address), &length);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/wait";
  }
  ~SilentServer() { close(socket_); }
  int socket_ = -1;
  std::string url;
};

const int kTransfers = 8;

} // namespace

// The manager's whole per-frame step over the eight.
static void BM_HttpManagerUpdateEightWaiting(benchmark::State &state) {
  SilentServer server;
  // No game time passes, so the idle limit never ends them.
  Timer::getInstance()->setSpeed(1e-8);
  std::vector<std::unique_ptr<HttpRequest>> requests;
  for (int i = 0; i < kTransfers; ++i) {
    requests.emplace_back(new HttpRequest());
    requests.back()->get(server.url, 0);
  }
  WinHttpHelperManager *manager = WinHttpHelperManager::getInstance();
  for (int i = 0; i < 50; ++i)
    manager->perform(2);
  for (auto _ : state)
    manager->update();
  // Had a transfer ended, the loop would have timed fewer than eight, so the result is rejected.
  if (manager->getRequestCount() != (size_t)kTransfers)
    state.SkipWithError("the transfers ended");
  // The requests go before the manager they were running under.
  requests.clear();
  WinHttpHelperManager::deleteInstance();
  Timer::deleteInstance();
}
BENCHMARK(BM_HttpManagerUpdateEightWaiting);

// curl's own step over eight handles set up the same way.
static void BM_CurlMultiPerformEightWaiting(benchmark::State &state) {
  SilentServer server;
  curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM *multi = curl_multi_init();
  std::vector<CURL *> handles;
  curl_slist *headers = nullptr;
  // A header name with no value makes curl leave out the Accept header it would otherwise send.
  headers = curl_slist_append(headers, "Accept:");
  for (int i = 0; i < kTransfers; ++i) {
    CURL *c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_URL, server.url.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_BUFFERSIZE, 2000L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Munchora3/1.0");
    curl_multi_add_handle(multi, c);
    handles.push_back(c);
  }
  int running = 0;
  for (int i = 0; i < 50; ++i) {
    // Waits at most 2 ms a round, so the warm-up takes about 100 ms at most.
    curl_multi_wait(multi, nullptr, 0, 2, nullptr);
    curl_multi_perform(multi, &running);
  }
  for (auto _ : state) {
    curl_multi_perform(multi, &running);
    benchmark::DoNotOptimize(running);
  }
  for (CURL *c : handles) {
    curl_multi_remove_handle(multi, c);
    curl_easy_cleanup(c);
  }
  // curl doesn't copy the header list, so it is freed only after the handles that use it.
  curl_slist_free_all(headers);
  curl_multi_cleanup(multi);
}
BENCHMARK(BM_CurlMultiPerformEightWaiting);
