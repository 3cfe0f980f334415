// What the library tells people goes through the translator as whole
// sentences, with the parts where the translation puts them; what it writes
// for programs, files and page templates stays in English.
#include <zentcore/archive.h>
#include <zentcore/emailexport.h>
#include <zentcore/htmlexport.h>
#include <zentcore/htmlpage.h>
#include <zentcore/jobfiles.h>
#include <zentcore/joblist.h>
#include <zentcore/jobnews.h>
#include <zentcore/jobstatus.h>
#include <zentcore/preferences.h>
#include <zentcore/printercheck.h>
#include <zentcore/render.h>
#include <zentcore/switchedoff.h>
#include <zentcore/uploadprogress.h>

#include <zplatform/prompter.h>
#include <zplatform/registry.h>
#include <zplatform/translate.h>

#include "reference_server.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {

using namespace zentcore;

// The translations a test knows, as a translation file would hold them.
std::map<std::pair<std::string, std::string>, std::string> translations;
// Every other text: the source, or marked when a test wants to see that
// nothing of a file went through the translator.
bool markUnknown = false;

// Has the translator callback's shape and ignores its last two arguments. It looks up the
// (context, source) pair in translations and returns the entry if there is one. Otherwise it
// returns the source, wrapped in the two marker byte sequences when markUnknown is set. For
// example, with markUnknown on, an unlisted "Yes" comes back as "Yes" between the markers, and
// with it off as plain "Yes".
std::string fromTable(const char* context, const char* source, const char*, int) {
    const auto found = translations.find({context, source});
    return found != translations.end() ? found->second
           : markUnknown               ? std::string("\xC2\xAB") + source + "\xC2\xBB"
                                       : std::string(source);
}

// Installs fromTable before each test and removes it afterwards. It also empties translations and
// turns markUnknown off, because both are namespace-level globals and would otherwise carry one
// test's table into the next.
class Translated : public ::testing::Test {
protected:
    void SetUp() override { platform::SetTranslator(&fromTable); }
    void TearDown() override {
        platform::SetTranslator(nullptr);
        translations.clear();
        markUnknown = false;
    }
};

// Builds a TCommResult holding only an error code and message, the shape of a server refusal;
// every other field keeps its default.
encdec::TCommResult refusal(std::int32_t code, std::string message) {
    encdec::TCommResult r;
    r.ErrorCode = code;
    r.ErrorMsg = std::move(message);
    return r;
}

// Each translation moves the numbered placeholders to other places. So an expected string can only
// come out if the code hands the whole sentence to the translator and fills %1, %2 and so on
// afterwards, rather than gluing translated pieces together.
TEST_F(Translated, ComposedTextsAreOneSentenceWithThePartsWhereTheTranslationPutsThem) {
    translations = {
        {{"JobNews", "\"%1\" delivered to %2, job id %3"}, "Auftrag %3 (\xE2\x80\x9E%1\xE2\x80\x9C) ist bei %2"},
        {{"JobNews", "\"%1\" was not delivered to %2: %3. Held until you choose Send now."},
         "%2 nahm \xE2\x80\x9E%1\xE2\x80\x9C nicht: %3."},
        {{"JobNews", "the server refused the job: %1 (%2)"}, "Fehler %2 des Servers: %1"},
        {{"JobList", "%n pending request(s)"}, "%n wartende Auftr\xC3\xA4ge"},
        {{"SwitchedOff", "Switched off by an administrator: %1 (setting %2 in %3)."}, "Aus (%2): %1"},
        {{"SwitchedOff", "Switched off by an administrator: %1 (settings %2 in %3)."}, "Aus (%2 alle): %1"},
        {{"UploadProgress", "Sending \"%1\": %2 % of %3 MB, %4 MB/s"}, "%2 % von %3 MB gesendet (%1), %4 MB/s"},
        {{"Render", "Page %1 of %2"}, "%2 Seiten, Seite %1"},
        {{"Messages", "Client delay (milliseconds)"}, "Verz\xC3\xB6gerung"},
        {{"Preferences", "\"%1\" must be a number from 0 to 9999, not \"%2\". Nothing was saved."},
         "Nicht gespeichert: \xE2\x80\x9E%2\xE2\x80\x9C ist kein Wert f\xC3\xBCr \xE2\x80\x9E%1\xE2\x80\x9C."},
        {{"Archive", "\"%1\" was saved to %2 on %3, not sent to a print server: no server knows its status."},
         "Am %3 nach %2 gesichert: %1"},
    };
    // The wait reason comes from the refusal: "the server refused the job: %1 (%2)" with %1 the
    // message and %2 904. The message has no table entry, so it stays as the server sent it. The
    // expected texts show the printer and server joined by "@" as %2.
    TQueuedJob job;
    job.DocName = "Report";
    job.Printer = "laser";
    job.Server = "print.example";
    job.SessionId = 1002;
    job.Result = refusal(904, "Too many pages");
    job.WaitReason = FailureReason(job.Result, job.SessionId);
    JobQueue queue;
    // Three queued jobs give the %n form the count 3.
    for (const char* name : {"ztp_1", "ztp_2", "ztp_3"}) {
        auto queued = std::make_unique<TQueuedJob>();
        queued->BaseName = name;
        queue.append(std::move(queued));
    }
    // Every row before the delay holds what it may, so the delay is refused.
    PreferenceRows rows;
    rows[kRowWorkDir] = rows[kRowBaseSaveDir] = "/srv";
    rows[kRowEmailDpi] = rows[kRowHtmlDpi] = "80 dpi";
    rows[kRowHtmlDisposition] = PreferenceDispositions().front();
    // "soon" is no number, so CheckPreferenceRows reports the client delay row. RowProblemText
    // then names that row by its caption translated in the "Messages" context, with "soon" as %2.
    rows[kRowClientDelay] = "soon";
    // The expected text shows %1 taken from DocName, %2 from ExportedTo and %3 from OkDate.
    TQueuedJob exported;
    exported.DocName = "Plan";
    exported.ExportedTo = "/home/anna/plan.zte";
    exported.OkDate = "2024/05/06 07:08:09";

    // Each text is a lambda, so it is produced inside the loop and compared under its label. In
    // the upload case, 100 bytes show as 0.0 MB and 3.1e6 bytes per second as 3.1 MB/s. In the
    // pages case, PagesReadyText(3, 12) puts 3 in %1 and 12 in %2.
    const struct {
        const char* what;
        std::function<std::string()> text;
        std::string expected;
    } cases[] = {
        {"delivered", [&] { return NewsText(NewsOf(JobNews::Kind::Delivered, job), 0); },
         "Auftrag 1002 (\xE2\x80\x9EReport\xE2\x80\x9C) ist bei laser@print.example"},
        {"held, with the server's own words untouched", [&] { return NewsText(NewsOf(JobNews::Kind::Held, job), 0); },
         "laser@print.example nahm \xE2\x80\x9EReport\xE2\x80\x9C nicht: Fehler 904 des Servers: Too many pages."},
        {"the plural form of the count", [&] { return BuildJobList(queue, nullptr, 0, 0).status; },
         "3 wartende Auftr\xC3\xA4ge"},
        {"one setting switched off",
         [] {
             // A single pair selects the singular "setting" source: the first element fills %1 and
             // the second fills %2.
             return SwitchedOffLine({{"Vorschau", "Preview_En"}});
         },
         "Aus (Preview_En): Vorschau"},
        {"several settings switched off",
         [] {
             // Two pairs select the plural "settings" source. The second elements are joined with
             // ", " for %2, and the first elements likewise for %1.
             return SwitchedOffLine({{"Vorschau", "Preview_En"}, {"Sp\xC3\xA4ter", "Later_En"}});
         },
         "Aus (Preview_En, Later_En alle): Vorschau, Sp\xC3\xA4ter"},
        {"upload", [] { return UploadProgressText("Big", 43, 100, 3.1e6); },
         "43 % von 0.0 MB gesendet (Big), 3.1 MB/s"},
        {"pages ready", [] { return PagesReadyText(3, 12); }, "12 Seiten, Seite 3"},
        {"a refused row names its translated caption", [&] { return RowProblemText(*CheckPreferenceRows(rows), rows); },
         "Nicht gespeichert: \xE2\x80\x9Esoon\xE2\x80\x9C ist kein Wert f\xC3\xBCr "
         "\xE2\x80\x9EVerz\xC3\xB6gerung\xE2\x80\x9C."},
        {"an exported job's status", [&] { return ExportedStatusText(exported); },
         "Am 2024/05/06 07:08:09 nach /home/anna/plan.zte gesichert: Plan"},
    };
    // c.what is streamed into each failure message, so a mismatch names its case.
    for (const auto& c : cases) EXPECT_EQ(c.text(), c.expected) << c.what;
}

// The reference server holds printer a3 with PRPAGE 8 and job 17 with status 4099. The status is
// told as the translated "Sent To Printer", placed inside "Job %1: %2", whose translation puts the
// job id last.
TEST_F(Translated, ServerAnswersAreToldInTheUsersLanguageAroundTheServersWords) {
    translations = {
        {{"JobStatus", "Job %1: %2"}, "%2 (Auftrag %1)"},
        {{"JobStatus", "Sent To Printer"}, "an den Drucker gegeben"},
        {{"Messages", "Printer does not exist or does not respond!"}, "Drucker unbekannt!"},
        {{"ServerRequest", "%1 answered: %2 (error %3)"}, "Fehler %3 von %1: %2"},
        {{"PaperSize", "A4, 210x297mm"}, "DIN A4"},
        {{"PrinterCheck", "Requested paper size (%1) does not match printer's (%2)!"},
         "Der Drucker hat %2, der Auftrag will %1!"},
    };
    testenv::IsolatedMachine machine;
    testenv::ReferenceServer server(R"({"printers": [{"name": "a3", "description": {"PRPAGE": 8}}],
                                        "jobs": [{"id": 17, "printer": "a3", "status": 4099}]})");
    // The 0 argument is passed as the two CheckPrinter calls below also pass it.
    EXPECT_EQ(QueryJobStatus("a3", server.address(), 17, 0).line, "an den Drucker gegeben (Auftrag 17)");

    // For "nosuch", the translated client message comes first. After a newline, the server's
    // answer follows: its code 902 and its own English words inside the translated "%1 answered:
    // %2 (error %3)". For "a3", the printer's PRPAGE 8 appears as its untranslated name, while the
    // job's requested size 9 appears translated.
    const struct {
        const char* printer;
        std::string message;
    } cases[] = {
        {"nosuch", "Drucker unbekannt!\nFehler 902 von " + server.address() + ": Printer does not exist"},
        {"a3", "Der Drucker hat A3, 297x420mm, der Auftrag will DIN A4!"},
    };
    // A fresh scripted prompter per case keeps calls from the previous case out of the count.
    // CheckPrinter must fail and prompt exactly once.
    for (const auto& c : cases) {
        platform::ScriptedPrompter prompter;
        platform::ScopedPrompter scoped(prompter);
        EXPECT_FALSE(CheckPrinter({1, 1, 9, 0}, {c.printer, server.address()}, 0).passed);
        // ASSERT rather than EXPECT, so calls[0] is never read from an empty list.
        ASSERT_EQ(prompter.calls.size(), 1u) << c.printer;
        EXPECT_EQ(prompter.calls[0].text, c.message);
    }
}

TEST_F(Translated, PreferenceRowsShowTranslatedChoicesAndStoreTheSameSettings) {
    translations = {
        {{"Messages", "Yes"}, "Ja"},
        {{"Messages", "No"}, "Nein"},
        {{"Messages", "100 dpi"}, "100 dpi (mittel)"},
        {{"Messages", "Document pages inside a frame, with frame navigator"}, "Seiten in einem Rahmen"},
    };
    testenv::IsolatedMachine machine;
    // Only the registry, not s, holds the HTML dpi and disposition. Their rows come out as the
    // translated "100 dpi" and frames texts, so FillPreferenceRows reads those values from this
    // key.
    auto key = *platform::RegKey::openOrCreate(platform::Hive::LocalMachine, kClientKey);
    key.writeDword("PSHtmlDpi", 100);
    key.writeDword("HtmlDisposition", 1);
    ClientSettings s;
    s.FirstTempDir = "/var/spool/zentrope";
    s.ClientSaveDir = "/srv/save";
    s.UserName = "anna";
    s.Preview_En = true;
    // The false switch yields the Exit row "Nein" and saves Exit_En as 0; the true one is saved as
    // Tools_En 1.
    MenuSwitches switches{false, true};

    PreferenceRows rows;
    FillPreferenceRows(s, switches, rows);
    EXPECT_EQ(rows[kRowPreview], "Ja");
    EXPECT_EQ(rows[kRowExit], "Nein");
    EXPECT_EQ(rows[kRowHtmlDpi], "100 dpi (mittel)");
    EXPECT_EQ(rows[kRowHtmlDisposition], "Seiten in einem Rahmen");
    // The lists a window offers stay the English sources it translates.
    EXPECT_EQ(PreferenceAnswers().front(), "Yes");

    // A row picked from an untranslated list means the same.
    rows[kRowLater] = "Yes";
    // Save takes translated answers ("Ja") and English ones ("Yes") alike and stores them as 1 or
    // 0. It also writes back into s and switches. PSEmailDpi is never set by this test, yet 120 is
    // saved.
    ASSERT_EQ(SavePreferences(rows, s, switches).outcome, SaveOutcome::Saved);
    const auto saved = *platform::RegKey::openReadOnly(platform::Hive::LocalMachine, kClientKey);
    EXPECT_EQ(saved.readDword("Preview_En"), 1u);
    EXPECT_EQ(saved.readDword("Later_En"), 1u);
    EXPECT_EQ(saved.readDword("Exit_En"), 0u);
    EXPECT_EQ(saved.readDword("Tools_En"), 1u);
    EXPECT_EQ(saved.readDword("PSHtmlDpi"), 100u);
    EXPECT_EQ(saved.readDword("PSEmailDpi"), 120u);
    EXPECT_EQ(saved.readDword("HtmlDisposition"), 1u);
    EXPECT_TRUE(s.Later_En);
    EXPECT_FALSE(switches.exitEnabled);

    // "Jein" matches neither the translated nor the English answers, so the save stops and the
    // problem names the archive row.
    rows[kRowArchive] = "Jein";
    const SaveResult refused = SavePreferences(rows, s, switches);
    EXPECT_EQ(refused.outcome, SaveOutcome::RowRefused);
    EXPECT_EQ(refused.problem.row, kRowArchive);
}

TEST_F(Translated, FilesAndNamesForProgramsStayInEnglishWhatPagesShowIsTranslated) {
    // From here on, any text that reaches the translator without an entry comes back wrapped in
    // markers. Finding the opening marker in output therefore proves that the text was translated.
    markUnknown = true;
    testenv::TempDir dir;
    TQueuedJob job;
    job.BaseName = "ztp_1";
    job.DocName = "Report";
    job.Papersize = 9;
    job.SessionId = 7;
    job.OkDate = "2024/05/06 07:08:09";
    // The description file holds raw values such as Papersize=9 on CRLF lines, and must contain no
    // marker.
    WriteJobDescription(job, dir.path());
    const std::string description = testenv::readFile(dir.file("ztp_1.txt"));
    EXPECT_NE(description.find("Papersize=9\r\n"), std::string::npos);
    EXPECT_EQ(description.find("\xC2\xAB"), std::string::npos) << description;

    // Checks every disposition with a two-page plan; each planned file's contents must be free of
    // markers.
    for (const auto disposition : {HtmlDisposition::PagePerImage, HtmlDisposition::Frames, HtmlDisposition::OnePage})
        for (const auto& file : PlanHtmlExport(SplitHtmlTarget("/out/report.htm"), 2, disposition, "Report").files)
            EXPECT_EQ(file.contents.find("\xC2\xAB"), std::string::npos) << file.contents;
    EXPECT_EQ(EmailNoteText().find("\xC2\xAB"), std::string::npos) << "the mail's recipients read it";

    // The page templates come translated: what their tags give is too.
    encdec::TPrinterData printer;
    // PrColor is left at its default, which the page shows as a marked "No".
    printer.Available = true;
    printer.PrPage = 9;
    const std::vector<PrinterListEntry> list = {{"laser", printer}};
    HtmlPageData data;
    data.Job = &job;
    data.Printer = &printer;
    data.PrinterList = &list;
    // The first three tags give marked texts: the paper name for PrPage 9, "Yes" for Available and
    // "No" for PrColor. The prlist entry shows a marked "Available:" caption with a marked "Yes".
    const std::string page =
        ProduceHtmlPage("<#docinfo PaperSize> <#prinfo Available> <#prinfo PrColor> <#prlist prxinfo>", data);
    // Compares only what comes before the prlist tag's output, which begins at " <P>".
    EXPECT_EQ(page.substr(0, page.find(" <P>")),
              "\xC2\xAB"
              "A4, 210x297mm\xC2\xBB \xC2\xAB"
              "Yes\xC2\xBB \xC2\xAB"
              "No\xC2\xBB");
    EXPECT_NE(page.find("<li>\xC2\xAB"
                        "Available:\xC2\xBB \xC2\xAB"
                        "Yes\xC2\xBB"),
              std::string::npos)
        << page;

    // zentctl sorts the archive by these names.
    EXPECT_STREQ(ArchiveColumnCaption(6), "Paper Size");
    // Where people read them, the same texts are translated.
    EXPECT_EQ(PaperSizeName(9),
              "\xC2\xAB"
              "A4, 210x297mm\xC2\xBB");
}

}  // namespace
