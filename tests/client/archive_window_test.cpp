// The archive window over a real archive directory: its list and order, and
// its buttons' messages and effects on the queue and the files.
#include "client_env.h"
#include "sample_jobs.h"
#include "reference_server.h"

#include "archive/archivepreview.h"
#include "archive/tarchiform.h"
#include "shell/windows.h"
#include "status/tstatusform.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using clienttest::Client;
using clienttest::ClientMachine;
using ::testing::ElementsAre;

// Records what the window asks of a preview instead of showing one: the "dir/base doc" of each job
// prepared, the page geometry each job carried, and how often it was shown. It reports itself as
// never visible.
class RecordingPreview : public zentclient::ArchivePreview {
public:
    bool isVisible() const override { return false; }
    // For ztp_2 of the fixture this records dir + "/ztp_2 ninth".
    bool prepare(zentcore::TQueuedJob& job, const std::string& dir) override {
        prepared.push_back(dir + "/" + job.BaseName + " " + job.DocName);
        geometries.push_back(job.PageGeometry);
        return true;
    }
    void showModal() override { ++shown; }
    std::vector<std::string> prepared;
    std::vector<encdec::TPageGeometry> geometries;   // the borders each preview was given
    int shown = 0;
};

class ArchiveWindow : public ::testing::Test {
protected:
    void SetUp() override {
        machine.setMachineDword("ArchiveDocs", 1);
        client.start();
        ASSERT_TRUE(client.started);
        dir = client.form().settings().UserSaveDir;
        // The submission dates make the first order ninth (the 9th), tenth (the 10th), no data
        // (the 11th); ztp_3 gets a description but no .ztp data file.
        archived("ztp_1", "tenth", "2003/3/10 8:0:0.0", true);
        archived("ztp_2", "ninth", "2003/3/9 8:0:0.0", true);
        archived("ztp_3", "no data", "2003/3/11 8:0:0.0", false);
        form().preview = &preview;
    }
    void archived(const std::string& base, const std::string& doc, const std::string& submitted, bool withData,
                  const std::string& printer = "laser", const std::string& server = "127.0.0.1:1",
                  std::int32_t papersize = 9) {
        testenv::JobText t;
        t.DocName = doc;
        t.Submited = submitted;
        t.SessionId = 42;
        t.Printer = printer;
        t.Server = server;
        t.Papersize = papersize;
        testenv::writeFile(dir + "/" + base + ".txt", t.text());
        if (withData) testenv::writeFile(dir + "/" + base + ".ztp", testenv::pagedPostScript(1));
    }
    zentclient::TArchiForm& form() { return *zentclient::ArchiForm; }
    // Texts of column c for every row, in the order the table shows them now, so a sort shows in
    // the result.
    std::vector<std::string> column(int c) {
        std::vector<std::string> texts;
        for (int r = 0; r < form().ListView1->rowCount(); ++r)
            texts.push_back(form().ListView1->item(r, c)->text().toStdString());
        return texts;
    }
    // Clears first, then selects each given row whole; an empty list leaves nothing selected.
    void select(std::initializer_list<int> rows) {
        form().ListView1->clearSelection();
        for (int r : rows) form().ListView1->selectionModel()->select(
            form().ListView1->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Hands back the prompter's texts and clears them, so each check sees only the messages since
    // the previous one.
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const auto& call : client.prompter.calls) texts.push_back(call.text);
        client.prompter.calls.clear();
        return texts;
    }

    ClientMachine machine;
    Client client;
    RecordingPreview preview;
    std::string dir;
};

TEST_F(ArchiveWindow, ListsTheArchiveByDateAndByAnyColumnClicked) {
    // The menu action opens the window; its rows come sorted by submission date, oldest first.
    client.form().Archive3->trigger();
    ASSERT_TRUE(form().isVisible());
    EXPECT_EQ(form().windowTitle().toStdString(), "Zentrope Archive");
    EXPECT_FALSE(form().InfoLabel->isVisible());
    EXPECT_THAT(column(1), ElementsAre("ninth", "tenth", "no data"));
    // The row without data reads "0" in column 3.
    EXPECT_THAT(column(3)[2], "0");
    // A click on the name column sorts by name: "ninth" before "no data" before "tenth"; a second
    // click on the same column keeps that order.
    emit form().ListView1->horizontalHeader()->sectionClicked(1);
    EXPECT_THAT(column(1), ElementsAre("ninth", "no data", "tenth"));
    emit form().ListView1->horizontalHeader()->sectionClicked(1);
    EXPECT_THAT(column(1), ElementsAre("ninth", "no data", "tenth"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(ArchiveWindow, ButtonsNeedTheirSelectionAndJobsWithoutDataSaySo) {
    form().Open();
    // With nothing selected, each of the three buttons answers with the same single message.
    for (QPushButton* b : {form().BitBtnPreview, form().BitBtnSubmit, form().BitBtnDelete}) {
        b->click();
        EXPECT_THAT(messages(), ElementsAre("You need to select at least one item first!"));
    }
    select({0, 1});
    // Status takes exactly one row, so two selected rows are refused with a message of their own.
    form().BitBtnStatus->click();
    EXPECT_THAT(messages(), ElementsAre("You need to select exactly one item first!"));

    select({0, 2});   // "ninth" and "no data"
    // Row 0 is previewed even though its printer's server refuses the connection, after one
    // borders message; row 2 has no .ztp file, so it gets the data message and no preview, and the
    // window is shown once.
    form().BitBtnPreviewClick();
    EXPECT_THAT(messages(), ElementsAre("The paper borders of laser@127.0.0.1:1 can not be shown: connection "
                                        "refused at 127.0.0.1:1.",
                                        "Data is not available: " + dir + "/ztp_3.ztp"));
    EXPECT_THAT(preview.prepared, ElementsAre(dir + "/ztp_2 ninth"));
    EXPECT_EQ(preview.shown, 1);

    select({1});
    client.prompter.answer(true);
    // Row 1 is "tenth"; the status window is filled with printer@server and the job's session 42,
    // and the unreachable server is reported in one message.
    form().BitBtnStatusClick();
    EXPECT_EQ(zentclient::StatusForm->Edit1->text().toStdString(), "laser@127.0.0.1:1");
    EXPECT_EQ(zentclient::StatusForm->Edit2->text().toStdString(), "42");
    EXPECT_THAT(messages(), ElementsAre("Printer does not exist or server does not respond!\n"
                                        "connection refused at 127.0.0.1:1"))
        << "and asked at once";
}

// The preview of an archived job has the borders of the printer its row
// names, as that printer's server describes it now; where there are none,
// one message says why, and the pages are shown all the same.
TEST_F(ArchiveWindow, PreviewAsksTheRowsPrinterForItsBorders) {
    testenv::ReferenceServer server(R"({"printers": [
        {"name": "laser", "description": {"PRPAGE": 9, "MARGINS": [420, 500, 420, 500, 21000, 29700]}}]})");
    // Emptied so that the one job each case writes is row 0.
    for (const auto& f : fs::directory_iterator(dir)) fs::remove(f.path());
    // Each case writes ztp_1 anew with its own printer, server and paper size; the server
    // describes laser on paper size 9 only, so sizes 8 and 0 get no borders.
    const struct {
        const char* what;
        std::string printer, server;
        std::int32_t papersize;
        std::string message;   // "" none
        bool borders;
    } cases[] = {
        {"the printer of its row", "laser", server.address(), 9, "", true},
        {"another paper", "laser", server.address(), 8,
         "The paper borders of laser@" + server.address() + " can not be shown: the printer prints on A4, "
         "210x297mm, the document is on A3, 297x420mm.", false},
        {"no paper size", "laser", server.address(), 0,
         "The paper borders of laser@" + server.address() +
             " can not be shown: the document does not say which paper it is for.", false},
        {"a printer the server does not know", "gone", server.address(), 9,
         "The paper borders of gone@" + server.address() + " can not be shown: " + server.address() +
             " answered: Printer does not exist (error 902).", false},
        {"no printer", "", "", 9, "Since there is no target device defined yet, you can not see the paper borders.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Overwrites the files of the previous case.
        archived("ztp_1", "report", "2003/3/10 8:0:0.0", true, c.printer, c.server, c.papersize);
        form().Open();
        select({0});
        preview.geometries.clear();
        form().BitBtnPreviewClick();
        if (c.message.empty())
            EXPECT_TRUE(messages().empty());
        else
            EXPECT_THAT(messages(), ElementsAre(c.message));
        ASSERT_EQ(preview.geometries.size(), 1u) << "previewed, borders or not";
        const auto& g = preview.geometries[0];
        // The geometry comes from the MARGINS of the server's description: width 21000, height
        // 29700, left 420, top 500.
        if (c.borders) {
            EXPECT_EQ(g.PaperWidth, 21000);
            EXPECT_EQ(g.PaperHeight, 29700);
            EXPECT_EQ(g.Margin.Left, 420);
            EXPECT_EQ(g.Margin.Top, 500);
        } else {
            EXPECT_EQ(g.PaperWidth, 0) << "no borders";
        }
        form().close();
    }
}

// A job saved to an export file was never sent: its Status says so, with
// the file where the archive names it, and asks no server. Earlier versions
// archived an export with session 1 and no printer or server.
TEST_F(ArchiveWindow, StatusOfAnExportedJobSaysItWasSavedNotSent) {
    testenv::JobText older{.DocName = "older export", .Submited = "2003/3/12 8:0:0.0", .SessionId = 1,
                           .OkDate = "2003/03/12 08:01:00"};
    testenv::writeFile(dir + "/ztp_4.txt", older.text());
    testenv::JobText newer{.DocName = "newer export", .Submited = "2003/3/13 8:0:0.0",
                           .OkDate = "2003/03/13 08:01:00", .extra = "ExportedTo=/home/anna/newer.zte\r\n"};
    testenv::writeFile(dir + "/ztp_5.txt", newer.text());
    form().Open();
    // Both new dates follow the fixture's, so the exports become rows 3 and 4 in date order.
    ASSERT_THAT(column(1), ElementsAre("ninth", "tenth", "no data", "older export", "newer export"));

    select({3});
    form().BitBtnStatusClick();
    select({4});
    form().BitBtnStatusClick();
    // The older one names no file, so its message says only "an export file".
    EXPECT_THAT(messages(),
                ElementsAre("\"older export\" was saved to an export file on 2003/03/12 08:01:00, not sent to a print "
                            "server: no server knows its status.",
                            "\"newer export\" was saved to /home/anna/newer.zte on 2003/03/13 08:01:00, not sent to a "
                            "print server: no server knows its status."));
    // Neither click opened the status window.
    EXPECT_FALSE(zentclient::StatusForm->isVisible());
}

TEST_F(ArchiveWindow, ResubmitPutsNewJobsIntoTheQueueAndDeleteAsksNothing) {
    form().Open();
    select({0, 1});
    // Resubmitting rows 0 and 1 closes the window and queues both jobs afresh with session 0,
    // while ztp_1's data stays in the archive.
    form().BitBtnSubmitClick();
    EXPECT_FALSE(form().isVisible());
    ASSERT_EQ(client.form().JobQueue.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(client.form().JobQueue.at(i).SessionId, 0);
    EXPECT_TRUE(fs::exists(dir + "/ztp_1.ztp")) << "the archive keeps its jobs";

    form().Open();
    // After reopening, rows 0 and 2 are "ninth" (ztp_2) and "no data" (ztp_3); both are deleted
    // without a question, leaving "tenth".
    select({0, 2});
    form().BitBtnDeleteClick();
    EXPECT_TRUE(messages().empty());
    EXPECT_THAT(column(1), ElementsAre("tenth"));
    EXPECT_FALSE(fs::exists(dir + "/ztp_2.txt"));
    EXPECT_FALSE(fs::exists(dir + "/ztp_3.txt"));
}

}  // namespace

namespace {

TEST_F(ArchiveWindow, ColumnWidthsAreKeptOnceTheListWasShown) {
    client.windows.reset();
    EXPECT_EQ(machine.userString("ArchiveListView"), "") << "never shown: nothing stored, the first list fits itself";

    // A second start after the reset, so the list can be shown and its widths stored on the next
    // reset.
    client.start();
    form().preview = &preview;
    form().Open();
    form().ListView1->setColumnWidth(1, 150);
    client.windows.reset();
    const std::string stored = machine.userString("ArchiveListView");
    ASSERT_FALSE(stored.empty());
    // The stored text is read back as column widths; column 1 keeps the 150 set by hand.
    EXPECT_EQ(zentcore::ParseColumnWidths(stored, 12).at(1), 150);
}

}  // namespace
