/*
 * Runs one background thread that accepts connections one at a time, reads a single request from
 * each, hands its path and text to the script and writes back the raw bytes the script returns.
 * The script runs on that thread, so the test shares its data with it; recorded requests cross
 * back under a mutex and the connection count through an atomic. For TLS the server presents a
 * certificate signed by an in-memory authority, and a client has to trust that authority's PEM
 * text before it connects. Destruction stops and joins the thread before the socket and TLS
 * context it uses are released.
 */
#pragma once

// An HTTP server on a loopback port inside the test process, answering
// each request from a script, in clear or over TLS with certificates the
// fixture makes itself.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testnet {

// A certificate authority and a server certificate it signed for
// 127.0.0.1, made fresh in memory.
class TestCertificates {
public:
  // The authority comes first because the server certificate takes its issuer name from it and is
  // signed with its key. A null issuer makes the authority self-signed.
  TestCertificates() {
    m_caKey = EVP_EC_gen("P-256");
    m_ca = makeCertificate(m_caKey, nullptr, m_caKey, "scripted test authority", true);
    m_serverKey = EVP_EC_gen("P-256");
    m_server = makeCertificate(m_serverKey, m_ca, m_caKey, "127.0.0.1", false);
  }
  ~TestCertificates() {
    X509_free(m_server);
    X509_free(m_ca);
    EVP_PKEY_free(m_serverKey);
    EVP_PKEY_free(m_caKey);
  }
  TestCertificates(const TestCertificates &) = delete;
  TestCertificates &operator=(const TestCertificates &) = delete;

  // The memory BIO owns the bytes behind data, so they are copied into the string before the BIO
  // is freed.
  std::string authorityPem() const {
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, m_ca);
    char *data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    std::string pem(data, (size_t)length);
    BIO_free(bio);
    return pem;
  }
  X509 *server() const { return m_server; }
  X509 *authority() const { return m_ca; }
  EVP_PKEY *serverKey() const { return m_serverKey; }

private:
  // With no issuer the certificate serves as its own in the extension context. X509_add_ext stores
  // a copy, at the end of the list for -1, so the extension is freed here.
  static void addExtension(X509 *cert, X509 *issuer, int nid, const char *value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // The caller owns the returned certificate. The serial counter is shared by the whole process,
  // so two certificates from the same authority name do not get the same serial.
  static X509 *makeCertificate(EVP_PKEY *key, X509 *issuer, EVP_PKEY *issuerKey, const char *name, bool ca) {
    static long serial = 1;
    X509 *cert = X509_new();
    // The version field counts from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    // Valid from an hour ago until a day from now, in seconds relative to the current time.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME *subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(name), -1, -1,
                               0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : subject);
    if (ca) {
      addExtension(cert, issuer, NID_basic_constraints, "critical,CA:TRUE");
      addExtension(cert, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
      addExtension(cert, issuer, NID_basic_constraints, "CA:FALSE");
      addExtension(cert, issuer, NID_ext_key_usage, "serverAuth");
      addExtension(cert, issuer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    // Signing comes last because the signature covers every field and extension set above.
    X509_sign(cert, issuerKey, EVP_sha256());
    return cert;
  }

  EVP_PKEY *m_caKey = nullptr;
  EVP_PKEY *m_serverKey = nullptr;
  X509 *m_ca = nullptr;
  X509 *m_server = nullptr;
};

// What the script answers to one request.
struct Answer {
  std::string raw;     // the bytes sent back, status line included
  bool silent = false; // keep the connection open and never answer
  int trickleMs = 0;   // after the headers, one byte of the rest per so many ms
};

// The length counts body bytes, and the close header matches a server that ends the connection
// after one answer. For example, status 404 with an empty body gives a status line of 404, a
// length of 0 and nothing after the blank line.
inline std::string httpAnswer(int status, const std::string &body) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

inline Answer ok(const std::string &body) { return Answer{httpAnswer(200, body), false}; }

class ScriptedServer {
public:
  typedef std::function<Answer(const std::string &path, const std::string &request)> Script;

  // With certificates the server speaks TLS only.
  explicit ScriptedServer(Script script, const TestCertificates *tls = nullptr) : m_script(std::move(script)) {
    if (tls) {
      // The context takes its own references to certificate and key, so the pointer passed in is
      // not kept.
      m_tls = SSL_CTX_new(TLS_server_method());
      SSL_CTX_use_certificate(m_tls, tls->server());
      SSL_CTX_use_PrivateKey(m_tls, tls->serverKey());
    }
    m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port is still zero here, which lets the system pick a free one; getsockname then reads
    // back which it was.
    bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    listen(m_socket, 16);
    getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length);
    m_port = ntohs(address.sin_port);
    // Started last, since the thread uses the socket and the TLS context at once.
    m_thread = std::thread([this] { serve(); });
  }
  ~ScriptedServer() {
    // The accept, silent and trickle loops all watch this flag. A receive already waiting ends
    // only with data, a closed connection or its time limit, and the join waits for it.
    m_stop = true;
    m_thread.join();
    close(m_socket);
    if (m_tls)
      SSL_CTX_free(m_tls);
  }
  ScriptedServer(const ScriptedServer &) = delete;
  ScriptedServer &operator=(const ScriptedServer &) = delete;

  int port() const { return m_port; }
  // An explicit scheme overrides the one the server speaks, so a test can address it with the
  // wrong one. The result ends in a slash, so url() takes paths without a leading one.
  std::string base(const char *scheme = nullptr) const {
    return std::string(scheme ? scheme : (m_tls ? "https" : "http")) + "://127.0.0.1:" + std::to_string(m_port) +
           "/";
  }
  std::string url(const std::string &path, const char *scheme = nullptr) const { return base(scheme) + path; }
  // Every request read so far, whole.
  std::vector<std::string> requests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_requests;
  }
  int connections() const { return m_connections; }

private:
  void serve() {
    // A client that gave up closes its end; writing to it then must fail
    // the write, not end the test program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (!m_stop) {
      pollfd waiting{m_socket, POLLIN, 0};
      // The 20 ms timeout brings the loop back to the stop flag when nobody connects.
      if (poll(&waiting, 1, 20) != 1)
        continue;
      const int client = accept(m_socket, nullptr, nullptr);
      if (client < 0)
        continue;
      // Counted before the handshake, so connections that fail TLS are included.
      ++m_connections;
      // Generous: a sanitizer build on a busy machine can take seconds to
      // send its first TLS bytes, and a dropped handshake fails the test.
      timeval limit{15, 0};
      setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
      SSL *ssl = nullptr;
      if (m_tls) {
        ssl = SSL_new(m_tls);
        SSL_set_fd(ssl, client);
        if (SSL_accept(ssl) != 1) {
          SSL_free(ssl);
          // A failed handshake leaves entries in this thread's OpenSSL error queue, which could be
          // mistaken for errors of the next connection.
          ERR_clear_error();
          close(client);
          continue;
        }
      }
      handle(client, ssl);
      if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
      }
      close(client);
    }
  }

  long receive(int client, SSL *ssl, char *buffer, int size) {
    if (ssl)
      return SSL_read(ssl, buffer, size);
    return (long)recv(client, buffer, (size_t)size, 0);
  }
  bool sendAll(int client, SSL *ssl, const std::string &data) {
    size_t sent = 0;
    while (sent < data.size()) {
      // send suppresses SIGPIPE by flag; SSL_write has no such flag and depends on the signal mask
      // set in serve(). Either may take only part of the data, hence the loop.
      const long put = ssl ? SSL_write(ssl, data.data() + sent, (int)(data.size() - sent))
                           : (long)send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (put <= 0)
        return false;
      sent += (size_t)put;
    }
    return true;
  }

  // Reads until the headers and the announced body are complete. With the blank line at offset 50
  // and a length of 10, it needs 50 + 4 + 10 = 64 bytes. The header name is matched exactly as
  // spelled here; without it the body counts as empty.
  void handle(int client, SSL *ssl) {
    std::string request;
    char buffer[4096];
    for (;;) {
      const long got = receive(client, ssl, buffer, sizeof(buffer));
      if (got <= 0)
        return;
      request.append(buffer, (size_t)got);
      const size_t headerEnd = request.find("\r\n\r\n");
      if (headerEnd == std::string::npos)
        continue;
      const size_t lengthAt = request.find("Content-Length: ");
      const size_t bodyLength = lengthAt == std::string::npos ? 0 : std::stoul(request.substr(lengthAt + 16));
      if (request.size() >= headerEnd + 4 + bodyLength)
        break;
    }
    {
      std::lock_guard<std::mutex> guard(m_lock);
      // Recorded before the script runs, so a request that is never answered still shows up in
      // requests().
      m_requests.push_back(request);
    }
    // The path lies between the first two spaces: "GET /a.png HTTP/1.1" gives "/a.png".
    const size_t pathStart = request.find(' ') + 1;
    const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
    const Answer answer = m_script(path, request);
    if (answer.silent) {
      // This holds the only thread, so no other connection is served until the server is
      // destroyed.
      while (!m_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return;
    }
    if (answer.trickleMs <= 0) {
      sendAll(client, ssl, answer.raw);
      return;
    }
    // A trickled answer must contain the blank line, as the split point is computed from it. The
    // headers go out whole, then 200 body bytes at 10 ms each take about two seconds.
    const size_t bodyAt = answer.raw.find("\r\n\r\n") + 4;
    if (!sendAll(client, ssl, answer.raw.substr(0, bodyAt)))
      return;
    for (size_t at = bodyAt; at < answer.raw.size() && !m_stop; ++at) {
      if (!sendAll(client, ssl, answer.raw.substr(at, 1)))
        return;
      std::this_thread::sleep_for(std::chrono::milliseconds(answer.trickleMs));
    }
  }

  Script m_script;
  SSL_CTX *m_tls = nullptr;
  int m_socket = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_connections{0};
  mutable std::mutex m_lock;
  std::vector<std::string> m_requests;
  std::thread m_thread;
};

} // namespace testnet
