// The main window and the desktop's tray: the icon, made once the desktop
// may have a tray for it, and the window's place as trays come and go.
#include "shell/tform1.h"

#include "desktop/traywatch.h"

#include <zentcore/clientlog.h>

#include <QLabel>

namespace zentclient {

void TForm1::createTrayIcon() {
    TrayIcon1 = new orloqt::TExtTrayIcon(this);
    TrayIcon1->setIcon(ImageList1.icon(ImageList::kTrayIcon));
    TrayIcon1->setObjectName("TrayIcon1");
    TrayIcon1->setToolTip(trayToolTip());
    TrayIcon1->setContextMenu(TrayPopupMenu);
    // A left double click brings the window back.
    TrayIcon1->RestoreSetting = 1;
    TrayIcon1->OnRestore = [this] { Restore1DbClick(); };
}

void TForm1::trayChanged(bool available) {
    if (ending_) return;
    if (available) {
        if (!TrayIcon1) createTrayIcon();
        TrayIcon1->show();
        TrayNote->hide();
        withoutTray_ = false;
        // A window up only for want of a tray goes where a client with a
        // tray from the start keeps it; one the user opened stays.
        if (shownForWantOfTray_) hide();
        shownForWantOfTray_ = false;
        zentcore::ClientLog("the desktop has a tray: the icon is there");
        return;
    }
    // Without a tray the window is the only way to the client (and to Exit).
    const bool wasWithout = withoutTray_;
    withoutTray_ = true;
    if (TrayIcon1) TrayIcon1->hide();
    TrayNote->setText(tr("No system tray on this desktop: the client runs in this window"));
    TrayNote->show();
    if (!isVisible() || isMinimized()) shownForWantOfTray_ = true;
    showNormal();
    if (!wasWithout) zentcore::ClientLog("no tray on this desktop: the client runs in its window");
}

}  // namespace zentclient
