#include "desktop/opendocument.h"

#include <zentcore/application.h>
#include <zplatform/prompter.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>

namespace zentclient {

namespace {

void reportCannotOpen(const std::string& pathOrUrl) {
    const QString text = QCoreApplication::translate("OpenDocument",
                                                     "Cannot open %1: no program to show it was found on this "
                                                     "computer (xdg-open with a web browser or file manager is "
                                                     "needed).")
                             .arg(QString::fromStdString(pathOrUrl));
    platform::prompter().warn(zentcore::kApplicationTitle, text.toStdString());
}

}  // namespace

void OpenWithDesktop(const std::string& pathOrUrl) {
    // The handler runs on its own; the client never waits for it, but hears
    // when it could not be started or found nothing to open the file with.
    auto* process = new QProcess;
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, process, [process, pathOrUrl](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        reportCannotOpen(pathOrUrl);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, pathOrUrl](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0) reportCannotOpen(pathOrUrl);
                         process->deleteLater();
                     });
    process->start("xdg-open", {QString::fromStdString(pathOrUrl)});
}

bool OpenFolderWithDesktop(const std::string& folder, int waitMs) {
    // xdg-open returns once the desktop's own opener has handed the folder
    // on; where it falls back to running a program itself it returns only
    // when that program ends, so a handler still running after the wait is
    // neither success nor failure to report.
    auto* process = new QProcess;
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start("xdg-open", {QString::fromStdString(folder)});
    if (!process->waitForStarted(waitMs)) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(waitMs)) {
        // Left to finish on its own; the application takes what is still
        // running at its end.
        process->setParent(QCoreApplication::instance());
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return false;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

}  // namespace zentclient
