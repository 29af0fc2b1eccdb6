/*
 * Sends requests to local scripted servers and checks their final status, their text or byte body
 * and the debug log. A request is started with get() or post(); finish() then alternates perform()
 * and update() on the shared WinHttpHelperManager until the request is no longer pending. Each
 * update is a fixed step of game time, so timeouts are measured by counting updates and not by a
 * clock. The manager, the library name and the extra trusted certificate are shared by the whole
 * process, which is why teardown resets them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "gui/online/ScriptedServer.h"
#include "online/CurlLibrary.h"
#include "online/HttpRequest.h"
#include "online/WinHttpHelper.h"
#include "online/WinHttpHelperManager.h"
#include "shell/Timer.h"

namespace {

using testnet::Answer;
using testnet::ScriptedServer;
using testnet::TestCertificates;

class HttpRequestTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/http_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    Paths::deleteInstance();
    DebugLog::deleteInstance();
  }
  // The manager goes first, before the library name and the certificate are reset and before the
  // timer, log and paths are deleted.
  void TearDown() override {
    WinHttpHelperManager::deleteInstance();
    PGUI::CurlLibrary::setFileNameForTest("");
    PGUI::WinHttpHelper::setExtraTrustedCertificate("");
    Timer::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }

  // Updates the manager until the request ends; each update is one
  // simulation step of game time. Returns the number of updates.
  int finish(HttpRequest &request, int limit = 5000) {
    WinHttpHelperManager *manager = WinHttpHelperManager::getInstance();
    int updates = 0;
    // A request that failed at its start is not pending, so the result is 0 at once. The limit
    // only ends a hung test; the caller then finds PENDING in its status check.
    while (request.getStatus() == HttpRequest::PENDING && updates < limit) {
      manager->perform(1);
      manager->update();
      ++updates;
    }
    return updates;
  }

  std::vector<std::string> log() {
    std::ifstream in(Paths::getInstance()->getUserFolder() + "debugfile.txt");
    std::vector<std::string> lines;
    std::string line;
    // Cuts each line after its first space, which removes the leading number. A line without a
    // space stays whole, because npos + 1 wraps to 0.
    while (std::getline(in, line))
      lines.push_back(line.substr(line.find(' ') + 1));
    return lines;
  }
  int count(const std::string &text) {
    int n = 0;
    for (const std::string &line : log())
      n += line == text;
    return n;
  }

  std::string m_dir;
};

// The pattern runs through every byte value, since 7 and 256 share no factor. Zeros fall at index
// 0, 256, 512 and so on, so code that took the body for a C string would end at its first byte.
std::string bytesWithZeros(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i)
    s += (char)((i * 7) % 256);
  return s;
}

// Mode 0 collects the body as text and mode 1 as a block of bytes, and only the form asked for is
// filled. A bytes value of 0 expects a real block of length zero, which is different from no block
// at all.
TEST_F(HttpRequestTest, AnswersEndInTheirStatusAndBody) {
  struct Case {
    const char *name;
    std::string raw;
    int mode;
    int status;
    std::string text;
    int bytes; // -1: no block
  } cases[] = {
      {"200 text", testnet::httpAnswer(200, "the answer"), 0, HttpRequest::SUCCEEDED, "the answer", -1},
      {"a zero byte ends a text chunk", testnet::httpAnswer(200, std::string("ab\0cd", 5)), 0,
       HttpRequest::SUCCEEDED, "ab", -1},
      {"binary over one chunk", testnet::httpAnswer(200, bytesWithZeros(5000)), 1, HttpRequest::SUCCEEDED, "", 5000},
      {"empty binary body", testnet::httpAnswer(200, ""), 1, HttpRequest::SUCCEEDED, "", 0},
      {"404", testnet::httpAnswer(404, "missing"), 1, HttpRequest::FAILED, "", -1},
      {"redirect not followed", "HTTP/1.1 302 X\r\nLocation: /other\r\nContent-Length: 0\r\n\r\n", 0,
       HttpRequest::FAILED, "", -1},
      {"body cut short", "HTTP/1.1 200 X\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly this", 0,
       HttpRequest::FAILED, "", -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedServer server([&](const std::string &, const std::string &) { return Answer{c.raw}; });
    HttpRequest request;
    request.get(server.url("x"), c.mode);
    finish(request);
    EXPECT_EQ(request.getStatus(), c.status);
    if (c.status == HttpRequest::SUCCEEDED) {
      EXPECT_EQ(request.getResponseText(), c.text);
    }
    int size = -7;
    unsigned char *bytes = request.getResponseBytes(size);
    if (c.bytes < 0) {
      EXPECT_EQ(bytes, nullptr);
    } else {
      ASSERT_NE(bytes, nullptr);
      ASSERT_EQ(size, c.bytes);
      EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes), (size_t)size), bytesWithZeros((size_t)c.bytes));
      // The block was handed over: a second call finds none.
      int again = -7;
      EXPECT_EQ(request.getResponseBytes(again), nullptr);
      EXPECT_EQ(again, 0);
    }
    // The block belongs to the caller once it is returned. In the cases without one this deletes
    // null, which does nothing.
    delete[] bytes;
    // For the redirect this shows that /other was not requested, and for the other failures that
    // nothing was retried.
    EXPECT_EQ(server.requests().size(), 1u);
  }
}

// The 4,500 bytes have to be logged in pieces of at most 2,000, for instance 2000, 2000 and 500,
// followed by a last piece of 0. The pieces must add up to the whole body.
TEST_F(HttpRequestTest, BinaryChunksAreLoggedAndANon200BodyIsNeverRead) {
  {
    ScriptedServer server([](const std::string &, const std::string &) {
      return Answer{testnet::httpAnswer(200, bytesWithZeros(4500))};
    });
    HttpRequest request;
    request.get(server.url("big"), 1);
    finish(request);
    ASSERT_EQ(request.getStatus(), HttpRequest::SUCCEEDED);
    long total = 0;
    std::string last;
    for (const std::string &line : log())
      if (line.compare(0, 15, "got some data: ") == 0) {
        const long n = std::stol(line.substr(15));
        EXPECT_LE(n, 2000);
        total += n;
        last = line;
      }
    EXPECT_EQ(total, 4500);
    EXPECT_EQ(last, "got some data: 0");
    EXPECT_EQ(count("winhttphelper setup: :1"), 1);
  }
  ScriptedServer missing([](const std::string &, const std::string &) {
    return Answer{testnet::httpAnswer(404, bytesWithZeros(3000))};
  });
  // Both transfers write to the same log, so the lines of the first are counted here and removed
  // before the comparison.
  const size_t before = log().size();
  HttpRequest request;
  request.get(missing.url("gone"), 1);
  finish(request);
  EXPECT_EQ(request.getStatus(), HttpRequest::FAILED);
  std::vector<std::string> lines = log();
  lines.erase(lines.begin(), lines.begin() + (long)before);
  // The list is compared whole, so a single "got some data" line would show that the 404 body had
  // been read.
  EXPECT_EQ(lines, (std::vector<std::string>{"winhttphelper setup: :1", "Error 22 has occurred."}));
}

// The lengths 7 and 5 are given because a string built from the literal alone would stop at its
// first zero. The last body begins with a zero, so nothing is left to send and the request becomes
// a GET, as it does for the empty body.
TEST_F(HttpRequestTest, APostSendsItsBodyUpToTheFirstZeroAndAnEmptyOneIsAGet) {
  struct Case {
    std::string body;
    const char *startsWith;
    const char *sentBody;
  } cases[] = {
      {"name=value", "POST /form HTTP/1.1", "name=value"},
      {std::string("abc\0def", 7), "POST /form HTTP/1.1", "abc"},
      {"", "GET /form HTTP/1.1", ""},
      {std::string("\0tail", 5), "GET /form HTTP/1.1", ""},
  };
  for (const Case &c : cases) {
    ScriptedServer server([](const std::string &, const std::string &) { return testnet::ok("fine"); });
    HttpRequest request;
    request.post(server.url("form"), c.body, 0);
    finish(request);
    EXPECT_EQ(request.getStatus(), HttpRequest::SUCCEEDED);
    ASSERT_EQ(server.requests().size(), 1u);
    const std::string sent = server.requests()[0];
    EXPECT_EQ(sent.compare(0, strlen(c.startsWith), c.startsWith), 0) << sent;
    EXPECT_EQ(sent.substr(sent.find("\r\n\r\n") + 4), c.sentBody);
    EXPECT_NE(sent.find("User-Agent: Munchora3/1.0\r\n"), std::string::npos);
    // Only the headers the protocol needs.
    EXPECT_EQ(sent.find("Accept:"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("Content-Type:"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("Expect:"), std::string::npos) << sent;
  }
}

// Time is counted in updates, so the speed of the machine does not matter: 12 / 0.016 gives 750,
// and the bounds leave a little room around it.
TEST_F(HttpRequestTest, SilenceFailsAfterTwelveSecondsOfGameTime) {
  ScriptedServer server([](const std::string &, const std::string &) { return Answer{"", true}; });
  HttpRequest request;
  request.get(server.url("quiet"), 0);
  const int updates = finish(request);
  EXPECT_EQ(request.getStatus(), HttpRequest::FAILED);
  // 12 s at 0.016 s per update.
  EXPECT_GE(updates, 749);
  EXPECT_LE(updates, 752);
  EXPECT_EQ(count("WinHttpHelper Timeout"), 1);
}

// Data keeps arriving, so the limit on silence does not apply and the one on the whole request
// ends it: 60 / 0.016 gives 3,750 updates.
TEST_F(HttpRequestTest, AnAnswerThatNeverEndsFailsAfterSixtySecondsOfGameTime) {
  ScriptedServer server([](const std::string &, const std::string &) {
    Answer a{testnet::httpAnswer(200, std::string(200000, 'a'))};
    a.trickleMs = 1;
    return a;
  });
  HttpRequest request;
  request.get(server.url("slow"), 0);
  const int updates = finish(request, 10000);
  EXPECT_EQ(request.getStatus(), HttpRequest::FAILED);
  EXPECT_GE(updates, 3749);
  EXPECT_LE(updates, 3752);
  // A failed request still keeps the text that arrived before time ran out.
  EXPECT_FALSE(request.getResponseText().empty());
}

// The limit itself passes and one byte more fails. In the last two cases the body ends when the
// connection closes, so its size is not known beforehand.
TEST_F(HttpRequestTest, ABodyOverItsLimitFails) {
  struct Case {
    std::string raw;
    int status;
  } cases[] = {
      {testnet::httpAnswer(200, std::string(1000, 'a')), HttpRequest::SUCCEEDED},
      {testnet::httpAnswer(200, std::string(1001, 'a')), HttpRequest::FAILED},
      // No length given: the count of what arrives decides.
      {"HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + std::string(1000, 'a'), HttpRequest::SUCCEEDED},
      {"HTTP/1.1 200 X\r\nConnection: close\r\n\r\n" + std::string(5000, 'a'), HttpRequest::FAILED},
  };
  for (const Case &c : cases) {
    ScriptedServer server([&](const std::string &, const std::string &) { return Answer{c.raw}; });
    HttpRequest request(0, 1000);
    request.get(server.url("x"), 0);
    finish(request);
    EXPECT_EQ(request.getStatus(), c.status);
    EXPECT_LE(request.getResponseText().size(), 1000u);
  }
}

// The secure server's certificate comes from the first authority alone. Trust is switched before
// each request is made, because the setting is shared and not part of a request.
TEST_F(HttpRequestTest, HttpsIsCheckedAgainstTrustedAuthoritiesAndNeverSentInClear) {
  TestCertificates ours;
  TestCertificates strangers;
  ScriptedServer secure([](const std::string &, const std::string &) { return testnet::ok("secret"); }, &ours);
  ScriptedServer plain([](const std::string &, const std::string &) { return testnet::ok("clear"); });
  struct Case {
    const char *name;
    const TestCertificates *trusted;
    std::string url;
    int status;
  } cases[] = {
      {"the test authority", &ours, secure.url("s"), HttpRequest::SUCCEEDED},
      {"an authority nobody trusts", &strangers, secure.url("s"), HttpRequest::FAILED},
      {"only the system store", nullptr, secure.url("s"), HttpRequest::FAILED},
      {"https to a server in clear", &ours, plain.url("s", "https"), HttpRequest::FAILED},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PGUI::WinHttpHelper::setExtraTrustedCertificate(c.trusted ? c.trusted->authorityPem() : "");
    HttpRequest request;
    request.get(c.url, 0);
    finish(request);
    EXPECT_EQ(request.getStatus(), c.status);
    if (c.status == HttpRequest::SUCCEEDED) {
      EXPECT_EQ(request.getResponseText(), "secret");
    }
  }
  // Three cases address this server, but only the trusted one delivers a request. The other two
  // end during the handshake, before the request is sent.
  EXPECT_EQ(secure.requests().size(), 1u);
  // The clear server saw a connection but never a request in clear.
  EXPECT_TRUE(plain.requests().empty());
}

// The status is read straight after get(), without finish(): an address of another scheme is
// refused at the start and leaves nothing in the manager's list.
TEST_F(HttpRequestTest, OnlyWebAddressesAreFetchedAndAnUnstartedRequestHasFailed) {
  const char *addresses[] = {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "no scheme"};
  for (const char *address : addresses) {
    SCOPED_TRACE(address);
    HttpRequest request;
    request.get(address, 0);
    EXPECT_EQ(request.getStatus(), HttpRequest::FAILED);
    WinHttpHelperManager::getInstance()->update();
    EXPECT_EQ(WinHttpHelperManager::getInstance()->getRequestCount(), 0u);
  }
  HttpRequest idle;
  // A request that was never started also reports FAILED, so only isStarted() tells the two apart.
  EXPECT_EQ(idle.getStatus(), HttpRequest::FAILED);
  EXPECT_FALSE(idle.isStarted());
}

TEST_F(HttpRequestTest, FinishedTransfersLeaveTheListAndShutdownClosesRunningOnes) {
  ScriptedServer server([](const std::string &path, const std::string &) {
    return path == "/quiet" ? Answer{"", true} : testnet::ok("done");
  });
  auto quick = std::make_unique<HttpRequest>();
  quick->get(server.url("fast"), 0);
  finish(*quick);
  EXPECT_EQ(quick->getStatus(), HttpRequest::SUCCEEDED);
  WinHttpHelperManager::getInstance()->update();
  EXPECT_EQ(WinHttpHelperManager::getInstance()->getRequestCount(), 0u);
  // The handle may outlive its place in the list.
  EXPECT_EQ(quick->getResponseText(), "done");

  auto hanging = std::make_unique<HttpRequest>();
  hanging->get(server.url("quiet"), 1);
  // Twenty updates are 0.32 s of game time, far below the 12 s limit on silence, so the transfer
  // is still running when the manager is deleted.
  for (int i = 0; i < 20; ++i) {
    WinHttpHelperManager::getInstance()->perform(1);
    WinHttpHelperManager::getInstance()->update();
  }
  EXPECT_EQ(WinHttpHelperManager::getInstance()->getRequestCount(), 1u);
  EXPECT_EQ(hanging->getStatus(), HttpRequest::PENDING);
  WinHttpHelperManager::deleteInstance();
  // The owner lets go after the manager is gone.
  hanging.reset();
  quick.reset();
}

// Each request has failed by the time get() returns, so finish() makes no update. Two requests
// give two "Error 2" lines but one load line, so the failed load is not logged again.
TEST_F(HttpRequestTest, WithoutLibcurlEveryRequestFailsAsAFailedSetUpAndTheLoadIsLoggedOnce) {
  PGUI::CurlLibrary::setFileNameForTest("libcurl-missing-for-test.so.4");
  // The frame's update alone never loads the library.
  WinHttpHelperManager::getInstance()->update();
  EXPECT_TRUE(log().empty());
  ScriptedServer server([](const std::string &, const std::string &) { return testnet::ok("never"); });
  for (int i = 0; i < 2; ++i) {
    HttpRequest request;
    request.get(server.url("x"), 0);
    EXPECT_EQ(request.getStatus(), HttpRequest::FAILED);
    finish(request);
  }
  WinHttpHelperManager::getInstance()->update();
  EXPECT_EQ(WinHttpHelperManager::getInstance()->getRequestCount(), 0u);
  EXPECT_TRUE(server.requests().empty());
  int loadLines = 0;
  for (const std::string &line : log())
    loadLines += line.find("HTTP: cannot load libcurl-missing-for-test.so.4") == 0;
  EXPECT_EQ(loadLines, 1);
  EXPECT_EQ(count("Error 2 has occurred."), 2);

  // Back on the system's library, the next request goes through.
  WinHttpHelperManager::deleteInstance();
  PGUI::CurlLibrary::setFileNameForTest("");
  HttpRequest request;
  request.get(server.url("y"), 0);
  finish(request);
  EXPECT_EQ(request.getStatus(), HttpRequest::SUCCEEDED);
  EXPECT_EQ(request.getResponseText(), "never");
}

} // namespace
