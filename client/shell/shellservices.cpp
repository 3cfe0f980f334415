/*
 * Puts the Qt file dialog, modal exec, the desktop opener and the help window behind the
 * ShellServices interface, for the running program.
 */
#include "shell/shellservices.h"

#include "desktop/opendocument.h"
#include "help/thelpform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>

namespace zentclient {

// A stack dialog over owner that only accepts a file which already exists; the first selected path
// is returned as UTF-8, and nullopt comes back on cancel.
std::optional<std::string> QtShellServices::chooseExportFile(QWidget* owner) {
    QFileDialog dialog(owner);
    dialog.setObjectName("OpenDialog1");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The pattern is the file dialog's, not the translator's.
    dialog.setNameFilter(QCoreApplication::translate("ShellServices", "Zentrope export files (%1)").arg("*.zte"));
    dialog.setDefaultSuffix("zte");
    // The emptiness check keeps first() from being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

// exec() runs a local event loop until the dialog closes; its result is dropped.
void QtShellServices::showModal(QDialog& dialog) { dialog.exec(); }

void QtShellServices::openDocument(const std::string& path) { OpenWithDesktop(path); }

void QtShellServices::showHelp(QWidget* from, const std::string& path) { ShowHelp(from, path); }

}  // namespace zentclient
