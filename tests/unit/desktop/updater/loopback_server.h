/*
 * Answers connections one at a time on a background thread, while the test thread sets routes and
 * reads the record. The mutex guards the routes and the record, which both threads use. The socket
 * is already listening when the constructor returns, so url() can be used at once, and the
 * destructor ends the thread.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the updater tests: one request
// per connection, fixed answers by path, and a record of what was asked.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tarvels::testing {

class LoopbackServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    // Sent in pieces of this size with chunked transfer coding (no
    // Content-Length); 0: one piece with a Content-Length.
    std::size_t chunked = 0;
  };

  LoopbackServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which makes the system pick a free one; getsockname then reads it back for
    // url().
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      throw std::runtime_error("loopback server could not listen");
    port_ = ntohs(addr.sin_port);
    // Started last, once the socket, the port and the shared members are ready for use.
    thread_ = std::thread([this] { serve(); });
  }

  // Shutting the socket down wakes a blocked accept on Linux, and serve() then returns. The join
  // has to happen, because destroying a joinable thread ends the program.
  ~LoopbackServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void route(const std::string& path, Route r) {
    std::lock_guard l(mutex_);
    routes_[path] = std::move(r);
  }

  // The request heads received so far, in order.
  std::vector<std::string> requests() const {
    std::lock_guard l(mutex_);
    return requests_;
  }

 private:
  void serve() {
    while (true) {
      int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) return;
      answer(c);
      ::close(c);
    }
  }

  static void send_all(int c, const std::string& data) {
    std::size_t at = 0;
    while (at < data.size()) {
      // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished
      // client into an error return instead of a SIGPIPE that kills the test.
      auto n = ::send(c, data.data() + at, data.size() - at, MSG_NOSIGNAL);
      if (n <= 0) return;
      at += static_cast<std::size_t>(n);
    }
  }

  void answer(int c) {
    std::string head;
    char buf[4096];
    // Reads up to the blank line that ends the head. A client that closes earlier gets no answer
    // and leaves no record.
    while (head.find("\r\n\r\n") == std::string::npos) {
      auto n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      head.append(buf, static_cast<std::size_t>(n));
    }
    auto first = head.substr(0, head.find("\r\n"));
    // From "GET /latest.json HTTP/1.1" this cuts "/latest.json", which must match a route exactly.
    auto path = first.substr(first.find(' ') + 1);
    path = path.substr(0, path.find(' '));
    Route r;
    {
      // The route is copied under the lock and sent after it is released, so a slow client can't
      // hold up route() or requests().
      std::lock_guard l(mutex_);
      requests_.push_back(head.substr(0, head.find("\r\n\r\n")));
      auto it = routes_.find(path);
      if (it == routes_.end()) {
        r.status = 404;
        r.body = "not found";
      } else {
        r = it->second;
      }
    }
    std::string out = "HTTP/1.1 " + std::to_string(r.status) + " Status\r\nConnection: close\r\nContent-Type: " +
                      r.content_type + "\r\n";
    // A 204 answer has no body in HTTP, so the head ends here without a length.
    if (r.status == 204) {
      send_all(c, out + "\r\n");
      return;
    }
    if (!r.chunked) {
      send_all(c, out + "Content-Length: " + std::to_string(r.body.size()) + "\r\n\r\n" + r.body);
      return;
    }
    send_all(c, out + "Transfer-Encoding: chunked\r\n\r\n");
    // A body of 250 bytes with pieces of 100 goes out as 100, 100 and 50 bytes, with the sizes in
    // hexadecimal: 64, 64 and 32. A chunk of size 0 then marks the end.
    for (std::size_t at = 0; at < r.body.size(); at += r.chunked) {
      auto piece = r.body.substr(at, r.chunked);
      char size[32];
      std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
      send_all(c, size + piece + "\r\n");
    }
    send_all(c, "0\r\n\r\n");
  }

  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::vector<std::string> requests_;
};

}  // namespace tarvels::testing
