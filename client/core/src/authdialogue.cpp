/*
 * Runs one print job's authentication with a print server as a series of requests. The constructor
 * reads the currency from SVRINFO, then picks the first method from the printer's data lines and
 * works out its charge. start() asks PLGSTG whether the method needs a dialogue at all. Each
 * runStep() then posts PLGFUNC with the method, step, counts and charges, and keeps the HTML page
 * the server writes. confirm() reports success or failure with CHKINTR and learns from its answer
 * whether the user is locked out. Methods change with selectMethod() before start(), and runStep()
 * repeats while the result stays kRunning.
 */
#include <zentcore/authdialogue.h>

#include <zentcore/serverrequest.h>
#include <orlo/orlofunction.h>
#include <zplatform/prompter.h>
#include <zplatform/translate.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace zentcore {

namespace {

// Separates the fields of every request built here and of the SVRINFO answer.
constexpr char kEot = '\x04';
// The CHKINTR return value that confirm() takes as the user being locked out of the printer.
constexpr std::int32_t kLockedOutAnswer = 1000;

// Empty when the request made no thread or the thread holds no answer; otherwise exactly the
// number of bytes the thread reports.
std::string answerText(const ServerAnswer& answer) {
    if (!answer.thread || !answer.thread->GetAnswerAsPointer()) return {};
    return {reinterpret_cast<const char*>(answer.thread->GetAnswerAsPointer()),
            std::size_t(answer.thread->GetAnswerLength())};
}

// A page file that cannot be opened reads as an empty page.
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The currency is the fourth EOT field of a SVRINFO answer with a non-zero return value, kept in
// brackets: a field "EUR" becomes "(EUR)". With no methods, nothing is selected and chosen_ stays
// empty.
AuthDialogue::AuthDialogue(const encdec::StringList& printerLines, std::int32_t copies, std::int32_t pages,
                           std::string printer, std::string server, std::int32_t session,
                           platform::WindowHandle owner)
    : methods_(ParseAuthMethods(printerLines)),
      copies_(copies),
      pages_(pages),
      printer_(std::move(printer)),
      server_(std::move(server)),
      session_(session),
      owner_(owner) {
    const auto info = AskServer("SVRINFO", "", server_, owner_, encdec::ttEncrypt);
    if (info.result.ReturnValue != 0) {
        encdec::StringList fields;
        encdec::split2(answerText(info), std::string(1, kEot), fields);
        if (fields.size() >= 4 && !fields[3].empty()) currency_ = "(" + fields[3] + ")";
    }
    if (!methods_.empty()) selectMethod(methods_.front().name);
}

// A name that matches no method leaves known_ false and all figures zero, so runStep() then sends
// "0.00" for each charge.
void AuthDialogue::selectMethod(const std::string& name) {
    chosen_ = name;
    known_ = false;
    figures_ = {};
    for (const auto& m : methods_)
        if (m.name == name) {
            figures_ = ComputeCharge(m, pages_, copies_);
            known_ = true;
            break;
        }
}

// "method<EOT>printer", the whole data of PLGICON and PLGSTG and the start of PLGFUNC's.
std::string AuthDialogue::methodAndPrinter() const { return chosen_ + kEot + printer_; }

// The return value is the icon's byte count, and the icon follows four leading bytes. Size 10 in a
// 14-byte answer gives bytes 4 to 13; size 11 gives no icon.
std::string AuthDialogue::fetchIcon() {
    const auto answer = AskServer("PLGICON", methodAndPrinter(), server_, owner_, encdec::ttNone, session_);
    const std::int32_t size = answer.result.ReturnValue;
    const std::string bytes = answerText(answer);
    // Never read past what the server actually sent, whatever size it claims.
    if (size <= 0 || bytes.size() < 4 || std::size_t(size) > bytes.size() - 4) return {};
    return bytes.substr(4, std::size_t(size));
}

// No thread or PLGSTG 0: no dialogue. PLGSTG 1: the server accepts without a page, so success is
// confirmed and false is returned with the result set to kAuthenticated. Otherwise true only when
// the first step returns 2, meaning there is a page to show.
bool AuthDialogue::start() {
    const auto stage = AskServer("PLGSTG", methodAndPrinter(), server_, owner_, encdec::ttNone, session_);
    if (!stage.thread || stage.result.ReturnValue == 0) return false;
    if (stage.result.ReturnValue == 1) {
        result_ = kAuthenticated;
        confirm(true);
        return false;
    }
    return runStep(std::nullopt) == 2;
}

// lockedOut_ is set again on every call, so only the latest CHKINTR answer counts.
void AuthDialogue::confirm(bool success) {
    const auto answer = AskServer("CHKINTR", printer_ + kEot + (success ? "1" : "0"), server_, owner_,
                                  encdec::ttEncrypt, session_);
    lockedOut_ = answer.result.ReturnValue == kLockedOutAnswer;
}

// Each step uses a new temporary .htm file for the server's page and removes it before returning,
// whatever the outcome.
std::int32_t AuthDialogue::runStep(const std::optional<std::string>& formText) {
    const std::string pageFile = TOrloFunction::AnsiTempFileName("htm");
    if (pageFile.empty()) {
        platform::prompter().error(platform::Translate("AuthDialogue", "Error"),
                                   platform::Translate("AuthDialogue", "Communication Failure"));
        return 0;
    }
    if (step_ < 1) step_ = 1;

    // The order is method, printer, step, copies, pages, price per page, minimum charge and tax,
    // all joined by EOT. The charges use FormatCharge so they always carry a decimal point.
    std::string data = methodAndPrinter() + kEot + std::to_string(step_) + kEot + std::to_string(copies_) + kEot +
                       std::to_string(pages_) + kEot + FormatCharge(figures_.pricePerPage) + kEot +
                       FormatCharge(figures_.minimumCharge) + kEot + FormatCharge(figures_.taxPercentage);
    if (formText) data += kEot + *formText;
    const auto answer = AskServer("PLGFUNC", data, server_, owner_, encdec::ttNone, session_, pageFile);
    const std::int32_t r = answer.result.ReturnValue;

    Result outcome = kRunning;
    // Return 3 only sets doDefPost_: no page is read, the step stays the same and the result stays
    // kRunning.
    if (r == 3) {
        doDefPost_ = true;
    } else {
        doDefPost_ = false;
        if (r == 1) {
            confirm(true);
            outcome = kAuthenticated;
        } else if (r == 0) {
            confirm(false);
            if (lockedOut_) {
                platform::prompter().error(
                    platform::Translate("AuthDialogue", "Error"),
                    platform::Translate("AuthDialogue",
                                        "Too many failed attempts!\nYou can no longer access this printer!"));
                outcome = kLockedOut;
            } else {
                platform::prompter().error(platform::Translate("AuthDialogue", "Error"),
                                           platform::Translate("AuthDialogue", "Authentication Failed!"));
            }
        } else {
            page_ = readWhole(pageFile);
            ++step_;
        }
    }
    ::unlink(pageFile.c_str());
    // The result of the latest step replaces the previous one; the caller gets the server's raw
    // return value.
    result_ = outcome;
    return r;
}

}  // namespace zentcore
