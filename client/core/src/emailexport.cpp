/*
 * Hands a job's page images to a mail program through xdg-email and, when none takes them, copies
 * them into a new folder under the user's documents. ExistingPageFiles picks the files,
 * MailCommand and SendMail run xdg-email, and the MailResult they give feeds MailNotTakenText,
 * which both closing messages start with. SavePagesToFolder names its copies page1, page2 and so
 * on, the very names PagesSavedMessage quotes.
 */
#include <zentcore/emailexport.h>

#include <zentcore/render.h>
#include <zplatform/system.h>
#include <zplatform/translate.h>

#include <filesystem>
#include <system_error>

namespace zentcore {

// The note is read by whoever gets the mail: like the HTML export's credit,
// it stays in the product's own words.
std::string EmailNoteText() {
    // Two line breaks and a rule of 45 dashes set the note apart from whatever text comes before
    // it.
    return "\n\n" + std::string(45, '-') + "\nAttachment(s) produced by Zentrope Client.\n" +
           "More about Zentrope Client: https://www.orlovestra.example/";
}

std::vector<std::string> ExistingPageFiles(std::string_view prefix, std::string_view extension, int pages) {
    std::vector<std::string> files;
    // Pages run from 1 to pages, so a count of zero or less gives no files; a page whose file is
    // absent is skipped and the rest keep page order.
    for (int k = 1; k <= pages; ++k) {
        std::string file = PageFile(prefix, k, extension);
        if (platform::fileExists(file)) files.push_back(std::move(file));
    }
    return files;
}

std::vector<std::string> MailCommand(const std::string& subject, const std::string& body,
                                     const std::vector<std::string>& attachments) {
    // Subject and body are one argument each whatever they hold; each attachment adds its own
    // "--attach" and path, so two files give nine arguments.
    std::vector<std::string> argv = {"xdg-email", "--subject", subject, "--body", body};
    for (const auto& file : attachments) {
        argv.push_back("--attach");
        argv.push_back(file);
    }
    return argv;
}

MailResult SendMail(const std::string& subject, const std::string& body, const std::vector<std::string>& attachments) {
    const auto run = platform::spawnAndWait(MailCommand(subject, body, attachments));
    // The exit code only counts when started is true: MailNotTakenText looks at started first.
    return {run.started, run.exitCode};
}

std::string MailNotTakenText(const MailResult& mail) {
    using platform::Translate;
    std::string why;
    // A failed start wins over any exit code; codes other than 3 and 4 are shown as numbers, so 1
    // ends as "No mail program took the pages: xdg-email returned 1."
    if (!mail.started)
        why = Translate("EmailExport", "xdg-email, which hands them to it, could not be started");
    else if (mail.exitCode == 3)   // xdg-email: "a required tool could not be found"
        why = Translate("EmailExport", "xdg-email found no mail program (it returned 3)");
    else if (mail.exitCode == 4)   // xdg-email: "the action failed"
        why = Translate("EmailExport", "the mail program did not start (xdg-email returned 4)");
    else
        why = platform::FillArgs(Translate("EmailExport", "xdg-email returned %1"), {std::to_string(mail.exitCode)});
    //: %1 says why, as "xdg-email found no mail program (it returned 3)".
    return platform::FillArgs(Translate("EmailExport", "No mail program took the pages: %1."), {why});
}

namespace {

// A document name as one file name: no '/', no NUL, not "." or "..", not
// empty, not starting with '-' or '.'.
std::string folderName(std::string_view docName) {
    std::string name;
    // Example: "../notes" becomes ".._notes" here and "_notes" once the leading dots go; leading
    // blanks and dashes go as well.
    for (char c : docName) name += (c == '/' || c == '\0' || c == '\n' || c == '\r') ? '_' : c;
    while (!name.empty() && (name.front() == '.' || name.front() == '-' || name.front() == ' ')) name.erase(0, 1);
    if (name.size() > 100) name.resize(100);
    return name.empty() ? std::string("Document") : name;
}

}  // namespace

std::optional<std::string> SavePagesToFolder(const std::string& documents, std::string_view docName,
                                             const std::vector<std::string>& files) {
    namespace fs = std::filesystem;
    if (documents.empty()) return std::nullopt;
    const fs::path base = fs::path(documents) / "Zentrope e-mail";
    std::error_code ec;
    // The error is not checked here: if the base cannot be made, create_directory below reports an
    // error and the function returns nothing.
    fs::create_directories(base, ec);
    const std::string name = folderName(docName);
    fs::path folder;
    // Tries "name", then "name 2" up to "name 999"; a taken name leaves ec clear and moves on, and
    // if all are taken folder stays empty.
    for (int n = 1; n < 1000; ++n) {
        folder = base / (n == 1 ? name : name + " " + std::to_string(n));
        if (fs::create_directory(folder, ec)) break;
        if (ec) return std::nullopt;   // not merely taken
        folder.clear();
    }
    if (folder.empty()) return std::nullopt;
    int k = 0;
    for (const auto& file : files) {
        // Copies are named by their order in files, not by their source names: the third file,
        // ending in ".png", becomes page3.png. A folder just made is empty, so copying without
        // overwrite meets no clash; a failed copy returns nothing and leaves earlier copies.
        const fs::path to = folder / ("page" + std::to_string(++k) + fs::path(file).extension().string());
        if (!fs::copy_file(file, to, fs::copy_options::none, ec)) return std::nullopt;
    }
    return folder.string();
}

std::string PagesSavedMessage(const MailResult& mail, const std::string& folder, std::size_t pages,
                              std::string_view extension, bool folderOpened) {
    using platform::FillArgs;
    using platform::Translate;
    const std::string first = "page1" + std::string(extension);
    const std::string last = "page" + std::to_string(pages) + std::string(extension);
    // extension includes its dot, as ".png"; with three pages the text quotes "page1.png to
    // page3.png", the names SavePagesToFolder gives.
    const std::string saved = pages == 1
                                  ? FillArgs(Translate("EmailExport",
                                                       "They are saved in the folder\n%1\n\nTo mail them, write a "
                                                       "message in your mail program and attach %2 from that folder "
                                                       "yourself."),
                                             {folder, first})
                                  : FillArgs(Translate("EmailExport",
                                                       "They are saved in the folder\n%1\n\nTo mail them, write a "
                                                       "message in your mail program and attach %2 to %3 from that "
                                                       "folder yourself."),
                                             {folder, first, last});
    return MailNotTakenText(mail) + "\n\n" + saved +
           (folderOpened ? "\n\n" + Translate("EmailExport", "The folder is open on your desktop.") : std::string());
}

std::string PagesNotSavedMessage(const MailResult& mail) {
    return MailNotTakenText(mail) + "\n\n" +
           platform::Translate("EmailExport",
                               "The page images could not be saved into your documents folder either; "
                               "the job stays in the queue.");
}

}  // namespace zentcore
