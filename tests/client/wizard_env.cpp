/*
 * Scripted answers for the wizard's dialogs, and the client that drives them in tests. Each
 * chooser records what it was asked, takes its answer from the front of its deque, and returns
 * nullopt once the deque is empty, which the wizard reads as a cancel. WizardClient builds the
 * client windows over these services and waits for start-up. It then stops the queue timer, so a
 * test runs each pass itself with pass() and reads the messages shown through messages().
 */
#include "wizard_env.h"

#include "sample_jobs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace clienttest {

// Records every call, answered or not, so a test can check the caption and prompt even after the
// answers run out.
std::optional<std::string> ScriptedWizardServices::inputBox(QWidget*, const std::string& caption,
                                                            const std::string& prompt, const std::string& text) {
    inputCalls.push_back({caption, prompt, text});
    if (inputs.empty()) return std::nullopt;
    auto answer = inputs.front();
    inputs.pop_front();
    return answer;
}

std::optional<std::string> ScriptedWizardServices::chooseExportFile(QWidget*) {
    if (exportFiles.empty()) return std::nullopt;
    auto file = exportFiles.front();
    exportFiles.pop_front();
    return file;
}

std::optional<std::string> ScriptedWizardServices::chooseHtmlFile(QWidget*, const std::string& proposed) {
    htmlProposals.push_back(proposed);
    if (htmlFiles.empty()) return std::nullopt;
    auto file = htmlFiles.front();
    htmlFiles.pop_front();
    return file;
}

// Counts the calls, so a test can tell the locator was asked even when it has no answer to give.
std::optional<std::string> ScriptedWizardServices::locateProcessor(QWidget*, const std::string&) {
    ++locatorCalls;
    if (processors.empty()) return std::nullopt;
    auto path = processors.front();
    processors.pop_front();
    return path;
}

int ScriptedWizardServices::showModal(QDialog& dialog) {
    modalTitles.push_back(dialog.windowTitle());
    // With no onModal set, the dialog counts as closed with 0.
    return onModal ? onModal(dialog) : 0;
}

void ScriptedWizardServices::showModeless(QDialog& dialog) {
    modelessTitles.push_back(dialog.windowTitle());
    if (onModeless) onModeless(dialog);
}

void ScriptedWizardServices::popup(QMenu& menu, const QPoint& at) {
    popups.push_back(&menu);
    popupPoints.push_back(at);
}

void ScriptedWizardServices::openDocument(const std::string& path) { opened.push_back(path); }

bool ScriptedWizardServices::openFolder(const std::string& path) {
    openedFolders.push_back(path);
    // Records the folder and answers with foldersOpen. That answer decides whether a message may
    // say the folder is open.
    return foldersOpen;
}

void ScriptedWizardServices::showHelp(QWidget* from, const std::string& path) {
    helpShown.push_back(path);
    helpFrom.push_back(from);
}

WizardClient::WizardClient(ClientMachine&) {
    zentclient::FormSeams seams;
    seams.services = &shellServices;
    windows = std::make_unique<zentclient::ClientWindows>(seams, &services);
    // Start-up ends either with startedUp or with the client ending. Waiting for either one keeps
    // a failed start from hanging the test.
    bool started = false;
    QObject::connect(&form(), &zentclient::TForm1::startedUp, [&started] { started = true; });
    EXPECT_TRUE(waitUntil([&] { return started || form().ending(); }));
    // Stopped so the queue never passes on its own; pass() runs each pass by hand.
    form().Timer1->stop();
}

WizardClient::~WizardClient() {
    // Resetting here tears the windows down while scopedPrompter_ still keeps the prompter
    // installed. Left to member order, scopedPrompter_ would be destroyed before windows.
    windows.reset();
    // Delivers events posted during the teardown before the prompter and services are destroyed.
    QCoreApplication::processEvents();
}

zentcore::TQueuedJob* WizardClient::pass() {
    // Runs the timer's handler once, as a tick of the stopped timer would.
    form().Timer1Timer();
    return wizard().currentJob();
}

void WizardClient::type(const std::string& address) {
    QComboBox* box = wizard().ComboBox1;
    EXPECT_TRUE(box->isEditable());
    box->setEditText(QString::fromStdString(address));
}

std::vector<std::string> WizardClient::messages() const {
    std::vector<std::string> texts;
    for (const auto& call : prompter.calls) {
        // Any kind other than warn, info or error, such as a question, gets the prefix Q:.
        const char* kind = call.kind == platform::ScriptedPrompter::Kind::Warn   ? "W:"
                           : call.kind == platform::ScriptedPrompter::Kind::Info ? "I:"
                           : call.kind == platform::ScriptedPrompter::Kind::Error ? "E:"
                                                                                  : "Q:";
        // Every message must carry the client's caption; a failure names the text that lacked it.
        EXPECT_EQ(call.caption, "Zentrope Client") << call.text;
        texts.push_back(kind + call.text);
    }
    return texts;
}

std::string JobDescription(const std::string& docName, int pages, int copies, int papersize, int color) {
    return testenv::JobText{
        .DocName = docName, .Pages = pages, .Copies = copies, .Papersize = papersize, .Color = color}
        .text();
}

}  // namespace clienttest
