/*
 * Turns a ClientSocket's last failure, the stage of the exchange and the wait that ran out into a
 * translated one-line reason. PeerName and WaitLength format the peer and durations. FailureText
 * first settles the failures that do not depend on the stage (name lookup, stop), then chooses a
 * text per stage from time-out, closed connection or errno. Every text goes through Translate with
 * its %n placeholders filled by FillArgs.
 */
#include "clientthread_failure.h"

#include <zplatform/translate.h>

#include <netdb.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace encdec::exchange {

std::string PeerName(const std::string& host, int port) {
    // Any colon marks the host as IPv6 and brackets it: "::1" with 20202 gives "[::1]:20202", "db"
    // with 80 gives "db:80".
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::string WaitLength(int ms) {
    // Only whole minutes from two minutes up are shown as minutes. 900000 gives "15 min", while
    // 60000 falls through and gives "60 s".
    if (ms >= 120000 && ms % 60000 == 0) return platform::FillArgs(platform::Translate("Connection", "%1 min"), {std::to_string(ms / 60000)});
    // Whole seconds, or anything from 10 s up, rounded to the nearest second: 12400 gives "12 s",
    // 90000 gives "90 s".
    if (ms % 1000 == 0 || ms >= 10000) return platform::FillArgs(platform::Translate("Connection", "%1 s"), {std::to_string((ms + 500) / 1000)});
    char text[32];
    // Short waits that are not whole seconds keep one decimal: 900 gives "0.9 s", 2500 gives "2.5
    // s".
    std::snprintf(text, sizeof text, "%.1f", ms / 1000.0);
    return platform::FillArgs(platform::Translate("Connection", "%1 s"), {text});
}

std::string NoAnswerWithin(const std::string& host, int port, int limitMs) {
    return platform::FillArgs(platform::Translate("Connection", "no answer from %1 within %2"), {PeerName(host, port), WaitLength(limitMs)});
}

std::string NoConnectionWithin(const std::string& peer, int limitMs) {
    return platform::FillArgs(platform::Translate("Connection", "no connection to %1 within %2"), {peer, WaitLength(limitMs)});
}

std::string FailureText(const ClientSocket& socket, Stage stage, int limitMs) {
    using Failure = ClientSocket::Failure;
    const std::string peer = PeerName(socket.host(), socket.port());
    // The errno's text when one was saved, else a translated "failed".
    const std::string why = socket.error() != 0 ? std::strerror(socket.error()) : platform::Translate("Connection", "failed");
    switch (socket.failure()) {
    case Failure::UnknownName:
        // EAI_NONAME or no code at all means the name does not exist; any other code is a lookup
        // failure shown with gai_strerror's text.
        if (socket.nameError() == EAI_NONAME || socket.nameError() == 0)
            return platform::FillArgs(platform::Translate("Connection", "server %1 not found"), {socket.host()});
        return platform::FillArgs(platform::Translate("Connection", "server %1 could not be looked up: %2"), {socket.host(), gai_strerror(socket.nameError())});
    case Failure::Stopped:
        return platform::FillArgs(platform::Translate("Connection", "the request to %1 was stopped"), {peer});
    // These depend on the stage and are settled below.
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
        // A refusal is named first, whatever the failure kind.
        if (socket.error() == ECONNREFUSED) return platform::FillArgs(platform::Translate("Connection", "connection refused at %1"), {peer});
        // A failure of None, with nothing recorded, is reported as the connect wait having run
        // out.
        if (timedOut || socket.failure() == Failure::None)
            return NoConnectionWithin(peer, limitMs);
        return platform::FillArgs(platform::Translate("Connection", "no connection to %1: %2"), {peer, why});
    case Stage::Sending:
        if (timedOut) return platform::FillArgs(platform::Translate("Connection", "%1 took none of the request for %2"), {peer, WaitLength(limitMs)});
        // A peer that closed shows "closed" instead of an errno text.
        return platform::FillArgs(platform::Translate("Connection", "the connection to %1 broke while the request was sent: %2"), {peer, closed ? platform::Translate("Connection", "closed") : why});
    case Stage::Waiting:
        if (timedOut) return NoAnswerWithin(socket.host(), socket.port(), limitMs);
        if (closed) return platform::FillArgs(platform::Translate("Connection", "%1 closed the connection without answering"), {peer});
        return platform::FillArgs(platform::Translate("Connection", "the connection to %1 broke before the answer: %2"), {peer, why});
    case Stage::Receiving:
        if (timedOut) return platform::FillArgs(platform::Translate("Connection", "the answer from %1 stopped for %2"), {peer, WaitLength(limitMs)});
        if (closed) return platform::FillArgs(platform::Translate("Connection", "%1 closed the connection before its answer was complete"), {peer});
        return platform::FillArgs(platform::Translate("Connection", "the connection to %1 broke during the answer: %2"), {peer, why});
    }
    // Reached only for a stage outside the four named ones.
    return platform::FillArgs(platform::Translate("Connection", "no answer from %1"), {peer});
}

}  // namespace encdec::exchange
