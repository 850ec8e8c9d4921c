// The administrator's HTTP exchange over one TCP connection: the sockets start (InternetStart,
// NetConnect), a request sent as one block, and the answer read to its Content-Length, its last
// chunk or the close, within a poll budget and a size cap. Only a complete 200 answer counts;
// anything else is logged with its reason and changes nothing.
#pragma once
#include <cstdint>

namespace vt {

// Results of NetReceiveAnswer below 0.
constexpr int kNetNothing = -1;   // nothing arrived within the budget
constexpr int kNetStatus = -2;    // an answer other than 200
constexpr int kNetCut = -3;       // the body ended before its length (or its last chunk)
constexpr int kNetTooLarge = -4;  // headers or body past the cap
constexpr int kNetTooSlow = -5;   // the budget ran out in the middle of the answer
constexpr int kNetBadAnswer = -6; // not an HTTP/1.x answer, or broken chunk framing

struct NetStateRec {
  int32_t Started = 0;      // InternetStart succeeded
  int32_t PollMs = 256;     // the wait of one empty poll
  int32_t LastStatus = 0;   // status of the last answer read
  int32_t LastReceived = 0; // bytes of the last answer (headers included)
  char LastReason[128] = "";
};
extern NetStateRec NetState;

// Starts the sockets library (version 1.1) once: 0, or -1 on failure ("IS(1)" .. "IS(4)").
int InternetStart();
// Connects the module's one socket to host (a name, optionally ":port"); secure selects the
// https service. 1 connected; -1 the library, the name or the address family failed; -2 the
// connection was refused. Logs "NC(1)" .. "NC(8)".
int NetConnect(const char* host, int secure);
// Sends on the connected socket. The bytes sent, -1 on failure.
int NetSend(const char* data, int length);
void NetClose();
int NetConnected();

// Receives the body of an answer. Stores it (NUL-terminated) in body when sink is null, else
// hands each piece of it to sink (which returns 0 to go on). capacity caps the body; polls is the
// number of waits of PollMs that may pass without a byte; progress (may be null) runs after every
// poll. The body length of a complete 200 answer, else one of the results above (logged).
using NetSink = int (*)(const char* data, int length, void* context);
int NetReceiveAnswer(char* body, int capacity, int polls, NetSink sink, void* context, void (*progress)());

// Appends text URL-encoded for a form body (letters, digits and "-_.~" kept, a blank as "+",
// every other byte as %XX). Returns 0, or -1 when out (size bytes) was too small (out then
// holds what fitted).
int UrlEncodeAppend(char* out, int size, const char* text);

void ResetNetExchangeState();

}  // namespace vt
