#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "online/HttpRequest.h"

namespace {

// A one-answer HTTP server on a loopback port: it takes one connection,
// reads the request and sends the canned answer. It gives up by itself
// when nobody comes.
class LoopbackServer {
public:
  explicit LoopbackServer(std::string answer) : m_answer(std::move(answer)) {
    m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 || listen(m_socket, 1) != 0 ||
        getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
      ADD_FAILURE() << "no loopback port";
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    m_thread.join();
    close(m_socket);
  }

  std::string url(const std::string &path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
  // What the client sent; read after the request has ended.
  const std::string &request() const { return m_request; }

private:
  void serve() {
    pollfd waiting{m_socket, POLLIN, 0};
    if (poll(&waiting, 1, 5000) != 1)
      return;
    const int client = accept(m_socket, nullptr, nullptr);
    if (client < 0)
      return;
    char buffer[4096];
    for (int reads = 0; reads < 100; ++reads) {
      pollfd readable{client, POLLIN, 0};
      if (poll(&readable, 1, 5000) != 1)
        break;
      const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0)
        break;
      m_request.append(buffer, (size_t)got);
      const size_t headerEnd = m_request.find("\r\n\r\n");
      if (headerEnd == std::string::npos)
        continue;
      const size_t lengthAt = m_request.find("Content-Length: ");
      const size_t bodyLength = lengthAt == std::string::npos ? 0 : std::stoul(m_request.substr(lengthAt + 16));
      if (m_request.size() >= headerEnd + 4 + bodyLength)
        break;
    }
    size_t sent = 0;
    while (sent < m_answer.size()) {
      const ssize_t put = send(client, m_answer.data() + sent, m_answer.size() - sent, MSG_NOSIGNAL);
      if (put <= 0)
        break;
      sent += (size_t)put;
    }
    close(client);
  }

  std::string m_answer;
  std::string m_request;
  int m_socket = -1;
  int m_port = 0;
  std::thread m_thread;
};

std::string answer(int status, const std::string &body) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// Waits for the end of the transfer, which its own time limit bounds.
int finish(const HttpRequest &request) {
  while (request.getStatus() == HttpRequest::PENDING)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return request.getStatus();
}

TEST(HttpRequestTest, AnAnswerOfStatus200WithinTheLimitSucceeds) {
  struct Case {
    int status;
    std::string body;
    int result;
  } cases[] = {
      {200, "the answer", HttpRequest::SUCCEEDED},
      {200, "", HttpRequest::SUCCEEDED},
      {200, std::string(1000, 'a'), HttpRequest::SUCCEEDED},
      {404, "not here", HttpRequest::FAILED},
      {500, "", HttpRequest::FAILED},
      {200, std::string(1001, 'a'), HttpRequest::FAILED},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " with " + std::to_string(c.body.size()) + " bytes");
    LoopbackServer server(answer(c.status, c.body));
    HttpRequest request(10, 1000);
    request.post(server.url("/check"), "the body", 0);
    EXPECT_EQ(finish(request), c.result);
    if (c.result == HttpRequest::SUCCEEDED) {
      EXPECT_EQ(request.getResponseText(), c.body);
    }
  }
}

TEST(HttpRequestTest, APostSendsItsBodyToThePathAndAnEmptyBodyIsAGet) {
  std::string posted;
  std::string got;
  {
    LoopbackServer server(answer(200, "ok"));
    HttpRequest request;
    request.post(server.url("/a/path"), "word@word", 0);
    EXPECT_EQ(finish(request), HttpRequest::SUCCEEDED);
    // A second start changes nothing.
    request.post(server.url("/other"), "other", 0);
    EXPECT_EQ(finish(request), HttpRequest::SUCCEEDED);
    EXPECT_EQ(request.getResponseText(), "ok");
    posted = server.request();
  }
  EXPECT_EQ(posted.rfind("POST /a/path HTTP/1.1\r\n", 0), 0u) << posted;
  EXPECT_EQ(posted.substr(posted.size() - 9), "word@word");
  {
    LoopbackServer server(answer(200, "ok"));
    HttpRequest request;
    request.post(server.url("/get"), "", 0);
    EXPECT_EQ(finish(request), HttpRequest::SUCCEEDED);
    got = server.request();
  }
  EXPECT_EQ(got.rfind("GET /get HTTP/1.1\r\n", 0), 0u) << got;
}

TEST(HttpRequestTest, OnlyWebAddressesAreFetched) {
  char pattern[] = "/tmp/httprequest_XXXXXX";
  const int file = mkstemp(pattern);
  ASSERT_GE(file, 0);
  ASSERT_EQ(write(file, "local", 5), 5);
  close(file);
  for (const std::string &url : {"file://" + std::string(pattern), std::string("ftp://127.0.0.1/x"),
                                 std::string("no address"), std::string("")}) {
    SCOPED_TRACE(url);
    HttpRequest request;
    request.post(url, "x", 0);
    EXPECT_EQ(finish(request), HttpRequest::FAILED);
    EXPECT_EQ(request.getResponseText(), "");
  }
  unlink(pattern);
  // Never started.
  HttpRequest idle;
  EXPECT_EQ(idle.getStatus(), HttpRequest::FAILED);
}

} // namespace
