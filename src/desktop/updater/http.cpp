/*
 * Performs the updater's GET requests with libcurl, using a new easy handle for each call. The
 * address is checked first; then a blocking transfer runs, during which libcurl calls on_body for
 * arriving data and on_progress at intervals. Both callbacks reach the same Transfer on get's
 * stack, which also carries the caller's request and progress hooks. Afterwards get turns the curl
 * result and the too_large flag into an error or a response.
 */
#include "desktop/updater/http.h"

#include <curl/curl.h>

#include <mutex>

namespace tarvels::updater {
namespace {

// Global setup must happen before the first easy handle and is not safe to run concurrently in
// every libcurl build, hence the once flag.
void init_curl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Looks at what follows the host, so that a longer host name with the same beginning is refused:
// an empty rest, "/x" and ":8080/x" pass, while ":", ":80a" and ".x" fail.
bool is_loopback_http(std::string_view url) {
  constexpr std::string_view prefix = "http://127.0.0.1";
  if (!url.starts_with(prefix)) return false;
  auto rest = url.substr(prefix.size());
  if (rest.empty() || rest.front() == '/') return true;
  if (rest.front() != ':') return false;
  rest.remove_prefix(1);
  std::size_t n = 0;
  while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
  return n > 0 && (n == rest.size() || rest[n] == '/');
}

struct Transfer {
  CURL* curl = nullptr;
  const HttpRequest* request = nullptr;
  const HttpProgress* progress = nullptr;
  HttpResponse response;
  bool started = false;
  bool too_large = false;

  bool success() {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
  }

  // Reports the start once. It runs on the first kept chunk, or after the transfer when the body
  // was empty. curl gives -1 for an unknown length, which becomes an empty optional.
  void start() {
    if (started) return;
    started = true;
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (progress->started)
      progress->started(length >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(length))
                                    : std::nullopt);
  }
};

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // Error pages are not kept: only the status matters then.
  if (!t->success()) return n;
  // The bound is checked before appending: with a limit of 100 and 90 bytes held, a chunk of 10
  // fits and one of 20 does not. Returning 0 makes curl stop with a write error.
  if (t->request->max_body && t->response.body.size() + n > t->request->max_body) {
    t->too_large = true;
    return 0;
  }
  t->start();
  t->response.body.append(data, n);
  if (t->progress->chunk) t->progress->chunk(n);
  return n;
}

// A nonzero return makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK, which get reports
// as a cancellation.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return t->progress->cancelled && t->progress->cancelled() ? 1 : 0;
}

class CurlClient final : public HttpClient {
 public:
  explicit CurlClient(HttpPolicy policy) : policy_(policy) { init_curl(); }

  Result<HttpResponse> get(const HttpRequest& request, const HttpProgress& progress) override {
    if (auto ok = check_address(request.url, policy_); !ok) return err(std::move(ok).error());
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return err("the HTTP client could not be started");
    curl_slist* headers = nullptr;
    for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> header_list(headers, curl_slist_free_all);

    Transfer t;
    t.curl = curl.get();
    t.request = &request;
    t.progress = &progress;
    char error[CURL_ERROR_SIZE] = {0};
    const char* protocols = policy_.allow_loopback_http ? "http,https" : "https";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocols);
    // check_address sees just the first address, so redirects need their own protocol limit.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    // Keeps curl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "tarvels-desktop/" TARVELS_VERSION);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    // curl calls the progress function only when NOPROGRESS is off; without this line cancelling
    // would have no effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    // A server that stops sending would otherwise hold the update open
    // forever; a slow but moving download goes on.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    // The suite's own server is never reached through a proxy.
    if (policy_.allow_loopback_http) curl_easy_setopt(c, CURLOPT_NOPROXY, "127.0.0.1");

    CURLcode rc = curl_easy_perform(c);
    // Tested before the result code, which would show no more than a general write error here.
    if (t.too_large) return err("the answer of " + request.url + " is too large");
    if (rc == CURLE_ABORTED_BY_CALLBACK) return err("the request to " + request.url + " was cancelled");
    if (rc != CURLE_OK)
      return err("the request to " + request.url + " failed: " + (error[0] ? error : curl_easy_strerror(rc)));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &t.response.status);
    if (t.success()) t.start();
    // The move is spelled out because a member of a local object is not moved implicitly on
    // return.
    return std::move(t.response);
  }

 private:
  HttpPolicy policy_;
};

}  // namespace

Status check_address(std::string_view url, const HttpPolicy& policy) {
  // The length test demands something after the eight characters of the scheme.
  if (url.starts_with("https://") && url.size() > 8) return {};
  if (policy.allow_loopback_http && is_loopback_http(url)) return {};
  return err("the update address must use HTTPS: " + std::string(url));
}

std::shared_ptr<HttpClient> make_curl_client(HttpPolicy policy) { return std::make_shared<CurlClient>(policy); }

}  // namespace tarvels::updater
