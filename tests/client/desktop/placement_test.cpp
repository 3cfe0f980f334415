// Every window opens wholly inside the usable area of its screen, at least as
// large as its content, and comes back where the user left it.
#include "desktop_env.h"
#include "reference_server.h"
#include "window_system.h"

#include "address/taddressform.h"
#include "archive/tarchiform.h"
#include "auth/tselauth.h"
#include "desktop/windowowner.h"
#include "htmlpage/thtmlpage.h"
#include "prefs/tprefform.h"
#include "render/tfindpsprog.h"
#include "render/tpreviewavi.h"
#include "render/tzoomform.h"
#include "shell/taboutform.h"
#include "shell/windows.h"
#include "status/tstatusform.h"
#include "wizard/receiptpage.h"

#include <zentcore/htmlpage.h>
#include <zentcore/windowplacement.h>

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

using desktoptest::DesktopClient;
using desktoptest::FrameOf;
using desktoptest::InsideScreen;
using desktoptest::Shown;
using desktoptest::UsableArea;
using zentclient::TUserForm;

const char kServerConfig[] = R"({
  "server_info": ["Desktop server", "1.0", "127.0.0.1", "EUR"],
  "auth_methods": {"Voucher": {"stage": 1}, "Card": {"stage": 1}},
  "printers": [{"name": "laser"}]
})";

std::string appDir() { return QCoreApplication::applicationDirPath().toStdString(); }

class Placement : public DesktopClient {
protected:
    zentcore::TQueuedJob& firstJob() { return client->form().JobQueue.at(0); }
    testenv::ReferenceServer server{kServerConfig};
};

TEST_F(Placement, EveryWindowOpensInsideTheScreen) {
    auto& c = start();
    zentclient::TForm1& form = c.form();
    TUserForm& wizard = c.wizard();
    // Windows made for one showing live until the next one is opened.
    std::unique_ptr<QWidget> made;
    const struct {
        const char* window;
        std::function<QWidget*()> open;
    } windows[] = {
        {"main window", [&] { form.showNormal(); return &form; }},
        {"wizard", [&] { c.pass(); return &wizard; }},
        {"wizard with the next job",
         [&] {
             wizard.LaterItemClick(wizard.LaterPopupMenu->actions().at(0));
             c.pass();
             return &wizard;
         }},
        {"preview", [&] { wizard.previewWindow().show(); return &wizard.previewWindow(); }},
        {"busy window",
         [&] {
             made = std::make_unique<zentclient::TPreviewAvi>(nullptr, appDir());
             zentclient::SetWindowOwner(*made, wizard);
             made->show();
             return made.get();
         }},
        {"document information",
         [&] {
             auto page = std::make_unique<zentclient::THTMLPage>(&wizard);
             page->PageProducer1.HTMLFile = appDir() + "/data/" + zentcore::kDocInfoTemplate;
             page->Job = wizard.currentJob();
             page->show();
             made = std::move(page);
             return made.get();
         }},
        {"receipt",
         [&] {
             made = std::make_unique<zentclient::ReceiptPage>(&form, firstJob(),
                                                              appDir() + "/data/" + zentcore::kReceiptTemplate);
             made->setAttribute(Qt::WA_DeleteOnClose, false);
             zentclient::SetWindowOwner(*made, wizard);
             made->show();
             return made.get();
         }},
        {"authentication",
         [&] {
             made = std::make_unique<zentclient::TSelAuth>(
                 &wizard, encdec::StringList{"AUTHNAME=Voucher;Card", "PAGEPRICE=0.1;0.2", "MINCHARGE=0;0", "TAX=0;0"},
                 1, 3, "laser", server.address(), 77);
             made->show();
             return made.get();
         }},
        {"processor locator",
         [&] {
             made = std::make_unique<zentclient::TFindPsProg>(&wizard, appDir());
             made->show();
             return made.get();
         }},
        {"archive", [&] { zentclient::ArchiForm->Open(); return zentclient::ArchiForm; }},
        {"job status", [&] { zentclient::StatusForm->show(); return zentclient::StatusForm; }},
        {"preferences", [&] { zentclient::PrefForm->show(); return zentclient::PrefForm; }},
        {"request addresses", [&] { zentclient::AddressForm->show(); return zentclient::AddressForm; }},
        {"about", [&] { zentclient::AboutForm->show(); return zentclient::AboutForm; }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        QWidget* window = w.open();
        ASSERT_TRUE(window);
        ASSERT_TRUE(Shown(*window));
        EXPECT_TRUE(InsideScreen(*window));
        // Its content is not squeezed: wrapped lines (the wizard's note of
        // what is switched off) have the height they need at this width.
        const QLayout* layout = window->layout();
        if (layout && layout->hasHeightForWidth()) {
            EXPECT_GE(window->height(),
                      std::min(layout->totalHeightForWidth(window->width()), UsableArea(*window).height()));
        }
        // The wizard stays up for the windows opened from it.
        if (window != &wizard) window->hide();
    }
}

// The first size shows every column, with room for the vertical scroll bar
// the jobs bring: no horizontal one.
TEST_F(Placement, TheMainWindowFirstShowsEveryColumn) {
    auto& form = start().form();
    form.RefreshJobList();
    ASSERT_EQ(form.ListView1->rowCount(), 30);
    form.showNormal();
    ASSERT_TRUE(Shown(form));
    EXPECT_TRUE(InsideScreen(form));
    QTableWidget& list = *form.ListView1;
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    int columns = 0;
    for (int c = 0; c < list.columnCount(); ++c) columns += list.columnWidth(c);
    EXPECT_LE(columns, list.viewport()->width());
}

// Moved and sized by the user, each window comes back so in the next run of
// the client, from the user's settings.
TEST_F(Placement, AWindowComesBackWhereTheUserLeftIt) {
    const struct {
        const char* window;
        const char* value;
        std::function<QWidget*(clienttest::WizardClient&)> open;
    } windows[] = {
        {"main window", "Form1Placement", [](auto& c) { c.form().showNormal(); return &c.form(); }},
        {"wizard", "UserFormPlacement", [](auto& c) { c.pass(); return &c.wizard(); }},
        {"archive", "ArchiFormPlacement", [](auto&) { zentclient::ArchiForm->Open(); return zentclient::ArchiForm; }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        QPoint left;
        QSize size;
        {
            auto& c = start();
            QWidget* window = w.open(c);
            ASSERT_TRUE(Shown(*window));
            const QRect area = UsableArea(*window);
            left = area.topLeft() + QPoint(40, 30);
            size = window->minimumSizeHint().expandedTo(QSize(area.width() / 2, area.height() / 2));
            // Moved as the window manager moves a window: by its frame.
            const QPoint frameOffset = window->geometry().topLeft() - FrameOf(*window)->topLeft();
            window->setGeometry(QRect(left + frameOffset, size));
            ASSERT_TRUE(testenv::waitUntil([&] { return FrameOf(*window) && FrameOf(*window)->topLeft() == left; }))
                << "the window manager put it elsewhere";
            window->hide();
            const auto kept = zentcore::ParseWindowPlacement(machine.userString(w.value));
            ASSERT_TRUE(kept) << machine.userString(w.value);
            EXPECT_EQ(QPoint(kept->x, kept->y), left);
            EXPECT_EQ(QSize(kept->width, kept->height), size);
            client.reset();
        }
        auto& c = start();
        QWidget* window = w.open(c);
        ASSERT_TRUE(Shown(*window));
        EXPECT_EQ(FrameOf(*window)->topLeft(), left);
        EXPECT_EQ(window->size(), size);
        client.reset();
    }
}

// A kept place no current screen shows is not used: the window opens where a
// new one would, with its kept size; a kept size larger than the screen is
// cut to it.
TEST_F(Placement, AKeptPlaceOffEveryScreenIsNotUsed) {
    machine.setUserString("UserFormPlacement", "9000,9000,600,260,0");
    machine.setUserString("ArchiFormPlacement", "-4000,20,700,300,0");
    machine.setUserString("PrefFormPlacement", "0,0,5000,4000,0");
    auto& c = start();
    c.pass();
    ASSERT_TRUE(Shown(c.wizard()));
    EXPECT_TRUE(InsideScreen(c.wizard()));
    EXPECT_EQ(c.wizard().size(), QSize(600, 260));

    zentclient::ArchiForm->Open();
    ASSERT_TRUE(Shown(*zentclient::ArchiForm));
    EXPECT_TRUE(InsideScreen(*zentclient::ArchiForm));
    EXPECT_EQ(zentclient::ArchiForm->size(), QSize(700, 300));

    zentclient::PrefForm->show();
    ASSERT_TRUE(Shown(*zentclient::PrefForm));
    EXPECT_TRUE(InsideScreen(*zentclient::PrefForm));
    EXPECT_LT(zentclient::PrefForm->width(), 5000);
}

TEST_F(Placement, AMaximisedMainWindowComesBackMaximised) {
    machine.setUserString("Form1Placement", "100,90,900,400,1");
    auto& form = start().form();
    // Shown at the start where there is no tray; else from the tray.
    if (!form.isVisible()) form.showNormal();
    ASSERT_TRUE(Shown(form));
    EXPECT_TRUE(testenv::waitUntil([&] { return form.isMaximized(); }));
    // Back to normal: the kept place and size.
    form.showNormal();
    EXPECT_TRUE(testenv::waitUntil([&] { return !form.isMaximized() && form.size() == QSize(900, 400); }))
        << form.width() << "x" << form.height();
    EXPECT_EQ(FrameOf(form)->topLeft(), QPoint(100, 90));
    form.hide();
    const auto kept = zentcore::ParseWindowPlacement(machine.userString("Form1Placement"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, (zentcore::WindowPlacement{100, 90, 900, 400, false}));
}

// On two screens: a place kept on the second one is used there, and a window
// without a place of its own opens on the screen of the main window.
TEST_F(Placement, WindowsOpenOnTheScreenOfTheMainWindow) {
    if (QGuiApplication::screens().size() < 2) GTEST_SKIP() << "needs two screens";
    const QRect side = QGuiApplication::screens().at(1)->availableGeometry();
    const QPoint kept = side.topLeft() + QPoint(50, 40);
    machine.setUserString("Form1Placement",
                          std::to_string(kept.x()) + "," + std::to_string(kept.y()) + ",800,400,0");
    auto& c = start();
    c.form().showNormal();
    ASSERT_TRUE(Shown(c.form()));
    EXPECT_EQ(FrameOf(c.form())->topLeft(), kept);

    c.pass();
    ASSERT_TRUE(Shown(c.wizard()));
    EXPECT_TRUE(InsideScreen(c.wizard()));
    EXPECT_TRUE(side.contains(*FrameOf(c.wizard()))) << "on the main window's screen";
}

}  // namespace
