#pragma once

#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <string>

namespace PGUI {

// libcurl, and the parts of its TLS library the HTTP layer calls, loaded on
// the first transfer rather than at the program's launch: the two bring some
// thirty libraries (Kerberos, LDAP, GnuTLS, ...) that no screen before the
// first request needs. Main thread only, like the rest of the HTTP layer.
struct CurlLibrary {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_cleanup) multi_cleanup;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_perform) multi_perform;
  decltype(&::curl_multi_wait) multi_wait;
  decltype(&::curl_multi_info_read) multi_info_read;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  CURLcode (*easy_setopt)(CURL *, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL *, CURLINFO, ...);
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;

  // The TLS library's calls for trusting one more certificate authority,
  // from the copy libcurl brought in; null when it brought none.
  decltype(&::BIO_new_mem_buf) bio_new_mem_buf;
  decltype(&::BIO_free) bio_free;
  decltype(&::PEM_read_bio_X509) pem_read_bio_x509;
  decltype(&::X509_free) x509_free;
  decltype(&::SSL_CTX_get_cert_store) ssl_ctx_get_cert_store;
  decltype(&::X509_STORE_add_cert) x509_store_add_cert;

  // The library, loaded and globally initialised on the first call; null,
  // with one log line, when it cannot be loaded or lacks a function.
  static const CurlLibrary *get();
  // Test-only: forgets the load made so far, so that the next call loads
  // the named file; empty names the system's libcurl again.
  static void setFileNameForTest(const std::string &fileName);
};

} // namespace PGUI
