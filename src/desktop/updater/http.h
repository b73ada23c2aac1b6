#pragma once
// The updater's one HTTP client: GET over HTTPS, with the body streamed to
// the caller in the chunks that arrive.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace tarvels::updater {

struct HttpPolicy {
  // Lets plain "http://127.0.0.1[:port]/" addresses through, for a test
  // suite's own server. Never set by the application.
  bool allow_loopback_http = false;
};

// An address the client may fetch: HTTPS, or loopback HTTP when the policy
// allows it.
Status check_address(std::string_view url, const HttpPolicy& policy);

struct HttpRequest {
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::size_t max_body = 0;          // 0: no bound
};

// What a transfer reports while the body arrives, for a success status only.
struct HttpProgress {
  // Once, before the first chunk (or at the end of an empty body): the
  // length the server announced.
  std::function<void(std::optional<std::uint64_t>)> started;
  std::function<void(std::size_t)> chunk;
  // Polled during the transfer; true ends it.
  std::function<bool()> cancelled;
};

struct HttpResponse {
  long status = 0;
  std::string body;  // success statuses only
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // A failure to reach the server or a broken transfer is an error; any
  // status the server answered is a response.
  virtual Result<HttpResponse> get(const HttpRequest& request, const HttpProgress& progress) = 0;
};

std::shared_ptr<HttpClient> make_curl_client(HttpPolicy policy);

}  // namespace tarvels::updater
