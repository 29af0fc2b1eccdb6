/*
 * Binds libcurl at run time. The first get() opens the shared object, fills one static table of
 * function pointers by symbol name and runs curl's global initialisation; later calls hand out the
 * same table, or null. The outcome is remembered either way, so a failed load is not tried again
 * until setFileNameForTest clears the two flags. The certificate calls are optional: they come
 * from a TLS library already in the process, and their absence does not fail the load.
 */
#include "online/CurlLibrary.h"

#include <dlfcn.h>

#include "data/DebugLog.h"

namespace PGUI {

namespace {

// The name of libcurl's stable interface, the same on every distribution.
const char *const kSystemFileName = "libcurl.so.4";

std::string s_fileName = kSystemFileName;
CurlLibrary s_library;
bool s_tried = false;
bool s_loaded = false;

// The cast takes its type from the table's field, so that field's declared signature must match
// the symbol. A missing symbol stores null and returns false, which ends the && chain of the
// caller.
template <typename F> bool find(void *handle, const char *name, F &out) {
  out = reinterpret_cast<F>(dlsym(handle, name));
  return out != nullptr;
}

// Only from a TLS library already in the process: the one libcurl uses.
void *alreadyLoaded(const char *name) { return dlopen(name, RTLD_NOW | RTLD_NOLOAD); }

bool load() {
  void *curl = dlopen(s_fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!curl) {
    const char *why = dlerror();
    DebugLog::getInstance()->write("HTTP: cannot load " + s_fileName + " (" + (why ? why : "unknown") +
                                   "); no transfer can start");
    return false;
  }
  CurlLibrary &l = s_library;
  const bool all = find(curl, "curl_global_init", l.global_init) && find(curl, "curl_multi_init", l.multi_init) &&
                   find(curl, "curl_multi_cleanup", l.multi_cleanup) &&
                   find(curl, "curl_multi_add_handle", l.multi_add_handle) &&
                   find(curl, "curl_multi_remove_handle", l.multi_remove_handle) &&
                   find(curl, "curl_multi_perform", l.multi_perform) && find(curl, "curl_multi_wait", l.multi_wait) &&
                   find(curl, "curl_multi_info_read", l.multi_info_read) &&
                   find(curl, "curl_easy_init", l.easy_init) && find(curl, "curl_easy_cleanup", l.easy_cleanup) &&
                   find(curl, "curl_easy_setopt", l.easy_setopt) && find(curl, "curl_easy_getinfo", l.easy_getinfo) &&
                   find(curl, "curl_slist_append", l.slist_append) &&
                   find(curl, "curl_slist_free_all", l.slist_free_all);
  if (!all) {
    DebugLog::getInstance()->write("HTTP: " + s_fileName + " lacks a function the game calls; no transfer can start");
    return false;
  }
  // Asked only after curl is open, because opening it is what can bring its TLS library into the
  // process.
  void *crypto = alreadyLoaded("libcrypto.so.3");
  void *ssl = alreadyLoaded("libssl.so.3");
  const bool tls = crypto && ssl && find(crypto, "BIO_new_mem_buf", l.bio_new_mem_buf) &&
                   find(crypto, "BIO_free", l.bio_free) && find(crypto, "PEM_read_bio_X509", l.pem_read_bio_x509) &&
                   find(crypto, "X509_free", l.x509_free) &&
                   find(crypto, "X509_STORE_add_cert", l.x509_store_add_cert) &&
                   find(ssl, "SSL_CTX_get_cert_store", l.ssl_ctx_get_cert_store);
  // All six pointers or none: a partly filled set is wiped, so a caller needs to test only one of
  // them.
  if (!tls) {
    l.bio_new_mem_buf = nullptr;
    l.bio_free = nullptr;
    l.pem_read_bio_x509 = nullptr;
    l.x509_free = nullptr;
    l.x509_store_add_cert = nullptr;
    l.ssl_ctx_get_cert_store = nullptr;
  }
  // curl wants this before its other calls, so it runs here, before get() can hand the table to
  // anyone.
  if (l.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    DebugLog::getInstance()->write("HTTP: " + s_fileName + " did not initialise; no transfer can start");
    return false;
  }
  return true;
}

} // namespace

const CurlLibrary *CurlLibrary::get() {
  if (!s_tried) {
    s_tried = true;
    s_loaded = load();
  }
  return s_loaded ? &s_library : nullptr;
}

void CurlLibrary::setFileNameForTest(const std::string &fileName) {
  s_fileName = fileName.empty() ? kSystemFileName : fileName;
  s_tried = false;
  s_loaded = false;
}

} // namespace PGUI
