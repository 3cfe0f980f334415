/*
 * Offers the dialog that finds the PostScript processor. Locate runs the file chooser from
 * Services, which is ChooseProcessorFile unless replaced. It accepts the dialog only when the
 * chosen path is a regular file this user may execute, and keeps that path in chosenPath_. Any
 * other choice warns and leaves the dialog open for another try. Download opens the address
 * zentcore derives from appDir and also leaves the dialog open.
 */
#include "render/tfindpsprog.h"

#include "desktop/opendocument.h"
#include "desktop/windowplacement.h"

#include <zentcore/application.h>
#include <zentcore/render.h>
#include <zplatform/prompter.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <unistd.h>

namespace zentclient {

namespace {

// Only marked for translation here; the constructor translates it through tr, which uses the same
// context.
constexpr const char* kExplanation =
    QT_TRANSLATE_NOOP("zentclient::TFindPsProg",
                      "In order to preview your printout, you need to specify an external program\n"
                      "that processes postscript files, such as Ghostcript. \n"
                      "If you have already installed such a program, click [Locate] to identify \n"
                      "and register it. \n"
                      "If you don't have such a program, click [Download] in order to download\n"
                      "GNU Ghostscript version 6.52 or later, now.");

// A regular file this user may run: a text file or a directory picked by
// mistake would only fail later, at every preview.
bool isProgram(const std::string& path) {
    // stat follows symbolic links, so a link to a program counts; access checks the real user's
    // execute permission.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> ChooseProcessorFile(QWidget* owner) {
    // Title and filter text are translated under the TFindPsProg context, like the dialog's own
    // strings.
    QFileDialog dialog(owner, QCoreApplication::translate("zentclient::TFindPsProg", "Find Postscript processor"));
    dialog.setObjectName("OpenDialog1");
    // Qt's own dialog, so the filter below (programs only) applies.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Executable keeps non-programs out of the listing; AllDirs keeps every folder listed whatever
    // the name filter says, so the user can still navigate.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    dialog.setNameFilter(QCoreApplication::translate("zentclient::TFindPsProg", "Programs (*)"));
    // The dialog opens in the proposed processor's folder with its file name preselected.
    const QString proposed = QString::fromUtf8(zentcore::kProposedProcessor.data(), int(zentcore::kProposedProcessor.size()));
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    // Cancel or an empty selection yields nullopt, which ButtonRegisterClick treats as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

TFindPsProg::TFindPsProg(QWidget* parent, std::string appDir, Services services)
    : QDialog(parent), appDir_(std::move(appDir)), services_(std::move(services)) {
    setObjectName("FindPsProg");
    setWindowTitle(tr("Find Postscript Processor"));
    KeepPlacement(*this);
    // Each empty member falls back on its own, so a test can replace one service and keep the
    // other.
    if (!services_.chooseFile) services_.chooseFile = ChooseProcessorFile;
    if (!services_.openAddress) services_.openAddress = OpenWithDesktop;

    Memo1 = new QLabel(tr(kExplanation), this);
    Memo1->setObjectName("Memo1");
    // Selectable, so the explanation can be copied but not edited.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ButtonRegister = new QPushButton(tr("Locate"), this);
    ButtonRegister->setObjectName("ButtonRegister");
    ButtonDownload = new QPushButton(tr("Download"), this);
    ButtonDownload->setObjectName("ButtonDownload");
    connect(ButtonRegister, &QPushButton::clicked, this, [this] { ButtonRegisterClick(); });
    connect(ButtonDownload, &QPushButton::clicked, this, [this] { ButtonDownloadClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonRegister);
    buttons->addWidget(ButtonDownload);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
}

void TFindPsProg::ButtonRegisterClick() {
    const auto chosen = services_.chooseFile(this);
    if (!chosen) return;   // the locator stays open
    // The path replaces %1 in the warning; returning without accept lets the user choose again.
    if (!isProgram(*chosen)) {
        platform::prompter().warn(zentcore::kApplicationTitle,
                                  tr(kNotAProgram).arg(QString::fromStdString(*chosen)).toStdString());
        return;
    }
    // Stored before accept, so the caller finds it in chosenPath once exec returns Accepted.
    chosenPath_ = *chosen;
    accept();
}

// Nothing is checked or stored here; the address depends only on appDir.
void TFindPsProg::ButtonDownloadClick() {
    // Stays open: the user locates the processor once it is installed.
    services_.openAddress(zentcore::ProcessorDownloadAddress(appDir_));
}

}  // namespace zentclient
