// Why an exchange got no answer, in the words a message shows under its
// first line: "connection refused at host:port", "no answer from host:port
// within 2 s".
#pragma once

#include <string>

#include "clientsocket.h"

namespace encdec::exchange {

// The part of the exchange in which the socket failed.
enum class Stage { Connecting, Sending, Waiting, Receiving };

// host:port as a person reads it ([::1]:20202 for a numeric IPv6 host).
std::string PeerName(const std::string& host, int port);

// A wait as a person reads it: "0.9 s", "2 s", "15 min".
std::string WaitLength(int ms);

// What the socket's last failure means at that stage; limitMs is the wait
// that ran out, where one did.
std::string FailureText(const ClientSocket& socket, Stage stage, int limitMs);

// The failure when no connection was made within limitMs.
std::string NoConnectionWithin(const std::string& peer, int limitMs);

// The answer when nothing arrived within limitMs.
std::string NoAnswerWithin(const std::string& host, int port, int limitMs);

}  // namespace encdec::exchange
