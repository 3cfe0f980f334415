// The main window's controls, menus and tray icon, with their captions and
// the handlers they are bound to.
#include "shell/tform1.h"

#include "desktop/windowplacement.h"

#include <zentcore/joblist.h>
#include <zentcore/switchedoff.h>

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTableWidget>

namespace zentclient {

namespace {

// A column's untranslated caption and its starting width in pixels.
struct Column {
    const char* caption;
    int width;
};

// Captions in the window's own translation context.
constexpr Column kColumns[] = {
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Send"), 90},
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Document"), 180},
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Submitted"), 150},
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Size"), 60},
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Pages"), 50},
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Copies"), 50},
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Paper Size"), 150},
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Orientation"), 80},
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Session Id"), 70},
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Printer"), 100},
    {QT_TRANSLATE_NOOP("zentclient::TForm1", "Server"), 120},
};

}  // namespace

void TForm1::createControls() {
    // The column count comes from kColumns, and the table starts with no rows.
    ListView1 = new QTableWidget(0, int(std::size(kColumns)), this);
    ListView1->setObjectName("ListView1");
    // The status text names the selected job's reason to wait, so it follows every change of
    // selection.
    connect(ListView1, &QTableWidget::itemSelectionChanged, this, [this] { updateStatusText(); });
    QStringList captions;
    // tr here looks the marked captions up in the same "zentclient::TForm1" context they were
    // marked in.
    for (const auto& c : kColumns) captions << tr(c.caption);
    ListView1->setHorizontalHeaderLabels(captions);
    // These are starting widths only. FormCreate later loads stored widths, and fitFirstSize may
    // shrink the columns.
    for (int i = 0; i < int(std::size(kColumns)); ++i) ListView1->setColumnWidth(i, kColumns[i].width);
    // The "Send" column's words are longer in some languages: wide enough
    // for each of them beside its icon.
    int send = 0;
    for (const std::string& word : zentcore::SendColumnWords())
        send = std::max(send, ListView1->fontMetrics().horizontalAdvance(QString::fromStdString(word)));
    // Room for the widest word, 16 pixels of icon and 20 more, never less than 90. For example, a
    // 70-pixel word gives 106.
    ListView1->setColumnWidth(0, std::max(kColumns[0].width, send + 16 + 20));
    // A report: read-only, whole rows, one at a time, grid lines, no sorting.
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setShowGrid(true);
    ListView1->setSortingEnabled(false);
    ListView1->setWordWrap(false);
    // Unclickable headers give no way to sort by a column.
    ListView1->horizontalHeader()->setSectionsClickable(false);
    // This minimum is also the floor fitFirstSize shrinks columns to.
    ListView1->horizontalHeader()->setMinimumSectionSize(10);
    ListView1->horizontalHeader()->setHighlightSections(false);
    ListView1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListView1->verticalHeader()->hide();
    ListView1->setIconSize(QSize(16, 16));
    // Rows are the font's height plus 6 pixels.
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 6);
    setCentralWidget(ListView1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(true);
    StatusText = new QLabel(StatusBar1);
    StatusText->setObjectName("StatusText");
    // With stretch 1 the text panel takes the spare width; the permanent notes sit at the right.
    StatusBar1->addWidget(StatusText, 1);
    TrayNote = new QLabel(StatusBar1);
    TrayNote->setObjectName("TrayNote");
    // Both notes stay hidden until trayChanged or tellSwitchedOff has something to say.
    TrayNote->hide();
    StatusBar1->addPermanentWidget(TrayNote);
    SwitchedOffNote = new QLabel(StatusBar1);
    SwitchedOffNote->setObjectName("SwitchedOffNote");
    SwitchedOffNote->hide();
    StatusBar1->addPermanentWidget(SwitchedOffNote);
    setStatusBar(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The timer starts here, with the window, and FormDestroy stops it.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();

    setWindowIcon(ImageList1.icon(ImageList::kTrayIcon));
}

// chrome is the frame on both sides plus a vertical scroll bar's width, so no horizontal bar
// appears once the rows fill the list. The window is always 360 pixels high.
void TForm1::fitFirstSize(bool widthsStored) {
    // No horizontal scroll bar: the columns, the list's frame and the room a
    // vertical bar takes once the jobs fill the list.
    const int chrome =
        2 * ListView1->frameWidth() + ListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListView1);
    const int room = RoomFor(*this).width();
    int columns = 0;
    for (int c = 0; c < ListView1->columnCount(); ++c) columns += ListView1->columnWidth(c);
    // Stored widths are kept as the user left them, even where too wide. Nothing is scaled when
    // the screen cannot even hold the chrome.
    if (!widthsStored && room > chrome && columns + chrome > room) {
        const int wanted = room - chrome;
        const int least = ListView1->horizontalHeader()->minimumSectionSize();
        int given = 0;
        for (int c = 0; c < ListView1->columnCount(); ++c) {
            // Each column gets its share of the room: with defaults summing to 1100, room 800 and
            // chrome 20, a 180 column becomes 180*780/1100 = 127. The 64-bit product keeps large
            // widths from overflowing.
            ListView1->setColumnWidth(c, std::max(least, int(qint64(ListView1->columnWidth(c)) * wanted / columns)));
            given += ListView1->columnWidth(c);
        }
        // Truncation and the floor make the sum differ from wanted, so the window takes the widths
        // actually given.
        columns = given;
    }
    resize(columns + chrome, 360);
}

void TForm1::createMenus() {
    // With a menu, the action is added to it; with none, the action belongs to the window and sits
    // in no menu.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = menu ? menu->addAction(caption) : new QAction(caption, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // Each menu's action is named after it with "Item", and menuUpdate refreshes the enabled
    // states each time the menu opens.
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(QString(name) + "Item");
        connect(m, &QMenu::aboutToShow, this, [this, m] { menuUpdate(m); });
        return m;
    };
    menuBar()->setObjectName("MainMenu1");

    File1 = menu("File1", tr("File"));
    Addnewjob1 = item(File1, "Addnewjob1", tr("Add new job"), &TForm1::AddNewJobExecute);
    Getjobinfo1 = item(File1, "Getjobinfo1", tr("Get job status"), &TForm1::GetJobInfoExecute);
    File1->addSeparator();
    Sendnow1 = item(File1, "Sendnow1", tr("Send now"), &TForm1::Sendnow1Click);
    Sendlater1 = item(File1, "Sendlater1", tr("Send later"), &TForm1::Sendlater1Click);
    Cancel1 = item(File1, "Cancel1", tr("Never send"), &TForm1::Cancel1Click);
    File1->addSeparator();
    Exit1 = item(File1, "Exit1", tr("Exit"), &TForm1::Exit1Click);
    // The job actions stay grey until updateJobActions enables them when File opens.
    for (QAction* a : {Sendnow1, Sendlater1, Cancel1}) a->setEnabled(false);

    Edit1 = menu("Edit1", tr("Edit"));
    Preferences1 = item(Edit1, "Preferences1", tr("Preferences"), &TForm1::PreferencesClick);

    View1 = menu("View1", tr("View"));
    Archive3 = item(View1, "Archive3", tr("Archive"), &TForm1::Archive3Click);
    Archive = item(nullptr, "Archive", tr("Archive"), &TForm1::Archive3Click);

    Tools1 = menu("Tools1", tr("Tools"));
#ifdef ZENTROPE_UPDATER
    // A build without the updater (a distribution package) has no such item.
    getNewerVersion1 = item(Tools1, "getNewerVersion1", tr("Get Newer Version"), &TForm1::FTPActionExecute);
    // The separator sits inside the condition, so a build without the updater starts Tools with a
    // real item.
    Tools1->addSeparator();
#endif
    AddPortMonitor1 = item(Tools1, "AddPortMonitor1", tr("Add Port Monitor"), &TForm1::AddPortMonActionExecute);
    RemovePortMonitor1 =
        item(Tools1, "RemovePortMonitor1", tr("Remove Port Monitor"), &TForm1::DelPortMonActionExecute);
    Tools1->addSeparator();
    AddPrinter1 = item(Tools1, "AddPrinter1", tr("Add Printer"), &TForm1::AddPrinterExecute);
    RemovePrinter1 = item(Tools1, "RemovePrinter1", tr("Remove Printer"), &TForm1::RemovePrinter1Click);

    Help1 = menu("Help1", tr("Help"));
    Help2 = item(Help1, "Help2", tr("Help"), &TForm1::Help2Click);
    Help1->addSeparator();
    About1 = item(Help1, "About1", tr("About"), &TForm1::About1Click);

    TrayPopupMenu = new QMenu(this);
    TrayPopupMenu->setObjectName("TrayPopupMenu");
    Restore1 = item(TrayPopupMenu, "Restore1", tr("Restore"), &TForm1::Restore1Click);
    Exit2 = item(TrayPopupMenu, "Exit2", tr("Exit"), &TForm1::Exit2Click);
    TrayPopupMenu->setDefaultAction(Restore1);
    // A greyed command's tooltip says who switched it off.
    for (QMenu* m : {File1, View1, TrayPopupMenu}) m->setToolTipsVisible(true);
    // The job popup reuses the File actions, so it is made only after they exist.
    createJobPopupMenu();
}

// Reads the enabled states the menus already hold, so applyMenuSwitches sets them first. An
// enabled command's tooltip is its own caption; a greyed one names its setting. The note lists
// each switched-off command and is hidden when there are none.
void TForm1::tellSwitchedOff() {
    const bool exitOn = Exit1->isEnabled(), toolsOn = Tools1->menuAction()->isEnabled();
    auto hint = [](const char* value, bool on) {
        return QString::fromStdString(zentcore::HintUnlessSwitchedOff("", value, on));
    };
    for (QAction* exit : {Exit1, Exit2}) exit->setToolTip(exitOn ? exit->text() : hint("Exit_En", false));
    Tools1->menuAction()->setToolTip(toolsOn ? Tools1->title() : hint("Tools_En", false));
    // Archive's state comes from settings_.ArchiveDocs, not from the action.
    Archive3->setToolTip(settings_.ArchiveDocs ? Archive3->text() : hint("ArchiveDocs", false));
    std::vector<zentcore::SwitchedOff> off;
    // The commands by the names their menus show.
    if (!exitOn) off.push_back({tr("Exit").toStdString(), "Exit_En"});
    if (!toolsOn) off.push_back({tr("Tools").toStdString(), "Tools_En"});
    if (!settings_.ArchiveDocs) off.push_back({tr("Archive").toStdString(), "ArchiveDocs"});
    SwitchedOffNote->setText(QString::fromStdString(zentcore::SwitchedOffLine(off)));
    // The tooltip repeats the line, so text the status bar cuts short can still be read in full.
    SwitchedOffNote->setToolTip(SwitchedOffNote->text());
    SwitchedOffNote->setVisible(!off.empty());
}

// Only File and View have states to refresh; the other menus pass through unchanged.
void TForm1::menuUpdate(QMenu* menu) {
    if (menu == File1) {
        updateJobActions();
    } else if (menu == View1) {
        // Read from the settings at each opening, so a change in preferences shows at once.
        Archive3->setEnabled(settings_.ArchiveDocs);
    }
}

}  // namespace zentclient
