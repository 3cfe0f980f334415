// Mailing a rendered job: the message, the mail program (xdg-email), and
// the folder the pages are saved to when no mail program can take them.
#pragma once

#include <zplatform/translate.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentcore {

inline constexpr std::string_view kNoImagesToMailMessage =
    ZT_TRANSLATE_NOOP("Messages", "The PostScript processor produced no page images, so there is nothing to mail.");

// The note under which the pages go: two line feeds, a rule, the credit.
std::string EmailNoteText();

// The page files 1..pages that the processor did produce, in page order.
std::vector<std::string> ExistingPageFiles(std::string_view prefix, std::string_view extension, int pages);

// xdg-email --subject S --body B --attach F1 --attach F2 ...
std::vector<std::string> MailCommand(const std::string& subject, const std::string& body,
                                     const std::vector<std::string>& attachments);
struct MailResult {
    bool started = false;   // false: no mail program could be run
    int exitCode = -1;      // its exit status, the mail call's result
};
// Runs MailCommand and waits for it.
MailResult SendMail(const std::string& subject, const std::string& body, const std::vector<std::string>& attachments);
// Why the mail program did not take the pages: the first line of the
// message that follows ("No mail program took the pages: ...").
std::string MailNotTakenText(const MailResult& mail);

// Copies the files into a new folder "<documents>/Zentrope e-mail/<name>"
// (the document name made safe for a file name; " 2", " 3", ... when it is
// taken) as page1.ext, page2.ext, ...; the folder, or nullopt when it could
// not be made or a file not copied.
std::optional<std::string> SavePagesToFolder(const std::string& documents, std::string_view docName,
                                             const std::vector<std::string>& files);
// The one message when no mail program took the pages: why, the folder they
// are saved in as page1.ext ... pageN.ext, how to mail them; that the folder
// is open only when the desktop said it opened it.
std::string PagesSavedMessage(const MailResult& mail, const std::string& folder, std::size_t pages,
                              std::string_view extension, bool folderOpened);
// The same when they could not be saved either: the job stays.
std::string PagesNotSavedMessage(const MailResult& mail);

}  // namespace zentcore
