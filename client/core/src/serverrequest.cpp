/*
 * Wraps one exchange with a server. AskServer runs encdec::Communicate and keeps the server name,
 * the result and the returned thread together in a ServerAnswer. The answer's lines and text are
 * read back from that thread. NoAnswerCause turns the result into a sentence for the user.
 */
#include <zentcore/serverrequest.h>

#include <zplatform/text.h>
#include <zplatform/translate.h>

namespace zentcore {

encdec::StringList ServerAnswer::lines() const {
    encdec::StringList list;
    if (thread) thread->GetAnswerAsStrings(list);
    return list;
}

// Returns a view of the bytes the thread holds, not a copy. It is empty when there is no thread or
// no answer pointer.
std::string_view ServerAnswer::text() const {
    const std::uint8_t* bytes = thread ? thread->GetAnswerAsPointer() : nullptr;
    if (!bytes) return {};
    return {reinterpret_cast<const char*>(bytes), std::size_t(thread->GetAnswerLength())};
}

namespace {

bool localError(std::int32_t code) {
    return code == encdec::kErrNoAnswer || code == encdec::kErrNotPrepared || code == encdec::kErrBadArguments;
}

}  // namespace

// With no thread, or for an error raised on this side, the result's Failure text is used, falling
// back to a message naming the server. An error code of 0 means the server did answer, so the
// caller's otherwise text is returned.
std::string NoAnswerCause(const ServerAnswer& answer, std::string_view otherwise) {
    const encdec::TCommResult& r = answer.result;
    if (!answer.thread || localError(r.ErrorCode))
        return r.Failure.empty()
                   ? platform::FillArgs(platform::Translate("ServerRequest", "no answer from %1"), {answer.server})
                   : r.Failure;
    const std::string peer = answer.thread->Host + ":" + std::to_string(answer.thread->Port);
    if (r.ErrorCode == 0) return std::string(otherwise);
    const std::string code = std::to_string(r.ErrorCode);
    // The server's words, as they came, but nothing that acts on a terminal.
    const std::string text = platform::visibleText(r.ErrorMsg);
    if (text.empty())
        return platform::FillArgs(platform::Translate("ServerRequest", "%1 answered: error %2"), {peer, code});
    return platform::FillArgs(platform::Translate("ServerRequest", "%1 answered: %2 (error %3)"), {peer, text, code});
}

ServerAnswer AskServer(const std::string& command, const std::string& data, const std::string& server,
                       platform::WindowHandle owner, encdec::TransportType transport, std::int32_t session,
                       const std::string& answerFile) {
    ServerAnswer answer;
    answer.server = server;
    answer.thread = encdec::Communicate(command, data, server, owner, answer.result, transport, session, 0, answerFile);
    return answer;
}

}  // namespace zentcore
