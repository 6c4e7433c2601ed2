/*
 * Serves canned HTTP answers on the loopback address, so that client code can be tested without a
 * network. The constructor opens the socket and starts a thread that accepts connections and hands
 * each to a thread of its own, which reads one request, looks up its path, answers and closes.
 * Routes and hit counts share one mutex, so a test may call Serve and Requests while answers are
 * under way.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 at an ephemeral port, for tests: each path answers with a
// fixed status, extra headers and body, optionally trickled slowly. One thread per connection;
// everything stops when the server goes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalHttpServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    std::string headers;  // extra header lines, each ending in "\r\n"
    int trickleMs = 0;    // a pause before each byte of the body
  };

  LocalHttpServer() {
    _listen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname then reads back the number that Url
    // needs.
    addr.sin_port = 0;
    bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    listen(_listen, 16);
    _acceptor = std::thread([this] { Accept(); });
  }
  ~LocalHttpServer() {
    // The flag ends slow answers, and the shutdown wakes the blocked accept. The acceptor is
    // joined before the loop because it is the thread that adds to _connections.
    _stop = true;
    shutdown(_listen, SHUT_RDWR);
    close(_listen);
    _acceptor.join();
    for (auto& t : _connections) t.join();
  }

  void Serve(const std::string& path, Route route) {
    std::lock_guard lock(_mutex);
    _routes[path] = std::move(route);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  int Requests(const std::string& path) {
    std::lock_guard lock(_mutex);
    // A path never asked for is entered here with 0, which is why the method is not const.
    return _hits[path];
  }

 private:
  void Accept() {
    while (!_stop) {
      int client = accept(_listen, nullptr, nullptr);
      if (client < 0) return;
      _connections.emplace_back([this, client] { Answer(client); });
    }
  }
  void Answer(int client) {
    std::string request;
    char buffer[1024];
    // The header may arrive in pieces split anywhere, so the whole text so far is searched for the
    // blank line that ends it.
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    // In "GET /a HTTP/1.1" the path starts at 4 and ends before the space at 6, giving "/a". A
    // query string stays part of the path.
    std::size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    Route route{404, "not found", "", 0};
    {
      std::lock_guard lock(_mutex);
      ++_hits[path];
      // The route is copied, so the lock is not held while a slow body is sent. Paths without a
      // route are counted too and get the 404.
      if (auto it = _routes.find(path); it != _routes.end()) route = it->second;
    }
    std::string head = "HTTP/1.1 " + std::to_string(route.status) +
                       " X\r\nContent-Length: " + std::to_string(route.body.size()) + "\r\nConnection: close\r\n" +
                       route.headers + "\r\n";
    // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE and
    // end the test process.
    send(client, head.data(), head.size(), MSG_NOSIGNAL);
    if (route.trickleMs == 0) {
      send(client, route.body.data(), route.body.size(), MSG_NOSIGNAL);
    } else {
      // The flag is read before each byte, so a stopping server waits for about one pause, not the
      // whole body.
      for (std::size_t i = 0; i < route.body.size() && !_stop; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(route.trickleMs));
        if (send(client, &route.body[i], 1, MSG_NOSIGNAL) < 0) break;
      }
    }
    close(client);
  }

  int _listen = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::thread _acceptor;
  std::vector<std::thread> _connections;
  std::mutex _mutex;
  std::map<std::string, Route> _routes;
  std::map<std::string, int> _hits;
};

}  // namespace testing_support
