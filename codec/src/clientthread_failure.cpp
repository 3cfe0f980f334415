#include "clientthread_failure.h"

#include <netdb.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace encdec::exchange {

std::string PeerName(const std::string& host, int port) {
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::string WaitLength(int ms) {
    if (ms >= 120000 && ms % 60000 == 0) return std::to_string(ms / 60000) + " min";
    if (ms % 1000 == 0 || ms >= 10000) return std::to_string((ms + 500) / 1000) + " s";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", ms / 1000.0);
    return text;
}

std::string NoAnswerWithin(const std::string& host, int port, int limitMs) {
    return "no answer from " + PeerName(host, port) + " within " + WaitLength(limitMs);
}

std::string FailureText(const ClientSocket& socket, Stage stage, int limitMs) {
    using Failure = ClientSocket::Failure;
    const std::string peer = PeerName(socket.host(), socket.port());
    const std::string why = socket.error() != 0 ? std::strerror(socket.error()) : "failed";
    switch (socket.failure()) {
    case Failure::UnknownName:
        if (socket.nameError() == EAI_NONAME || socket.nameError() == 0)
            return "server " + socket.host() + " not found";
        return "server " + socket.host() + " could not be looked up: " + gai_strerror(socket.nameError());
    case Failure::Stopped:
        return "the request to " + peer + " was stopped";
    case Failure::None:
    case Failure::Error:
    case Failure::TimedOut:
    case Failure::Closed:
        break;
    }
    const bool timedOut = socket.failure() == Failure::TimedOut;
    const bool closed = socket.failure() == Failure::Closed;
    switch (stage) {
    case Stage::Connecting:
        if (socket.error() == ECONNREFUSED) return "connection refused at " + peer;
        if (timedOut || socket.failure() == Failure::None)
            return "no connection to " + peer + " within " + WaitLength(limitMs);
        return "no connection to " + peer + ": " + why;
    case Stage::Sending:
        if (timedOut) return peer + " took none of the request for " + WaitLength(limitMs);
        return "the connection to " + peer + " broke while the request was sent: " +
               (closed ? std::string("closed") : why);
    case Stage::Waiting:
        if (timedOut) return NoAnswerWithin(socket.host(), socket.port(), limitMs);
        if (closed) return peer + " closed the connection without answering";
        return "the connection to " + peer + " broke before the answer: " + why;
    case Stage::Receiving:
        if (timedOut) return "the answer from " + peer + " stopped for " + WaitLength(limitMs);
        if (closed) return peer + " closed the connection before its answer was complete";
        return "the connection to " + peer + " broke during the answer: " + why;
    }
    return "no answer from " + peer;
}

}  // namespace encdec::exchange
