// The HTML page window with the shipped templates in a real browser: what its
// links do, and printing.
#include "client_env.h"
#include "htmlpage_browser.h"

#include "htmlpage/htmlpageservices.h"
#include "htmlpage/thtmlpage.h"

#include <zplatform/prompter.h>

#include <gtest/gtest.h>

#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineView>

#include <algorithm>

namespace {

using clienttest::pageText;
using clienttest::runScript;
using clienttest::waitForText;
using clienttest::waitUntil;
using zentclient::THTMLPage;

// Stands in for the print dialog and the printer tool, and counts how often the page calls each.
class ScriptedPageServices : public zentclient::HtmlPageServices {
public:
    // An empty pdfFile plays the user cancelling. Otherwise the chosen printer writes a PDF to
    // pdfFile.
    bool choosePrinter(QWidget*, QPrinter& printer) override {
        ++printDialogs;
        if (pdfFile.empty()) return false;  // the user cancels
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdfFile));
        // A low resolution keeps the PDF small and fast to write.
        printer.setResolution(96);  // enough for a test, and fast
        return true;
    }
    // The error text is always set, but the page should show it only when the start fails, that
    // is, when addPrinterStarts is false.
    bool startAddPrinter(std::string& error) override {
        ++addPrinterRuns;
        error = "no printer tool here";
        return addPrinterStarts;
    }

    std::string pdfFile;
    int printDialogs = 0;
    int addPrinterRuns = 0;
    bool addPrinterStarts = true;
};

class HtmlPageWindow : public ::testing::Test {
protected:
    // The page has no parent and gets the scripted services. services is declared before page, so
    // it exists when page is built.
    HtmlPageWindow() : page(nullptr, &services) {}
    ~HtmlPageWindow() override { page.hide(); }

    // Shows the page from a template and waits until the browser shows it.
    void showTemplate(const std::string& file) {
        // HTMLFile must be set before show, which loads the template.
        page.PageProducer1.HTMLFile = file;
        // The spy is created before show, so a load that ends during show is not missed.
        QSignalSpy loaded(page.WebBrowser1, &QWebEngineView::loadFinished);
        page.show();
        // A link refused on the page shown before may still report its end.
        const auto succeeded = [](const QList<QVariant>& args) { return args[0].toBool(); };
        // The browser engine may take long to start on a loaded machine.
        ASSERT_TRUE(waitUntil([&] { return std::any_of(loaded.begin(), loaded.end(), succeeded); }, 30000));
    }
    // The shipped templates lie directly in the page's AppPath.
    std::string shipped(const std::string& name) const { return page.AppPath + "/" + name; }
    // Clicks the first link whose href starts with prefix.
    void clickLink(const QString& prefix) {
        // The ^= selector matches links with the prefix at the start of href, so a fragment may
        // follow. The script returns false when no such link exists.
        ASSERT_TRUE(runScript(*page.WebBrowser1, "(function () { var a = document.querySelector('a[href^=\"" + prefix +
                                                     "\"]'); if (!a) return false; a.click(); return true; })()")
                        .toBool())
            << "no link to " << prefix.toStdString();
    }

    // The prompter is declared and scoped before page, so every prompt the page makes is recorded.
    testenv::IsolatedMachine machine;
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
    ScriptedPageServices services;
    THTMLPage page;
};

TEST_F(HtmlPageWindow, PickingAPrinterClosesWithItsNameAndMoreDataAsksForDetails) {
    // The list must be set before the template is shown, because the shipped prlist.htm is filled
    // from it.
    const std::vector<zentcore::PrinterListEntry> list = {{"Laser", std::nullopt}, {"Some Printer", std::nullopt}};
    page.PrinterList = &list;
    const struct {
        const char* link;
        int result;
        std::string picked;
    } cases[] = {
        {"pr_sel.cgi#Some%20Printer", zentcore::kModalPrinterPicked, "Some Printer"},
        {"moredata.cgi", zentcore::kModalMoreData, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // A fresh spy for each case, because the dialog closes in every case and showTemplate
        // opens it again.
        QSignalSpy finished(&page, &QDialog::finished);
        showTemplate(shipped("prlist.htm"));
        clickLink(c.link);
        // finished may already have fired during clickLink, so the count is checked before
        // waiting.
        ASSERT_TRUE(finished.count() > 0 || finished.wait(30000));
        EXPECT_EQ(finished[0][0].toInt(), c.result);
        EXPECT_EQ(page.PickedPrinter, c.picked);
        EXPECT_FALSE(page.isVisible());
    }
    EXPECT_TRUE(prompter.calls.empty());
}

// PR_SEL.cgi differs from pr_sel.cgi only in case, and here it names an ordinary file that must
// simply be followed.
TEST_F(HtmlPageWindow, OrdinaryLinksAreFollowedEvenWhenOnlyTheirCaseDiffers) {
    testenv::TempDir dir;
    testenv::writeFile(dir.file("page.htm"), "<html><body><a href=\"PR_SEL.cgi#Laser\">Laser</a></body></html>");
    testenv::writeFile(dir.file("PR_SEL.cgi"), "<html><body><p>An ordinary page</p></body></html>");
    QSignalSpy finished(&page, &QDialog::finished);
    showTemplate(dir.file("page.htm"));
    clickLink("PR_SEL.cgi");
    EXPECT_TRUE(waitForText(*page.WebBrowser1, "An ordinary page"));
    EXPECT_TRUE(page.isVisible());
    // The dialog did not close, and no printer was picked.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(page.PickedPrinter.empty());
}

// An Add link starts the printer tool through services, and on failure an error is shown while the
// page stays.
TEST_F(HtmlPageWindow, AddPrinterStartsThePrinterToolAndStaysOpen) {
    testenv::TempDir dir;
    testenv::writeFile(dir.file("page.htm"),
                       "<html><body><p id=\"m\">Here</p><a href=\"addprinter.cgi\">Add</a></body></html>");
    showTemplate(dir.file("page.htm"));
    clickLink("addprinter.cgi");
    // The first start succeeds, so no prompt is expected.
    ASSERT_TRUE(waitUntil([&] { return services.addPrinterRuns == 1; }));
    EXPECT_TRUE(prompter.calls.empty());

    // From here on the start fails, and the error text from the services must appear unchanged in
    // one Error prompt.
    services.addPrinterStarts = false;
    clickLink("addprinter.cgi");
    ASSERT_TRUE(waitUntil([&] { return prompter.calls.size() == 1; }));
    EXPECT_EQ(prompter.calls[0].kind, platform::ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter.calls[0].caption, "Zentrope Client");
    EXPECT_EQ(prompter.calls[0].text, "no printer tool here");
    EXPECT_TRUE(page.isVisible());
    // The element m is still present, so clicking the link did not navigate away.
    EXPECT_TRUE(runScript(*page.WebBrowser1, "document.getElementById('m') !== null").toBool());
}

// A document name full of markup must appear as literal text: no script runs, so the title stays,
// and no <b> element is made.
TEST_F(HtmlPageWindow, AHostileDocumentNameIsShownAsText) {
    zentcore::TQueuedJob job;
    job.DocName = "<script>document.title = 'taken'</script><b>bold</b>";
    job.Pages = 12;
    page.Job = &job;
    page.setWindowTitle("Document Information");
    showTemplate(shipped("docinfo.htm"));
    const QString text = pageText(*page.WebBrowser1);
    EXPECT_TRUE(text.contains("<script>document.title = 'taken'</script><b>bold</b>")) << text.toStdString();
    EXPECT_EQ(runScript(*page.WebBrowser1, "document.title").toString(), "Document Information");
    EXPECT_EQ(runScript(*page.WebBrowser1, "document.getElementsByTagName('b').length").toInt(), 0);
}

TEST_F(HtmlPageWindow, PrintWritesThePageWhereThePrintDialogSaysAndOkCloses) {
    testenv::TempDir dir;
    // A default-built printer record is enough to fill prinfo.htm.
    const encdec::TPrinterData printer;
    page.Printer = &printer;
    showTemplate(shipped("prinfo.htm"));

    // pdfFile is still empty here, so the dialog counts as cancelled and nothing is printed.
    page.BitBtnPrint->click();  // cancelled in the dialog
    EXPECT_EQ(services.printDialogs, 1);
    EXPECT_TRUE(page.BitBtnPrint->isEnabled());

    services.pdfFile = dir.file("page.pdf");
    // The spy is set up before the click, so a print that finishes early is still caught.
    QSignalSpy printed(page.WebBrowser1, &QWebEngineView::printFinished);
    page.BitBtnPrint->click();
    // The button stays disabled until printFinished, so a second print cannot start while one
    // runs.
    EXPECT_FALSE(page.BitBtnPrint->isEnabled());  // one print at a time
    ASSERT_TRUE(printed.wait(20000));
    EXPECT_TRUE(printed[0][0].toBool());
    // A written PDF starts with the bytes %PDF-.
    EXPECT_EQ(testenv::readFile(services.pdfFile).substr(0, 5), "%PDF-");
    EXPECT_TRUE(page.BitBtnPrint->isEnabled());
    EXPECT_TRUE(prompter.calls.empty());

    QSignalSpy finished(&page, &QDialog::finished);
    page.BitBtn1->click();
    // OK closes the dialog at once, so the count is checked without waiting.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].toInt(), QDialog::Accepted);
}

// A template that does not exist gives one warning naming its path, and the browser shows no text.
TEST_F(HtmlPageWindow, AMissingTemplateIsReportedAndShowsNothing) {
    testenv::TempDir dir;
    showTemplate(dir.file("gone.htm"));
    ASSERT_EQ(prompter.calls.size(), 1u);
    EXPECT_EQ(prompter.calls[0].kind, platform::ScriptedPrompter::Kind::Warn);
    EXPECT_NE(prompter.calls[0].text.find(dir.file("gone.htm")), std::string::npos);
    EXPECT_TRUE(pageText(*page.WebBrowser1).trimmed().isEmpty());
}

}  // namespace
