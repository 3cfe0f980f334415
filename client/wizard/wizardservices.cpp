/*
 * Provides the Qt forms of the wizard's dialogs and desktop calls. Each dialog runs through exec()
 * and blocks until it closes; the input box, both save dialogs and the processor locator turn a
 * cancel into nullopt. showModal returns the dialog's own result, which callers compare with their
 * modal-result constants. The desktop calls hand the path to helper functions and return what
 * those report.
 */
#include "wizard/wizardservices.h"

#include "desktop/opendocument.h"
#include "help/thelpform.h"
#include "render/tfindpsprog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>

namespace zentclient {

std::optional<std::string> QtWizardServices::inputBox(QWidget* owner, const std::string& caption,
                                                      const std::string& prompt, const std::string& text) {
    // Cancelling leaves ok false; an accepted empty field yields an empty string, not nullopt.
    bool ok = false;
    const QString answer = QInputDialog::getText(owner, QString::fromStdString(caption), QString::fromStdString(prompt),
                                                 QLineEdit::Normal, QString::fromStdString(text), &ok);
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

std::optional<std::string> QtWizardServices::chooseExportFile(QWidget* owner) {
    // Translated under the form's context, so the title and filter share the form's translations.
    QFileDialog dialog(owner, QCoreApplication::translate("zentclient::TUserForm", "Save to Zentrope export file"));
    dialog.setObjectName("SaveDialog1");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("zentclient::TUserForm", "Zentrope export files (*.zte)"));
    // Appended when the user types a name with no suffix, so "report" becomes "report.zte".
    dialog.setDefaultSuffix("zte");
    // Qt's save dialog asks before it overwrites a file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtWizardServices::chooseHtmlFile(QWidget* owner, const std::string& proposed) {
    QFileDialog dialog(owner, QCoreApplication::translate("zentclient::TUserForm", "Save to HTML file"));
    dialog.setObjectName("SaveDialogHtml");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("zentclient::TUserForm", "HTML file (*htm *html)"));
    dialog.setDefaultSuffix("htm");
    // Only a non-empty proposal is preselected, such as the documents folder plus "myfile.htm".
    if (!proposed.empty()) dialog.selectFile(QString::fromStdString(proposed));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::string QtWizardServices::documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Empty when Qt knows no documents location or the folder cannot be created.
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    return folder.toStdString();
}

std::optional<std::string> QtWizardServices::locateProcessor(QWidget* owner, const std::string& appDir) {
    TFindPsProg locator(owner, appDir);
    // Only an accepted locator gives a path.
    if (locator.exec() != QDialog::Accepted) return std::nullopt;
    return locator.chosenPath();
}

int QtWizardServices::showModal(QDialog& dialog) { return dialog.exec(); }

void QtWizardServices::showModeless(QDialog& dialog) { dialog.show(); }

// Returns at once; the chosen menu action runs later, through its own signal.
void QtWizardServices::popup(QMenu& menu, const QPoint& at) { menu.popup(at); }

void QtWizardServices::openDocument(const std::string& path) { OpenWithDesktop(path); }

bool QtWizardServices::openFolder(const std::string& path) { return OpenFolderWithDesktop(path); }

void QtWizardServices::showHelp(QWidget* from, const std::string& path) { ShowHelp(from, path); }

void QtWizardServices::beep() { QApplication::beep(); }

}  // namespace zentclient
