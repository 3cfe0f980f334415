// Whether the desktop has a tray for the client's icon, watched while the
// client runs: at login the client may start before the desktop's tray, and
// a tray may be restarted. The watch tells when a tray appears (at once) and
// when it has gone (once it stayed away a few seconds, so that a restart
// does not flash the window).
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace zentclient {

// Looks at the desktop.
struct TrayProbe {
    // Whether the tray is there now.
    std::function<bool()> available;
    // Whether the program's tray icon may be made now without missing a
    // tray that comes later (see DesktopTrayProbe).
    std::function<bool()> mayMakeIcon;
};

// The desktop's: an X11 tray (the system tray selection) is looked up anew
// each time; a StatusNotifier tray (Wayland desktops, and X11 ones with a
// D-Bus tray) is the "org.kde.StatusNotifierWatcher" service of the session
// bus. Qt decides once per process, when it first makes or looks for a tray
// icon, whether a D-Bus tray is there; where only D-Bus can bring a tray (any
// platform but X11), nothing of Qt's tray is touched until that service is
// on the bus.
TrayProbe DesktopTrayProbe(QObject* owner);

class TrayWatch : public QObject {
    Q_OBJECT
public:
    // probe: null members take the desktop's. It is looked at every
    // intervalMs once started; the tray counts as gone once it was missing
    // for missesUntilGone looks in a row.
    explicit TrayWatch(TrayProbe probe = {}, int intervalMs = 1000, int missesUntilGone = 3,
                       QObject* parent = nullptr);
    ~TrayWatch() override;

    bool available() const { return probe_.available(); }
    bool mayMakeIcon() const { return probe_.mayMakeIcon(); }
    // Looks from now on; known: whether the caller acts on a tray now.
    void start(bool known);

signals:
    void changed(bool available);

private:
    void look();

    TrayProbe probe_;
    QTimer timer_;
    bool known_ = false;
    int misses_ = 0;
    int missesUntilGone_;
};

}  // namespace zentclient
