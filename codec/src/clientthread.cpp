/*
 * Runs one client request on its own platform thread. The constructor splits the server address
 * and sets Ready. The body then builds a MyClientThreadCode around a new ClientSocket, runs
 * Execute and copies its result and error code, following a PRFILE with a nonzero result by a
 * delivery confirmation. Finished is set before the owner window gets WM_APP. Code lives until the
 * destructor, so the answer accessors stay valid after the body ends.
 */
#include <zcodec/clientthread.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "clientthread_code.h"
#include "clientthread_failure.h"
#include "clientthread_timeouts.h"

namespace encdec {

// Takes the timeout scale from the environment.
TClientThread::TClientThread(bool suspended, const std::string& command, const std::string& data,
                             const std::string& address, platform::WindowHandle owner, TransportType transport,
                             std::int32_t session, std::uint32_t delay, const std::string& answerFile)
    : TClientThread(suspended, command, data, address, owner, transport, session, delay, answerFile,
                    exchange::TimeoutScaleFromEnvironment()) {}

// The platform thread is always created suspended and resumed as the very last
// step, so the body can never run against a half-built object.
TClientThread::TClientThread(bool suspended, const std::string& command, const std::string& data,
                             const std::string& address, platform::WindowHandle owner, TransportType transport,
                             std::int32_t session, std::uint32_t delay, const std::string& answerFile,
                             double timeoutScale)
    : platform::Thread(true),
      DelayMs(delay),
      Handle(owner),
      Command(command),
      Data(data),
      Address(address),
      AnswerFile(answerFile),
      Transport(transport),
      Session(session),
      timeoutScale_(timeoutScale) {
    // Host and Port are filled before Ready is set, because the body reads them once it sees
    // Ready.
    exchange::SplitServerAddress(Address, Host, Port);
    // Set only after every member is built; execute polls it every 50 ms.
    Ready.store(true);
    if (!suspended) resume();
}

TClientThread::~TClientThread() {
    dlog(ClientThreadLogFile(), "Entering ~TClientThread");
    // The body must end before Code is reset, so terminate and waitFor come first.
    terminate();
    waitFor();
    Code.reset();
    dlog(ClientThreadLogFile(), "Exiting ~TClientThread");
}

void TClientThread::execute() {
    while (!Ready.load()) {
        // A thread stopped before Ready ends without a Code, leaving the answer accessors empty.
        if (terminated()) {
            Finished.store(true);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // An exception before Code reports a result leaves this value.
    ErrorCode = kErrNoAnswer;
    bool raised = false;
    try {
        Code = std::make_unique<MyClientThreadCode>(this, std::make_unique<exchange::ClientSocket>(Host, Port),
                                                    Command, Data, Transport, Session, AnswerFile);
        Code->Execute();
        ReturnValue = Code->Result();
        ErrorCode = Code->Error();
        // confirmDelivery may zero ReturnValue and replace ErrorCode, so the message value is read
        // afterwards.
        if (Command == "PRFILE" && ReturnValue != 0) confirmDelivery();
    } catch (...) {
        // A raised exception also suppresses the window message.
        raised = true;
        ReturnValue = 0;
        ErrorCode = kErrNoAnswer;
        failure_ = "the exchange with " + exchange::PeerName(Host, Port) + " failed";
    }
    // The owner may delete this object as soon as Finished is seen; the
    // destructor waits for the body, but take what the message needs first.
    platform::WindowHandle window = Handle;
    std::int32_t value = ReturnValue;
    Finished.store(true);
    // Posts only to a nonzero handle that is still a window.
    if (!raised && window != 0 && platform::isWindow(window))
        platform::postMessage(window, platform::WM_APP, reinterpret_cast<std::uintptr_t>(this), value);
}

void TClientThread::GetAnswerAsStrings(StringList& list) const {
    list.clear();
    if (!Code) return;
    try {
        // Exceptions from GetAnswer or split are swallowed.
        split(Code->GetAnswer(), "\r\n", list);
    } catch (...) {
    }
}

const std::uint8_t* TClientThread::GetAnswerAsPointer() const {
    // Null for an empty answer; otherwise the buffer ends in one zero byte after AnswerLength
    // bytes.
    if (!Code || Code->AnswerLength() == 0) return nullptr;
    return Code->AnswerBuffer().data();
}

std::int64_t TClientThread::GetAnswerLength() const { return Code ? Code->AnswerLength() : 0; }

std::string TClientThread::GetErrorMsg() const {
    // A failed confirmation's text takes precedence over the server's own error text.
    if (!confirmFailure_.empty()) return confirmFailure_;
    return Code ? Code->ErrorText() : std::string();
}

std::string TClientThread::GetFailure() const {
    // The exception text from execute outranks the exchange's own failure.
    if (!failure_.empty()) return failure_;
    return Code ? Code->FailureText() : std::string();
}

void TClientThread::Delay() {
    // Sleeps in pieces no longer than kStepMs and checks termination between them. If a step were
    // 100 ms, 250 ms would sleep 100, 100, then 50.
    for (std::uint32_t left = DelayMs; left > 0 && !terminated();) {
        std::uint32_t step = std::min<std::uint32_t>(left, exchange::kStepMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(step));
        left -= step;
    }
}

}  // namespace encdec
