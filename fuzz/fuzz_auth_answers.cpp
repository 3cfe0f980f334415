// The authentication dialogue against a server whose answers are any bytes:
// the input's first part (up to a 0x1E byte) is the printer's data lines,
// each further part the answer to the next request (SVRINFO, PLGSTG,
// PLGFUNC, CHKINTR as the dialogue asks them). The currency is a field the
// server sent, the page shown is bytes the server sent, and the dialogue
// ends in one of its results.
#include "fuzz_support.h"

#include <zentcore/authdialogue.h>
#include <zplatform/prompter.h>

using zentcore::AuthDialogue;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::AnswerServer server;
    static platform::ScriptedPrompter prompter;
    static platform::ScopedPrompter scoped(prompter);
    prompter.calls.clear();
    (void)fuzz::scratchDir();  // the pages go to a temporary file

    const std::string input(fuzz::text(data, size));
    encdec::StringList parts, printerLines;
    encdec::split2(input, "\x1e", parts);
    if (!parts.empty()) encdec::split(parts.front(), "\r\n", printerLines);
    server.serve(parts.empty() ? parts : encdec::StringList(parts.begin() + 1, parts.end()));

    AuthDialogue dialogue(printerLines, 2, 3, "p", server.address(), 77);
    for (const auto& method : dialogue.methods()) fuzz::require(!method.name.empty());
    const std::string& currency = dialogue.currency();
    fuzz::require(currency.empty() || (currency.front() == '(' && currency.back() == ')' &&
                                       input.find(currency.substr(1, currency.size() - 2)) != std::string::npos));

    if (dialogue.start()) {
        for (int step = 0; step < 8 && dialogue.result() == AuthDialogue::kRunning && server.left() > 0; ++step) {
            dialogue.runStep(std::string("_ORLO_URL_=about:blank\x04password=x\x04"));
            fuzz::require(dialogue.step() >= 1 && input.find(dialogue.page()) != std::string::npos);
        }
    }
    fuzz::require(dialogue.result() >= AuthDialogue::kRunning && dialogue.result() <= AuthDialogue::kLockedOut);
    return 0;
}
