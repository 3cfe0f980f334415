/*
 * Sets up and drives the client's windows inside the test process. ClientMachine writes the
 * client's machine and user registry values and lays out the working directory, and Client hands
 * its seams (recording services, scripted or real clock, optional wizard, spooler, print system
 * and tray watch) to ClientWindows, then waits until the form reports it started or is ending.
 * Waits step the Qt event loop once HandleEventsWhileWaiting has installed its step, so
 * PostedAction's timer and the form's own timers fire while a test waits. RecordingServices
 * answers the shell's file, modal, document and help requests from queued answers and records each
 * one.
 */
#include "client_env.h"

#include <zentcore/settings.h>
#include <zplatform/registry.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace clienttest {

// Each poll of a wait handles events for up to 10 ms and then sleeps 5 ms, so the loop runs and
// other threads get the CPU.
void HandleEventsWhileWaiting() {
    testenv::setWaitStep([] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    });
}

namespace fs = std::filesystem;

void spin(int milliseconds) {
    // The condition never holds, so the wait always lasts the full time; its failing result is
    // ignored.
    waitUntil([] { return false; }, milliseconds);
}

PostedAction::PostedAction(std::function<bool()> when, std::function<void()> action)
    : when_(std::move(when)), action_(std::move(action)), timer_(std::make_unique<QTimer>()) {
    // ran is set before action_ runs, so an action that itself runs the event loop (a modal
    // dialog, say) cannot be started again by a nested timeout. The connection ends with timer_,
    // which this object owns.
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (ran || !when_()) return;
        ran = true;
        timer_->stop();
        action_();
    });
    // Nothing is checked until the event loop turns, as it does inside a wait or a modal loop.
    timer_->start(5);
}

PostedAction::~PostedAction() = default;

// machine is declared before workDir and saveDir, so its directory exists when they are built.
// Only the working directory is created here.
ClientMachine::ClientMachine() : workDir(machine.dir().file("jobs")), saveDir(machine.dir().file("save")) {
    setMachineString("FirstTempDir", workDir);
    setMachineString("ClientSaveDir", saveDir);
    fs::create_directories(workDir);
}

void ClientMachine::usePackagedSettings() {
    // Values are only added where the key lacks them, so the directories written by the
    // constructor, and anything set earlier, win over the packaged ones.
    const auto shipped = platform::readKeyOfFile(testenv::sourceDir() + "/packaging/machine.reg",
                                                 platform::Hive::LocalMachine, zentcore::kClientKey);
    // An ASSERT in a void helper returns from the helper only; the test goes on, marked failed.
    ASSERT_TRUE(shipped);
    auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, zentcore::kClientKey);
    ASSERT_TRUE(key && key->addMissingValues(*shipped));
}

void ClientMachine::setMachineString(const std::string& name, const std::string& value) {
    auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, zentcore::kClientKey);
    ASSERT_TRUE(key && key->writeString(name, value));
}

void ClientMachine::setMachineDword(const std::string& name, std::uint32_t value) {
    auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, zentcore::kClientKey);
    ASSERT_TRUE(key && key->writeDword(name, value));
}

void ClientMachine::setUserString(const std::string& name, const std::string& value) {
    auto key = platform::RegKey::openOrCreate(platform::Hive::CurrentUser, zentcore::kClientKey);
    ASSERT_TRUE(key && key->writeString(name, value));
}

std::string ClientMachine::userString(const std::string& name) const {
    auto key = platform::RegKey::openReadOnly(platform::Hive::CurrentUser, zentcore::kClientKey);
    // A missing key reads as an empty string rather than a failure.
    return key ? key->readString(name) : std::string();
}

void ClientMachine::writeJob(const std::string& baseName, const std::string& description, const std::string& data) {
    // Created again in case a test removed the directory after construction.
    fs::create_directories(workDir);
    testenv::writeFile(workDir + "/" + baseName + ".ztp", data);
    testenv::writeFile(workDir + "/" + baseName + ".txt", description);
}

std::vector<std::string> ClientMachine::workFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code form makes a missing directory give an empty list instead of throwing;
    // sorting lets tests compare with ElementsAre in a fixed order.
    for (const auto& entry : fs::directory_iterator(workDir, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ClientMachine::userSaveDir() const {
    // Read through the client's own settings loader, so the result is the directory the client
    // itself resolves.
    auto load = zentcore::LoadClientSettings();
    return load.settings.UserSaveDir;
}

std::optional<std::string> RecordingServices::chooseExportFile(QWidget*) {
    // Each call takes one queued answer; a queued nullopt and an empty queue both act as cancel.
    if (chosenFiles.empty()) return std::nullopt;
    auto file = chosenFiles.front();
    chosenFiles.pop_front();
    return file;
}

void RecordingServices::showModal(QDialog& dialog) {
    // showModal returns at once without running the dialog's loop; duringModal is the only moment
    // a test can act on the dialog.
    modals.push_back(&dialog);
    if (duringModal) duringModal(dialog);
}

void RecordingServices::openDocument(const std::string& path) { opened.push_back(path); }

void RecordingServices::showHelp(QWidget* from, const std::string& path) {
    helpShown.push_back(path);
    helpFrom.push_back(from);
}

Client::Client(zentcore::QueueWizard* wizard, zentclient::Spooler* spooler) : wizard_(wizard), spooler_(spooler) {}

// The windows go first, then queued events are handled while services, clock and prompter,
// destroyed after this body, still exist.
Client::~Client() {
    windows.reset();
    QCoreApplication::processEvents();
}

void Client::start() {
    zentclient::FormSeams seams;
    seams.services = &services;
    seams.wizard = wizard_;
    seams.spooler = spooler_;
    seams.printSystem = printSystem;
    seams.trayWatch = trayWatch;
    // A null clock leaves the client on the real one; every seam is read here, which is why those
    // fields must be set before start().
    seams.clock = useRealClock ? nullptr : &clock;
    windows = std::make_unique<zentclient::ClientWindows>(seams);
    // Connected after ClientWindows is built, so a startedUp emitted during construction would be
    // missed and only ending() could end the wait.
    QObject::connect(&form(), &zentclient::TForm1::startedUp, [this] { started = true; });
    QObject::connect(&form(), &zentclient::TForm1::closed, [this] { ++closedSignals; });
    waitUntil([this] { return started || form().ending(); });
}

std::vector<std::string> Client::row(int r) {
    std::vector<std::string> texts;
    QTableWidget* list = form().ListView1;
    for (int c = 0; c < list->columnCount(); ++c) {
        const QTableWidgetItem* item = list->item(r, c);
        // A cell with no item gives an empty string, so the result always has one entry per
        // column.
        texts.push_back(item ? item->text().toStdString() : std::string());
    }
    return texts;
}

int Client::rows() { return form().ListView1->rowCount(); }

std::string Client::status() { return form().StatusText->text().toStdString(); }

void Client::select(const std::string& baseName) {
    QTableWidget* list = form().ListView1;
    // Cleared first so that, when no row matches, nothing stays selected.
    list->clearSelection();
    for (int r = 0; r < list->rowCount(); ++r) {
        // Each row's column-0 item carries its TQueuedJob pointer under Qt::UserRole.
        auto* job = static_cast<zentcore::TQueuedJob*>(list->item(r, 0)->data(Qt::UserRole).value<void*>());
        if (job && job->BaseName == baseName) {
            list->selectRow(r);
            return;
        }
    }
    // Marks the test failed but lets it continue.
    ADD_FAILURE() << "no row shows " << baseName;
}

void Client::click(QAction* action) {
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) emit menu->aboutToShow();
    action->trigger();
}

}  // namespace clienttest
