#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HttpExchange.h"

// The class server's transport: HTTP/1.1 on the addresses given, on a thread of its own.
// Every request is read within the limits (its size, its time, a device's connections,
// requests and unanswered ones) and checked (its framing, its Host, the origin of a change)
// before the handler sees it; what breaks them is answered 4xx, or the connection is
// closed, and the handler never hears of it. A device is its pass once it has joined: a
// request with a pass that `passIsKnown` knows is bounded by the pass, any other by its
// address; without the check every request is.
class THttpServer {
 public:
  THttpServer(THttpLimits limits, THttpHandler handler, THttpPassCheck passIsKnown = {});
  // Stops first.
  ~THttpServer();
  THttpServer(const THttpServer&) = delete;
  THttpServer& operator=(const THttpServer&) = delete;

  // Listens on an address and port (0: one the system chooses), before Start; "" when it
  // does, else why not as one English line.
  std::string Listen(const std::string& address, unsigned short port);
  // The ports listened on, in the order of Listen.
  std::vector<unsigned short> Ports() const;
  void Start();
  // Stops taking requests, closes every connection and waits for the thread; responses
  // still to come are dropped.
  void Stop();

  // The connections and their bounds, on the server's thread.
  struct TCore;

 private:
  std::shared_ptr<TCore> FCore;
  std::thread FThread;
};
