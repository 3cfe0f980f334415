// The job list's own menu and key: a right click on a row offers the File
// menu's job actions, enabled as there, and Delete; the Delete key deletes
// after a question.
#include "sample_jobs.h"
#include "client_env.h"

#include <zplatform/system.h>

#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using clienttest::Client;
using clienttest::ClientMachine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using platform::ScriptedPrompter;

// A job text with one page. Session 0 is the default; the tests pass 5 for a job that is being
// sent.
std::string description(const std::string& doc, int session = 0) {
    return testenv::JobText{.DocName = doc, .Pages = 1, .SessionId = session}.text();
}

// Looks the row up by its Document column. On no match it records a failure and returns -1.
int rowOf(Client& client, const std::string& doc) {
    for (int r = 0; r < client.rows(); ++r)
        if (client.row(r)[1] == doc) return r;
    ADD_FAILURE() << "no row shows " << doc;
    return -1;
}

// A right click as the list gets it: at the middle of the row's document cell.
void rightClick(Client& client, int row) {
    // visualItemRect is in viewport coordinates, the same coordinates customContextMenuRequested
    // carries, so the list's handler finds the row from this point.
    QTableWidget* list = client.form().ListView1;
    const QRect cell = list->visualItemRect(list->item(row, 1));
    emit list->customContextMenuRequested(cell.center());
}

class JobListMenu : public ::testing::Test {
protected:
    // Three jobs: one idle, one marked Busy as if being sent, and one held by the wizard.
    // takesJobs = false keeps the wizard from taking a job by itself, so these states are set by
    // hand.
    JobListMenu() {
        wizard.takesJobs = false;
        machine.writeJob("ztp_1", description("idle"));
        machine.writeJob("ztp_2", description("sending", 5));
        machine.writeJob("ztp_3", description("in the wizard"));
        client.start();
        // With the timer stopped, no periodic tick changes the list while a test runs.
        form().Timer1->stop();
        form().JobQueue.find("ztp_2")->Busy = true;
        wizard.job = form().JobQueue.find("ztp_3");
        // The list is marked changed, so RefreshJobList redraws with the states just set.
        form().JobQueue.ListChanged = true;
        form().RefreshJobList();
    }
    ~JobListMenu() override { form().JobPopupMenu->hide(); }

    zentclient::TForm1& form() { return client.form(); }
    // Puts the window in front with the list focused, as for the user's keys.
    void focusList() {
        // Key clicks go to the active window, so the test waits until the window is active before
        // focusing the list.
        form().showNormal();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        form().ListView1->setFocus();
    }

    // machine writes the job files before client starts. wizard is declared before client, which
    // holds a pointer to it.
    ClientMachine machine;
    testenv::ScriptedWizard wizard;
    Client client{&wizard};
};

TEST_F(JobListMenu, ARightClickOnARowOffersTheFileMenusActionsEnabledAsThere) {
    QMenu* menu = form().JobPopupMenu;
    ASSERT_NE(menu, nullptr);
    std::vector<QAction*> items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items.push_back(a);
    // The pointers are compared, so the menu must hold the File menu's action objects themselves.
    EXPECT_THAT(items, ElementsAre(form().Sendnow1, form().Sendlater1, form().Cancel1, form().Delete1))
        << "the File menu's own actions, not copies";
    EXPECT_EQ(form().Delete1->text().toStdString(), "Delete");

    const struct {
        const char* doc;
        bool enabled;
    } cases[] = {{"idle", true}, {"sending", false}, {"in the wizard", false}, {"idle", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        // The selection is cleared first, so the right click itself must select the row it lands
        // on.
        form().ListView1->clearSelection();
        const int row = rowOf(client, c.doc);
        rightClick(client, row);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(form().ListView1->currentRow(), row) << "the row clicked is the one acted on";
        ASSERT_NE(form().selectedJob(), nullptr);
        EXPECT_EQ(form().selectedJob()->DocName, c.doc);
        for (QAction* a : items) EXPECT_EQ(a->isEnabled(), c.enabled) << a->objectName().toStdString();
        // aboutToShow lets the File menu set its enabling, which must match the popup's.
        emit form().File1->aboutToShow();
        EXPECT_EQ(form().Sendnow1->isEnabled(), c.enabled) << "the File menu agrees";
        menu->hide();
    }

    // Beneath the last row there is no job to act on.
    form().ListView1->clearSelection();
    // A point 2 px above the bottom of the viewport, below the three rows, hits no row, so no menu
    // opens.
    emit form().ListView1->customContextMenuRequested(QPoint(5, form().ListView1->viewport()->height() - 2));
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(JobListMenu, TheMenusActionsTakeTheFileMenusPath) {
    // Send later moves the next attempt to now + 600, ten minutes on.
    const std::int64_t now = client.clock.now();
    rightClick(client, rowOf(client, "idle"));
    form().Sendlater1->trigger();
    EXPECT_EQ(form().JobQueue.find("ztp_1")->NextAttempt, now + 600);

    rightClick(client, rowOf(client, "idle"));
    form().Cancel1->trigger();
    EXPECT_EQ(form().JobQueue.find("ztp_1"), nullptr);
    // Never send removes the job without asking.
    EXPECT_TRUE(client.prompter.calls.empty()) << "Never send asks nothing";
}

TEST_F(JobListMenu, TheDeleteKeyDeletesAJobForGoodOnlyAfterTheUserSaysYes) {
    // Archiving is switched on, so the test also shows that a deleted job is not archived.
    machine.setMachineDword("ArchiveDocs", 1);
    focusList();
    client.select("ztp_1");
    // The first question is answered No.
    client.prompter.answer(false);
    QTest::keyClick(form().ListView1, Qt::Key_Delete);
    ASSERT_EQ(client.prompter.calls.size(), 1u);
    EXPECT_EQ(client.prompter.calls[0].kind, ScriptedPrompter::Kind::Ask);
    EXPECT_EQ(client.prompter.calls[0].caption, "Zentrope Client");
    EXPECT_EQ(client.prompter.calls[0].text,
              "Delete \"idle\" for good? Its files are removed; it is neither sent nor archived.");
    EXPECT_NE(form().JobQueue.find("ztp_1"), nullptr) << "No keeps the job";
    EXPECT_THAT(machine.workFiles(), ::testing::Contains("ztp_1.txt"));

    client.prompter.answer(true);
    QTest::keyClick(form().ListView1, Qt::Key_Delete);
    EXPECT_EQ(client.prompter.calls.size(), 2u);
    EXPECT_EQ(form().JobQueue.find("ztp_1"), nullptr);
    EXPECT_THAT(machine.workFiles(), ::testing::Not(::testing::Contains(HasSubstr("ztp_1"))));
    EXPECT_FALSE(platform::fileExists(machine.userSaveDir() + "/ztp_1.txt")) << "nothing archived";
    // The idle job's row is gone, so another job now fills row 0.
    EXPECT_THAT(client.row(0)[1], ::testing::Not("idle"));

    // A job on its way or in the wizard is not the list's to delete: no question.
    for (const char* base : {"ztp_2", "ztp_3"}) {
        client.select(base);
        QTest::keyClick(form().ListView1, Qt::Key_Delete);
        EXPECT_NE(form().JobQueue.find(base), nullptr) << base;
    }
    EXPECT_EQ(client.prompter.calls.size(), 2u);
}

TEST_F(JobListMenu, AJobThatMovedOnWhileTheQuestionWasOpenIsNotDeleted) {
    client.select("ztp_1");
    // The user hesitates; meanwhile the job is handed to the wizard.
    struct HandingOver : platform::ScriptedPrompter {
        std::function<void()> meanwhile;
        bool ask(std::string_view caption, std::string_view text) override {
            meanwhile();
            return ScriptedPrompter::ask(caption, text);
        }
    } prompter;
    prompter.meanwhile = [&] { wizard.job = form().JobQueue.find("ztp_1"); };
    prompter.answer(true);
    platform::ScopedPrompter scoped(prompter);
    // Delete1 is enabled by hand so the trigger runs.
    form().Delete1->setEnabled(true);
    form().Delete1->trigger();
    EXPECT_EQ(prompter.calls.size(), 1u);
    // Yes was answered, yet the job and its .ztp file remain, because the job belonged to the
    // wizard by the time the answer came.
    EXPECT_NE(form().JobQueue.find("ztp_1"), nullptr);
    EXPECT_THAT(machine.workFiles(), ::testing::Contains("ztp_1.ztp"));
}

}  // namespace
