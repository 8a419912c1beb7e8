#pragma once

#include <string>

// A device as the tests play it: bytes on a TCP connection to the loopback, and what the
// server sends back.
class TRawClient {
 public:
  // From `from`, an address of the loopback (127.0.0.N), as one device of a class.
  explicit TRawClient(unsigned short port, const char* from = "127.0.0.1");
  // Bound to `from`, and connected later.
  explicit TRawClient(const char* from = "127.0.0.1");
  ~TRawClient();
  TRawClient(const TRawClient&) = delete;
  TRawClient& operator=(const TRawClient&) = delete;

  bool Bound() const { return FSocket >= 0; }
  // Whether the connection was made; a client made unconnected connects once.
  bool Connect(unsigned short port);
  bool Connected() const { return FSocket >= 0 && FConnected; }
  // False when the server closed the connection.
  bool Send(const std::string& bytes);
  // One whole response (its head and as much body as it announces), or what came before
  // the connection closed or `milliseconds` passed.
  std::string Response(int milliseconds = 3000);
  // Whether the server closes the connection within `milliseconds`, reading what it sends.
  bool ClosedWithin(int milliseconds);
  // Whether the server resets the connection within `milliseconds`: what it had sent and
  // the device had not read yet is then lost.
  bool ResetWithin(int milliseconds);

 private:
  int FSocket = -1;
  bool FConnected = false;
  std::string FPending;
};

// The status of a response's first line; 0 for none.
int StatusOf(const std::string& response);
// A header's value in a response's head; "" without it.
std::string HeaderOf(const std::string& response, const std::string& name);
std::string BodyOf(const std::string& response);
