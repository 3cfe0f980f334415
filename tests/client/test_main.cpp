// The window tests need an application object before any widget exists; they
// run on the offscreen platform, so no display is needed.
#include "client_env.h"
#include "wait.h"

#include <zentcore/settings.h>
#include <zlocale/translations.h>

#include <QApplication>
#include <QThread>

#include <gmock/gmock.h>

#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The page windows' browser engine refuses to start as root with its sandbox.
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    ::testing::InitGoogleMock(&argc, argv);
    // The embedded browser of later windows shares its GL contexts; this must
    // be said before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The environment's language, as the programs take it: none in the C
    // locale the tests run in, German for the suite that checks it.
    zlocale::InstallTranslations(zentcore::ApplicationDirectory());
    clienttest::HandleEventsWhileWaiting();
    return RUN_ALL_TESTS();
}
