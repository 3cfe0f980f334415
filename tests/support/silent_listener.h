// A server that takes connections on 127.0.0.1 and never answers: the
// kernel completes each connection into the backlog, and nobody reads.
#pragma once

#include <string>

namespace testenv {

class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace testenv
