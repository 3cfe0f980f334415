#include "desktop/traywatch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace zentclient {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

// Where the D-Bus tray is the only one there can be, whether its service is
// on the session bus; followed by the bus's own signals, so looking costs no
// call that could block.
class StatusNotifierPresence : public QObject {
public:
    explicit StatusNotifierPresence(QObject* parent) : QObject(parent) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        busThere_ = bus.isConnected();
        if (!busThere_) return;
        auto* watcher = new QDBusServiceWatcher(kWatcherService, bus,
                                                QDBusServiceWatcher::WatchForRegistration |
                                                    QDBusServiceWatcher::WatchForUnregistration,
                                                this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { registered_ = true; });
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { registered_ = false; });
        if (QDBusConnectionInterface* iface = bus.interface()) registered_ = iface->isServiceRegistered(kWatcherService);
    }
    bool busThere() const { return busThere_; }
    bool registered() const { return registered_; }

private:
    bool busThere_ = false;
    bool registered_ = false;
};

}  // namespace

TrayProbe DesktopTrayProbe(QObject* owner) {
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    // On X11 Qt looks for the tray itself each time; nothing to follow.
    auto* presence = x11 ? nullptr : new StatusNotifierPresence(owner);
    auto mayMakeIcon = [presence] {
        // Without a session bus no D-Bus tray can come, and Qt's answer stands.
        return !presence || !presence->busThere() || presence->registered();
    };
    return {[mayMakeIcon] { return mayMakeIcon() && QSystemTrayIcon::isSystemTrayAvailable(); }, mayMakeIcon};
}

TrayWatch::TrayWatch(TrayProbe probe, int intervalMs, int missesUntilGone, QObject* parent)
    : QObject(parent), probe_(std::move(probe)), missesUntilGone_(missesUntilGone) {
    if (!probe_.available || !probe_.mayMakeIcon) {
        TrayProbe desktop = DesktopTrayProbe(this);
        if (!probe_.available) probe_.available = desktop.available;
        if (!probe_.mayMakeIcon) probe_.mayMakeIcon = desktop.mayMakeIcon;
    }
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &TrayWatch::look);
}

TrayWatch::~TrayWatch() = default;

void TrayWatch::start(bool known) {
    known_ = known;
    misses_ = 0;
    timer_.start();
}

void TrayWatch::look() {
    const bool now = probe_.available();
    if (now) misses_ = 0;
    if (now == known_) return;
    if (!now && ++misses_ < missesUntilGone_) return;
    known_ = now;
    misses_ = 0;
    emit changed(now);
}

}  // namespace zentclient
