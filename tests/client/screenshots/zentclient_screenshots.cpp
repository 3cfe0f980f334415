// Renders the client's windows into PNG files for the documentation: the main
// window with the jobs of the machine it is started on and its about window,
// the preferences for an administrator and for a user who may only look,
// the wizard with features an administrator switched off, then the road of
// the first job through the wizard to a print server: the
// print page, the server's printer list, the authentication dialog with its
// sign-in page, and the receipt once the server has taken the job, which
// stays in front of the wizard when the next job brings it back; the
// notifications of a delivered, a held and an exported job and the rows of a
// waiting and a held one with their reasons; then a job with real pages on
// the wizard's e-mail and HTML pages, the busy window, and its preview fitted
// to the width with a printer's borders; a long job's preview while the
// processor still renders it; last the messages that tell what went wrong,
// each in its box. Run by scripts/screenshots.sh, which prepares the machine,
// the display and the server.
//
//   zentclient_screenshots OUTPUT_DIR SERVER_ADDRESS
#include "archive/archivepreview.h"
#include "auth/tselauth.h"
#include "render/tpreviewavi.h"
#include "render/tzoomform.h"
#include "htmlpage/thtmlpage.h"
#include "help/thelpform.h"
#include "archive/tarchiform.h"
#include "prefs/tprefform.h"
#include "status/tstatusform.h"
#include "shell/qtprompter.h"
#include "shell/taboutform.h"
#include "shell/windows.h"
#include "wizard/receiptpage.h"
#include "wizard/tuserform.h"
#include "wizard/wizardservices.h"

#include <zentcore/application.h>
#include <zentcore/emailexport.h>
#include <zentcore/htmlpage.h>
#include <zentcore/jobfiles.h>
#include <zentcore/printercheck.h>
#include <zentcore/queuedjob.h>
#include <zentcore/settings.h>
#include <zlocale/translations.h>
#include <zplatform/prompter.h>
#include <zplatform/registry.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QEventLoop>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QToolTip>
#include <QScreen>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>

namespace {

void settle(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        settle(50);
    }
    return true;
}

// The screen over an area (a window's inside), with what other windows (a
// tooltip, a menu) show there.
bool saveScreenOver(const QRect& area, const QString& file) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(file, "PNG");
}

bool save(QWidget& window, const QString& file) {
    window.raise();
    settle(300);
    if (window.grab().save(file, "PNG")) return true;
    std::cerr << "cannot write " << file.toStdString() << '\n';
    return false;
}

// Waits until the view has shown a page, then a little for it to paint.
void waitForPage(QWebEngineView& view) {
    QEventLoop loop;
    QObject::connect(&view, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (view.url().isEmpty() || view.page()->isLoading()) loop.exec();
    settle(700);
}

// Plays the user of the wizard's windows: each window is pictured and then
// answered by the step the caller set up.
class PictureServices : public zentclient::QtWizardServices {
public:
    std::function<int(QDialog&)> onModal;
    std::function<void(QDialog&)> onModeless;
    std::string exportFile;   // what SaveDialog1 answers

    std::optional<std::string> chooseExportFile(QWidget*) override { return exportFile; }

    int showModal(QDialog& dialog) override { return onModal ? onModal(dialog) : 0; }
    void showModeless(QDialog& dialog) override {
        QtWizardServices::showModeless(dialog);
        if (onModeless) onModeless(dialog);
    }
};

class Pictures {
public:
    explicit Pictures(QString dir) : dir_(std::move(dir)) {}

    void window(QWidget& w, const char* name) { ok_ = save(w, dir_ + "/" + name) && ok_; }
    void page(QDialog& dialog, const char* name) {
        dialog.show();
        if (auto* view = dialog.findChild<QWebEngineView*>()) waitForPage(*view);
        window(dialog, name);
    }
    QString path(const char* name) const { return dir_ + "/" + name; }
    void fail(const char* what) {
        std::cerr << what << '\n';
        ok_ = false;
    }
    bool ok() const { return ok_; }

private:
    QString dir_;
    bool ok_ = true;
};

// The authentication dialog: the methods with the charge, then the sign-in
// page of the first method, signed in with the demo server's password.
int authenticate(zentclient::TSelAuth& auth, Pictures& pictures) {
    auth.show();
    settle(300);
    pictures.window(auth, "auth-methods.png");
    auth.BitBtnNextClick();
    if (!waitFor([&] { return auth.PageControl1->currentWidget() == auth.TabSheet2; }, 10000)) {
        pictures.fail("the sign-in page did not open");
        auth.reject();
        return auth.Result();
    }
    waitForPage(*auth.WebBrowser1);
    auth.WebBrowser1->page()->runJavaScript("user.value = 'anna'; password.value = 'demo';");
    pictures.window(auth, "auth-sign-in.png");
    auth.WebBrowser1->page()->runJavaScript("document.querySelector('input[type=submit]').click();");
    if (!waitFor([&] { return auth.Result() != 0; }, 15000)) {
        pictures.fail("the server did not take the sign-in");
        auth.reject();
    }
    return auth.Result();
}

// The next job brings the wizard back on top of other windows, but not of
// the receipt it opened, which the user is still reading: the screen shows
// both, the receipt in front.
void receiptAboveWizard(zentclient::TForm1& form, zentclient::TUserForm& wizard, QDialog* receipt,
                        Pictures& pictures) {
    if (!receipt) {
        pictures.fail("no receipt");
        return;
    }
    // The user reads the receipt, in front of the other windows (the pictures
    // of rows hid it meanwhile).
    receipt->show();
    receipt->raise();
    receipt->activateWindow();
    settle(300);
    // The wizard comes back where the user had moved it, partly under the
    // receipt.
    const QRect over = receipt->frameGeometry();
    wizard.move(std::max(0, over.left() - 300), over.top() + 200);
    // The queue hands the wizard the next job (the one with real pages).
    zentcore::TQueuedJob* next = nullptr;
    for (std::size_t i = 0; i < form.JobQueue.size(); ++i)
        if (form.JobQueue.at(i).DocName == "Price list") next = &form.JobQueue.at(i);
    if (!next) {
        pictures.fail("no next job for the wizard");
        return;
    }
    wizard.takeJob(*next);
    settle(800);
    const QRect both = wizard.frameGeometry().united(receipt->frameGeometry()).adjusted(-12, -12, 12, 12);
    if (!saveScreenOver(both, pictures.path("receipt-above-wizard.png"))) pictures.fail("cannot save the receipt");
    receipt->close();
    wizard.hide();
}

// An application's print dialog with the print system's printers: the
// virtual printer must be among them, and is chosen.
void printDialog(Pictures& pictures) {
    if (!QPrinterInfo::availablePrinterNames().contains("Zentrope")) {
        pictures.fail("the print dialog does not offer Zentrope");
        return;
    }
    QPrinter printer(QPrinterInfo::printerInfo("Zentrope"));
    printer.setDocName("Quarterly report");
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle("Print");
    dialog.show();
    settle(500);
    pictures.window(dialog, "print-dialog.png");
    dialog.reject();
}

// The rendering windows, with the job "Price list" the script handed off.
void renderingPictures(zentclient::TUserForm& wizard, zentcore::TQueuedJob& job, Pictures& pictures) {
    wizard.showFor(&job);
    // Before an address is typed or picked, the box shows the form of one.
    const int picked = wizard.ComboBox1->currentIndex();
    wizard.ComboBox1->setCurrentIndex(-1);
    wizard.ComboBox1->setEditText(QString());
    pictures.window(wizard, "wizard-address-placeholder.png");
    wizard.ComboBox1->setCurrentIndex(picked);
    wizard.PageControl1->setCurrentWidget(wizard.TabSheetEmail);
    pictures.window(wizard, "wizard-email-page.png");
    wizard.PageControl1->setCurrentWidget(wizard.TabSheetHtml);
    wizard.EditFname->setText("/home/anna/Documents/price-list.htm");
    pictures.window(wizard, "wizard-html-page.png");

    zentclient::TPreviewAvi busy(nullptr, QCoreApplication::applicationDirPath().toStdString());
    busy.setProgress("Page 3 of 12");
    busy.show();
    pictures.window(busy, "busy-window.png");
    busy.hide();

    // A4 with 5 mm margins all round, as a printer reports them.
    job.PageGeometry = {};
    job.PageGeometry.PaperWidth = 21000;
    job.PageGeometry.PaperHeight = 29700;
    job.PageGeometry.Margin = {500, 500, 500, 500};
    std::string workDir;
    if (auto key = platform::RegKey::openReadOnly(platform::Hive::LocalMachine, zentcore::kClientKey))
        workDir = key->readString("FirstTempDir");
    auto& preview = wizard.previewWindow();
    if (!preview.Prepare(job, workDir, {}, false)) {
        pictures.fail("the preview could not be prepared");
        return;
    }
    // As it opens: as tall as the screen leaves room for.
    preview.show();
    if (!waitFor([&] { return !preview.rendering() && !preview.page().isNull(); }, 20000)) {
        pictures.fail("the preview rendered nothing");
        preview.close();
        return;
    }
    preview.RadioButton4->click();
    pictures.window(preview, "preview-fit-width.png");
    preview.close();
    wizard.hide();
}

// The balloon of the desktop that says text, once it is up (it deletes
// itself when it goes, and a newer one replaces it).
void pictureBalloon(const QString& text, const char* file, Pictures& pictures) {
    QPointer<QWidget> balloon;
    waitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && std::string(w->metaObject()->className()) == "QBalloonTip")
                for (const QLabel* label : w->findChildren<QLabel*>())
                    if (label->text().contains(text)) balloon = w;
        return balloon != nullptr;
    }, 2000);
    if (balloon) pictures.window(*balloon, file);
    else std::cerr << "no tray on this screen: " << file << " is left out\n";
}

// The main window with the job's row selected and its tooltip (why it waits)
// shown over it.
void pictureRowWithReason(zentclient::TForm1& form, const zentcore::TQueuedJob& job, const char* file,
                          Pictures& pictures) {
    // The pass may have handed a job to the wizard meanwhile: out of the picture.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &form && w->isVisible() && !w->inherits("QMenu")) w->hide();
    form.raise();
    form.activateWindow();
    settle(500);
    form.JobQueue.ListChanged = true;
    form.RefreshJobList();
    for (int r = 0; r < form.ListView1->rowCount(); ++r)
        if (form.ListView1->item(r, 1)->text().toStdString() == job.DocName) {
            form.ListView1->selectRow(r);
            const QRect cell = form.ListView1->visualItemRect(form.ListView1->item(r, 1));
            QToolTip::showText(form.ListView1->viewport()->mapToGlobal(cell.center()),
                               form.ListView1->item(r, 1)->toolTip(), form.ListView1);
        }
    settle(400);
    // The tooltip is a window of its own: the screen shows both.
    if (!saveScreenOver(form.geometry(), pictures.path(file))) pictures.fail("cannot save a row with its reason");
    QToolTip::hideText();
}

zentcore::TQueuedJob* queuedJob(zentclient::TForm1& form, const std::string& docName) {
    for (std::size_t i = 0; i < form.JobQueue.size(); ++i)
        if (form.JobQueue.at(i).DocName == docName) return &form.JobQueue.at(i);
    return nullptr;
}

// A long job's preview (ZENTROPE_PICTURE_LONG_JOB, a PostScript file of 120
// pages) with page 1 shown while the processor goes on, the busy window in
// its corner.
void longPreviewPicture(const std::string& file, zentclient::TUserForm& wizard, Pictures& pictures) {
    zentcore::TQueuedJob job;
    const std::size_t slash = file.rfind('/');
    job.BaseName = file.substr(slash + 1, file.rfind('.') - slash - 1);
    job.DocName = "Annual figures";
    job.Pages = 120;
    job.Color = 1;
    auto& preview = wizard.previewWindow();
    if (!preview.Prepare(job, file.substr(0, slash), {}, false)) {
        pictures.fail("the long preview could not be prepared");
        return;
    }
    preview.resize(640, 720);
    preview.show();
    if (!waitFor([&] { return preview.pageShown() == 1; }, 20000) || !preview.rendering()) {
        pictures.fail("the long preview showed no page while rendering");
        preview.close();
        return;
    }
    settle(300);
    // The preview and, over it, the busy window (a window of its own).
    QPixmap picture = preview.grab();
    zentclient::TPreviewAvi& busy = preview.renderer().busyWindow();
    if (busy.isVisible()) {
        QPainter painter(&picture);
        painter.drawPixmap(busy.frameGeometry().topLeft() - preview.frameGeometry().topLeft(), busy.grab());
    }
    if (!picture.save(pictures.path("preview-while-rendering.png"), "PNG")) pictures.fail("cannot write the picture");
    preview.close();
}

// The first job's delivery as the desktop tells it (where the screen has a
// tray: the script starts one), and the invoice, whose server is not there,
// waiting with its reason over its row.
void notificationsAndReasons(zentclient::TForm1& form, Pictures& pictures) {
    const std::string delivered = form.JobQueue.at(0).BaseName;
    auto queued = [&form](const std::string& base) {
        for (std::size_t i = 0; i < form.JobQueue.size(); ++i)
            if (form.JobQueue.at(i).BaseName == base) return &form.JobQueue.at(i);
        return static_cast<zentcore::TQueuedJob*>(nullptr);
    };
    const bool tray = QSystemTrayIcon::isSystemTrayAvailable();
    if (tray) form.TrayIcon1->show();
    if (!waitFor([&] { form.Timer1Timer(); return !queued(delivered); }, 15000)) pictures.fail("the job was not delivered");
    pictureBalloon("delivered to", "notification-delivered.png", pictures);

    // The upload to the slow server, a quarter of the way.
    const bool uploading = waitFor([&] {
        form.Timer1Timer();
        const std::string status = form.StatusText->text().toStdString();
        const auto percent = status.find(" % of");
        return status.rfind("Sending \"", 0) == 0 && percent != std::string::npos &&
               status.find("MB/s") != std::string::npos &&
               std::atoi(status.substr(status.rfind(' ', percent - 1) + 1).c_str()) >= 25;
    }, 30000);
    if (uploading) pictures.window(form, "main-window-upload.png");
    else pictures.fail("no upload showed its progress");

    // Once no upload runs, the invoice (whose server is not there) waits with its reason.
    zentcore::TQueuedJob* invoice = nullptr;
    waitFor([&] {
        form.Timer1Timer();
        invoice = nullptr;
        bool sending = false;
        for (std::size_t i = 0; i < form.JobQueue.size(); ++i) {
            zentcore::TQueuedJob& job = form.JobQueue.at(i);
            if (job.SessionId == 1001 && !job.WaitReason.empty()) invoice = &job;
            if (job.SendThread) sending = true;
        }
        return invoice != nullptr && !sending;
    }, 60000);
    if (!invoice) {
        pictures.fail("no job waits with a reason");
        return;
    }
    pictureRowWithReason(form, *invoice, "main-window-waiting-reason.png", pictures);
}

// The invoice sent again, to a server that does not know its printer: held
// with the server's reason until the user sends it again. Then the slides
// saved to an export file, as the desktop tells it.
void heldAndExported(zentclient::TForm1& form, zentclient::TUserForm& wizard, PictureServices& services,
                     const std::string& server, Pictures& pictures) {
    zentcore::TQueuedJob* invoice = queuedJob(form, "Invoice 2024-117");
    if (!invoice) return pictures.fail("the invoice is not queued");
    invoice->Printer = "plans";
    invoice->Server = server;
    zentcore::WriteJobDescription(*invoice, form.settings().JobDir);
    form.JobQueue.ListChanged = true;
    form.RefreshJobList();
    for (int r = 0; r < form.ListView1->rowCount(); ++r)
        if (form.ListView1->item(r, 1)->text().toStdString() == invoice->DocName) form.ListView1->selectRow(r);
    emit form.File1->aboutToShow();
    form.Sendnow1->trigger();
    if (!waitFor([&] { form.Timer1Timer(); return invoice->Held; }, 20000))
        return pictures.fail("the refused invoice was not held");
    pictureBalloon("Held until", "notification-held.png", pictures);
    pictureRowWithReason(form, *invoice, "main-window-held.png", pictures);

    zentcore::TQueuedJob* slides = queuedJob(form, "Team meeting slides");
    if (!slides) return pictures.fail("the slides are not queued");
    const std::string exported = QDir::tempPath().toStdString() + "/Team meeting slides.zte";
    services.exportFile = exported;
    wizard.showFor(slides);
    wizard.ComboBox1->setEditText("[Local Export]");
    wizard.BitBtnNextClick();
    if (wizard.isVisible()) return pictures.fail("the slides were not exported");
    if (!waitFor([&] { form.Timer1Timer(); return !queuedJob(form, "Team meeting slides"); }, 10000))
        return pictures.fail("the export was not completed");
    pictureBalloon("saved to", "notification-exported.png", pictures);
}

// The pictures name the settings file of an installed system, not the demo
// machine's temporary one.
QString asInstalled(QString text) {
    return text.replace(QString::fromStdString(platform::hiveFile(platform::Hive::LocalMachine)),
                        "/etc/zentrope/machine.reg");
}

// The wizard where an administrator switched Preview and Later off: both
// greyed, the line under the pages naming the settings and the file, and
// the Preview button's tooltip saying the same.
void switchedOffPicture(zentclient::TForm1& form, zentclient::TUserForm& wizard, zentcore::TQueuedJob& job,
                        Pictures& pictures) {
    zentcore::ClientSettings& settings = form.editableSettings();
    const zentcore::ClientSettings kept = settings;
    settings.Preview_En = settings.Later_En = false;
    const QSize size = wizard.size();
    wizard.showFor(&job);
    wizard.resize(700, size.height());
    wizard.LabelSwitchedOff->setText(asInstalled(wizard.LabelSwitchedOff->text()));
    wizard.raise();
    settle(400);
    // Over the address box, so that the greyed Later stays in sight.
    QPushButton& preview = *wizard.BitBtnPreview;
    QToolTip::showText(preview.mapToGlobal(QPoint(4, -44)), asInstalled(preview.toolTip()), &preview);
    settle(500);
    // The tooltip is a window of its own: the screen shows both.
    if (!saveScreenOver(wizard.geometry(), pictures.path("wizard-switched-off.png"))) pictures.fail("cannot save the switched-off wizard");
    QToolTip::hideText();
    wizard.hide();
    wizard.resize(size);
    settings = kept;
}

// Pictures each message a flow shows in the box the client shows it in,
// under the name set for it, and answers questions No.
class PicturePrompter : public platform::Prompter {
public:
    explicit PicturePrompter(Pictures& pictures) : pictures_(pictures) {}
    const char* next = nullptr;   // the picture of the next message

    void warn(std::string_view caption, std::string_view text) override {
        picture(QMessageBox::Warning, caption, text, QMessageBox::Ok);
    }
    void info(std::string_view caption, std::string_view text) override {
        picture(QMessageBox::Information, caption, text, QMessageBox::Ok);
    }
    void error(std::string_view caption, std::string_view text) override {
        picture(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    }
    bool ask(std::string_view caption, std::string_view text) override {
        picture(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
        return false;
    }

private:
    void picture(QMessageBox::Icon icon, std::string_view caption, std::string_view text,
                 QMessageBox::StandardButtons buttons) {
        if (!next) {
            pictures_.fail(("an unexpected message: " + std::string(text)).c_str());
            return;
        }
        const auto box = zentclient::MakeMessageBox(icon, caption, text, buttons);
        box->show();
        pictures_.window(*box, next);
        box->hide();
        next = nullptr;
    }

    Pictures& pictures_;
};

// The archive's preview window stays shut: only its message is pictured.
class NoArchivePreview : public zentclient::ArchivePreview {
public:
    bool isVisible() const override { return false; }
    bool prepare(zentcore::TQueuedJob&, const std::string&) override { return false; }
    void showModal() override {}
};

// A port of 127.0.0.1 that takes connections and never answers (listening),
// or that nobody listens on (closed again at once).
int localPort(bool listening, int& fd) {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || (listening && listen(fd, 4) != 0) ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return 0;
    if (!listening) {
        close(fd);
        fd = -1;
    }
    return ntohs(a.sin_port);
}

// The messages that tell what went wrong, each with its cause: the printer
// check against a port nobody listens on, one that keeps silent and a
// printer the server does not know; the e-mail without a mail program; the
// preview of a document without a paper size; the archive's preview of a
// job whose paper is not its printer's.
void messagePictures(zentclient::TArchiForm& archive, const std::string& server, Pictures& pictures) {
    PicturePrompter prompter(pictures);
    platform::ScopedPrompter scoped(prompter);
    const auto shows = [&](const char* picture, const std::function<void()>& step) {
        prompter.next = picture;
        step();
        if (prompter.next) pictures.fail((std::string("no message for ") + picture).c_str());
        prompter.next = nullptr;
    };
    const zentcore::JobTraits job{2, 1, 9, 0};
    const auto check = [&job](const std::string& printer, const std::string& at) {
        return [&job, printer, at] { zentcore::CheckPrinter(job, {printer, at}, 0); };
    };

    int fd = -1;
    const int nobody = localPort(false, fd);
    shows("message-printer-refused.png", check("laser", "127.0.0.1:" + std::to_string(nobody)));
    shows("message-printer-unknown.png", check("duplex", server));
    // A silent server, heard for 9 s instead of a quarter of an hour.
    const int silent = localPort(true, fd);
    setenv("ZENTROPE_TEST_TIMEOUT_SCALE", "0.01", 1);
    shows("message-printer-silent.png", check("laser", "127.0.0.1:" + std::to_string(silent)));
    unsetenv("ZENTROPE_TEST_TIMEOUT_SCALE");
    if (fd >= 0) close(fd);

    shows("message-email-no-mail-program.png", [&] {
        prompter.warn(zentcore::kApplicationTitle,
                      zentcore::PagesSavedMessage({true, 3}, "/home/anna/Documents/Zentrope e-mail/Price list", 3,
                                                  ".png", false));
    });
    shows("question-preview-no-paper-size.png",
          [&] { prompter.ask(zentcore::kApplicationTitle, zentclient::TUserForm::kNoPaperSizeQuestion); });

    NoArchivePreview noPreview;
    zentclient::ArchivePreview* preview = archive.preview;
    archive.preview = &noPreview;
    archive.Open();
    for (int r = 0; r < archive.ListView1->rowCount(); ++r)
        if (archive.ListView1->item(r, 1)->text() == "Poster") archive.ListView1->selectRow(r);
    shows("message-archive-borders.png", [&] { archive.BitBtnPreviewClick(); });
    archive.close();
    archive.preview = preview;
}

}  // namespace

int main(int argc, char** argv) {
    // The embedded browser of later windows shares its GL contexts; this must
    // be said before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // In the language the environment asks for, as the client.
    zlocale::InstallTranslations(zentcore::ApplicationDirectory());
    if (argc != 3) {
        std::cerr << "usage: zentclient_screenshots OUTPUT_DIR SERVER_ADDRESS\n";
        return 2;
    }
    Pictures pictures(QString::fromLocal8Bit(argv[1]));
    const std::string server = argv[2];

    PictureServices services;
    zentclient::ClientWindows windows({}, &services);
    zentclient::TForm1& form = windows.form1();
    // No pass runs: the picture shows the jobs as they were handed off.
    form.Timer1->stop();
    settle(300);
    if (form.ending() || form.JobQueue.empty()) {
        std::cerr << "the client did not start with jobs on this machine\n";
        return 1;
    }
    // One job postponed by the user and one on its way, as in daily use.
    if (form.JobQueue.size() > 1) {
        form.ListView1->selectRow(1);
        emit form.File1->aboutToShow();
        form.Sendlater1->trigger();
    }
    if (form.JobQueue.size() > 3) form.JobQueue.at(3).Busy = true;
    form.JobQueue.ListChanged = true;
    form.RefreshJobList();
    form.ListView1->selectRow(0);

    // Its first size, which shows every column.
    form.showNormal();
    pictures.window(form, "main-window.png");

    // A right click on a row: the File menu's job actions and Delete. The
    // menu is a window of its own: the screen shows both.
    {
        const QRect cell = form.ListView1->visualItemRect(form.ListView1->item(0, 1));
        emit form.ListView1->customContextMenuRequested(cell.center());
        settle(400);
        if (!saveScreenOver(form.geometry(), pictures.path("main-window-job-menu.png"))) pictures.fail("cannot save the job menu");
        form.JobPopupMenu->hide();
    }

    // Help, in the client's own window.
    form.Help2->trigger();
    if (zentclient::HelpForm && zentclient::HelpForm->WebBrowser1) {
        zentclient::HelpForm->resize(760, 560);
        waitForPage(*zentclient::HelpForm->WebBrowser1);
        pictures.window(*zentclient::HelpForm, "help-window.png");
        zentclient::HelpForm->hide();
    } else {
        pictures.fail("Help showed no help window");
    }

    auto& about = *zentclient::AboutForm;
    about.show();
    pictures.window(about, "about-window.png");
    about.hide();

    // The preferences after the administrator's login, with the proposed
    // defaults.
    auto& preferences = *zentclient::PrefForm;
    preferences.show();
    preferences.BitBtnLogin->click();
    preferences.BitBtnDefault->click();
    settle(200);
    pictures.window(preferences, "preferences.png");
    preferences.hide();
    // The same window for a user who may not write the machine settings.
    const bool admin = form.settings().IsAdmin;
    form.editableSettings().IsAdmin = false;
    preferences.show();
    preferences.BitBtnLogin->click();
    preferences.LabelAdminOnly->setText(asInstalled(preferences.LabelAdminOnly->text()));
    settle(200);
    pictures.window(preferences, "preferences-read-only.png");
    preferences.hide();
    form.editableSettings().IsAdmin = admin;

    auto& wizard = windows.userForm();
    switchedOffPicture(form, wizard, form.JobQueue.at(0), pictures);

    // The first job as the queue hands it to the wizard.
    wizard.showFor(&form.JobQueue.at(0));
    pictures.window(wizard, "wizard-print-page.png");

    // The server's printer list, then its details view, where the user picks
    // the first printer.
    wizard.ComboBox1->setEditText(QString::fromStdString(server));
    services.onModal = [&](QDialog& dialog) {
        auto& list = dynamic_cast<zentclient::THTMLPage&>(dialog);
        if (list.PageProducer1.HTMLFile.ends_with(zentcore::kPrinterDetailsTemplate)) {
            pictures.page(list, "printer-details.png");
            list.PickedPrinter = list.PrinterList->front().Name;
            return zentcore::kModalPrinterPicked;
        }
        pictures.page(list, "printer-list.png");
        return zentcore::kModalMoreData;
    };
    wizard.GetPrListClick();
    pictures.window(wizard, "wizard-printer-picked.png");

    // GO: the printer check, the session, the authentication, the receipt,
    // and the job leaves.
    services.onModal = [&](QDialog& dialog) {
        return authenticate(dynamic_cast<zentclient::TSelAuth&>(dialog), pictures);
    };
    // The receipt comes once the server has taken the job (a pass of the
    // queue); no other window shown without waiting is the receipt.
    QPointer<QDialog> receipt;
    bool receiptShown = false;
    services.onModeless = [&](QDialog& dialog) {
        if (!dynamic_cast<zentclient::ReceiptPage*>(&dialog)) return;
        receiptShown = true;
        receipt = &dialog;
        pictures.page(dialog, "receipt.png");
    };
    wizard.BitBtnNextClick();
    if (wizard.isVisible()) pictures.fail("the job was not sent");
    if (form.JobQueue.at(0).SessionId == 0) pictures.fail("the job has no session");
    form.JobQueue.ListChanged = true;
    form.RefreshJobList();
    pictures.window(form, "main-window-sending.png");
    notificationsAndReasons(form, pictures);
    if (!receiptShown) pictures.fail("no receipt once the server took the job");
    receiptAboveWizard(form, wizard, receipt, pictures);
    heldAndExported(form, windows.userForm(), services, server, pictures);

    // The archive of jobs delivered earlier, and what became of one of them.
    auto& archive = *zentclient::ArchiForm;
    archive.Open();
    archive.resize(1180, 260);
    archive.ListView1->selectRow(0);
    settle(200);
    pictures.window(archive, "archive.png");
    archive.BitBtnStatusClick();
    settle(300);
    pictures.window(*zentclient::StatusForm, "job-status.png");
    zentclient::StatusForm->hide();
    archive.close();

    // What any application shows when its user prints: the print dialog,
    // offering the virtual printer (when the script started a print system).
    if (std::getenv("ZENTROPE_PICTURE_PRINT_DIALOG")) printDialog(pictures);

    for (std::size_t i = 0; i < form.JobQueue.size(); ++i)
        if (form.JobQueue.at(i).DocName == "Price list") renderingPictures(windows.userForm(), form.JobQueue.at(i), pictures);
    if (const char* longJob = std::getenv("ZENTROPE_PICTURE_LONG_JOB"))
        longPreviewPicture(longJob, windows.userForm(), pictures);

    messagePictures(archive, server, pictures);

    // Leave the made-up busy mark off again: destroying the window waits
    // only for what really runs.
    if (form.JobQueue.size() > 3) form.JobQueue.at(3).Busy = false;
    return pictures.ok() ? 0 : 1;
}
