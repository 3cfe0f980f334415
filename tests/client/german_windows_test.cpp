// The windows in German, for real: the shipped German translation, installed
// by the test program from the environment's language as the programs
// install it (ctest runs this suite with LC_ALL=de_DE.UTF-8; in the C locale
// it skips itself). Every text a user sees in the windows that is still the
// English of a text the translation has German for is a failure, and so is
// a message or zentctl's usage that keeps its English.
#include "client_env.h"
#include "reference_server.h"
#include "sample_jobs.h"
#include "shown_texts.h"
#include "ts_files.h"
#include "wizard_env.h"

#include "archive/tarchiform.h"
#include "auth/tselauth.h"
#include "prefs/tprefform.h"
#include "shell/qtmessaging.h"
#include "status/tstatusform.h"

#include <zentcore/preferences.h>
#include <zentcore/settings.h>
#include <zplatform/translate.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTableWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using clienttest::Client;
using clienttest::ClientMachine;
using clienttest::JobDescription;
using clienttest::ShownTexts;
using clienttest::WizardClient;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A text as shown: "&Later" is "Later" in a hint.
QString withoutAccelerator(QString text) {
    static const QRegularExpression accelerator(QStringLiteral("&(?!&)"));
    return text.remove(accelerator).replace(QLatin1String("&&"), QLatin1String("&"));
}

// A text with arguments as a pattern of what it shows: each argument any text.
// Only one with a word of its own (three letters) tells a language.
std::optional<QRegularExpression> filledIn(const QString& text) {
    static const QRegularExpression argument(QStringLiteral("%L?[1-9n]"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{3}"));
    if (!argument.match(text).hasMatch()) return std::nullopt;
    QString literal = text;
    if (!literal.remove(argument).contains(word)) return std::nullopt;
    QString pattern;
    int from = 0;
    for (auto it = argument.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from)) + QStringLiteral(".+");
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(from));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// The English of the German translation: the source texts whose German
// differs, unless German uses the very words elsewhere ("Status").
class English {
public:
    English() {
        for (const tsfiles::Message& m : tsfiles::read(testenv::sourceDir() + "/translations/zentrope_de.ts")) {
            bool differs = false;
            for (const QString& form : m.forms) {
                differs = differs || form != m.source;
                addGerman(form);
            }
            if (differs) addEnglish(m.source);
        }
        // A phrase German uses too ("PNG", "HTML export") tells nothing.
        std::erase_if(phrases_, [this](const QString& p) {
            return std::any_of(german_.begin(), german_.end(), [&p](const QString& g) { return g.contains(p); });
        });
    }

    // Whether the text, or a line of it, is English (its arguments filled
    // in), or it holds an English phrase of three words or more.
    bool shownIn(const QString& text) const {
        QStringList candidates = {text.trimmed()};
        for (const QString& line : text.split('\n')) candidates << line.trimmed();
        for (const QString& c : candidates) {
            if (german_.count(c)) continue;
            if (whole_.count(c)) return true;
            const auto matches = [&c](const QRegularExpression& p) { return p.match(c).hasMatch(); };
            if (std::any_of(filled_.begin(), filled_.end(), matches) &&
                std::none_of(germanFilled_.begin(), germanFilled_.end(), matches))
                return true;
        }
        return std::any_of(phrases_.begin(), phrases_.end(), [&text](const QString& p) { return text.contains(p); });
    }

private:
    void addEnglish(const QString& source) {
        if (auto pattern = filledIn(source)) {
            filled_.push_back(*pattern);
            return;
        }
        whole_.insert(source.trimmed());
        whole_.insert(withoutAccelerator(source).trimmed());
        if (source.split(' ', Qt::SkipEmptyParts).size() >= 3) phrases_.push_back(source);
    }
    void addGerman(const QString& text) {
        if (auto pattern = filledIn(text)) germanFilled_.push_back(*pattern);
        german_.insert(text.trimmed());
        german_.insert(withoutAccelerator(text).trimmed());
    }

    std::set<QString> whole_, german_;
    std::vector<QRegularExpression> filled_, germanFilled_;
    std::vector<QString> phrases_;
};

const English& english() {
    static const English e;
    return e;
}

std::vector<std::string> stillEnglish(const ShownTexts& shown) {
    std::vector<std::string> found;
    for (const std::string& text : shown.those([](const QString& t) { return english().shownIn(t); }))
        found.push_back("still English: " + text);
    return found;
}

class InGerman : public ::testing::Test {
protected:
    void SetUp() override {
        const auto asked = platform::MessageLanguages();
        if (asked.empty() || asked.front().rfind("de", 0) != 0)
            GTEST_SKIP() << "runs with LC_ALL=de_DE.UTF-8 (ctest: client_tests_in_german)";
        ASSERT_EQ(platform::CurrentLanguage(), "de") << "bin/translations/zentrope_de.qm was not installed";
        machine.usePackagedSettings();
    }

    ClientMachine machine;
};

TEST_F(InGerman, TheMainWindowItsMenusAndItsJobs) {
    testenv::ScriptedWizard wizard;
    wizard.takesJobs = false;
    machine.writeJob("ztp_1", testenv::JobText{.DocName = "Quartalsbericht.pdf", .Pages = 12}.text());
    machine.writeJob("ztp_2", testenv::JobText{.DocName = "Einladung", .Pages = 1, .Copies = 30}.text());
    machine.writeJob("ztp_3", testenv::JobText{.DocName = "Plakat", .Pages = 1, .Papersize = 8}.text());
    Client client(&wizard);
    client.start();
    auto& form = client.form();
    form.Timer1->stop();
    form.JobQueue.find("ztp_2")->Busy = true;   // on its way
    wizard.job = form.JobQueue.find("ztp_3");   // in the wizard
    form.JobQueue.ListChanged = true;
    form.RefreshJobList();

    ShownTexts shown;
    shown.addWindow(form);
    shown.addCells("job list", *form.ListView1);
    if (form.TrayIcon1) shown.add("tray hint", form.TrayIcon1->toolTip());
    EXPECT_GT(shown.size(), 60u) << "the window was looked at";
    EXPECT_THAT(stillEnglish(shown), IsEmpty());
    EXPECT_EQ(form.File1->title(), "Datei");
    EXPECT_EQ(form.StatusText->text(), "3 offene Aufträge");

    // A right click on a row opens the list's own menu.
    const QTableWidget& list = *form.ListView1;
    emit form.ListView1->customContextMenuRequested(list.visualItemRect(list.item(0, 1)).center());
    ASSERT_TRUE(form.JobPopupMenu->isVisible());
    std::vector<std::string> items;
    for (const QAction* a : form.JobPopupMenu->actions())
        if (!a->isSeparator()) items.push_back(a->text().toStdString());
    form.JobPopupMenu->hide();
    EXPECT_THAT(items, ElementsAre("Jetzt senden", "Später senden", "Nie senden", "Löschen"));
}

// The wizard with a job on each of its three pages, an administrator having
// switched off its preview and Later.
TEST_F(InGerman, TheWizardWithAJob) {
    machine.setMachineDword("Preview_En", 0);
    machine.setMachineDword("Later_En", 0);
    machine.writeJob("ztp_1", JobDescription("Quartalsbericht", 3, 2));
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    auto& wizard = client.wizard();
    ShownTexts shown;
    shown.addWindow(wizard);
    EXPECT_GT(shown.size(), 40u) << "the window was looked at";
    EXPECT_THAT(stillEnglish(shown), IsEmpty());
    EXPECT_EQ(wizard.LabelPrTo->text(), "3 Seiten x 2 Kopien drucken auf:");
    // The features switched off by the names their buttons show.
    EXPECT_THAT(wizard.LabelSwitchedOff->text().toStdString(),
                HasSubstr("Von einem Administrator abgeschaltet: Vorschau, Später"));
}

// The authentication dialog's method page and its footer: money in German.
TEST_F(InGerman, TheAuthenticationDialog) {
    testenv::ReferenceServer server(R"({"server_info": ["Test server", "1.0", "127.0.0.1", "EUR"]})");
    zentclient::QtMessagePump pump;
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    zentclient::TSelAuth auth(nullptr, {"AUTHNAME=Account;Voucher", "PAGEPRICE=0.10;0.05", "MINCHARGE=1;0", "TAX=19;0"},
                              2, 3, "laser", server.address(), 77);
    std::set<QString> methods;   // the server's names
    for (auto* method : auth.RadioGroup1->findChildren<QAbstractButton*>()) methods.insert(method->objectName());
    ShownTexts shown;
    shown.addWindow(auth, methods);
    EXPECT_THAT(stillEnglish(shown), IsEmpty());
    EXPECT_EQ(auth.PricePerPage->text(), "0,10");
    EXPECT_EQ(auth.MinimumCharge->text(), "1,00");
    EXPECT_EQ(auth.LabelPricePerPage->text(), "Preis/Seite (EUR)");
}

// The preferences signed in with a pick list open, the archive with a job,
// and the job status window with a job's status and a query gone wrong.
TEST_F(InGerman, ThePreferencesTheArchiveAndTheStatusWindow) {
    testenv::ReferenceServer server(R"({"printers": [{"name": "laser"}],
        "jobs": [{"id": 17, "printer": "laser", "status": 4099}]})");
    machine.setMachineDword("ArchiveDocs", 1);
    Client client;
    client.start();
    auto& windows = *client.windows;
    // A job delivered earlier, in the archive.
    const std::string archive = client.form().settings().UserSaveDir;
    const testenv::JobText delivered{.DocName = "Rechnung", .Submited = "2024/5/1 8:0:0.0", .SessionId = 42,
                                     .Printer = "laser", .Server = server.address(), .OkDate = "2024/05/01 08:01:00"};
    testenv::writeFile(archive + "/ztp_1.txt", delivered.text());
    testenv::writeFile(archive + "/ztp_1.ztp", testenv::pagedPostScript(1));

    ShownTexts shown;
    // The preferences as the administrator sees them, signed in.
    machine.setMachineString("AdminPass", zentcore::EncodeAdminPassword("secret"));
    auto& prefs = windows.prefForm();
    client.form().Preferences1->trigger();
    prefs.show();
    prefs.EditPassword->setText("secret");
    prefs.BitBtnLogin->click();
    ASSERT_TRUE(prefs.propertiesShown());
    QTableWidget* settings = prefs.ValueListEditor1;
    settings->editItem(settings->item(zentcore::kRowEmailDpi - 1, 1));   // its pick list
    shown.addWindow(prefs);
    shown.addCells("settings", *settings);

    windows.archiForm().Open();
    ASSERT_TRUE(clienttest::waitUntil([&] { return windows.archiForm().ListView1->rowCount() == 1; }));
    shown.addWindow(windows.archiForm());
    shown.addCells("archive", *windows.archiForm().ListView1);

    auto& status = windows.statusForm();
    status.Edit1->setText(QString::fromStdString("laser@" + server.address()));
    status.Edit2->setText("17");
    status.BitBtnQuery->click();
    EXPECT_EQ(status.Edit3->text(), "Auftrag 17: An Drucker gesendet");
    shown.addWindow(status);
    status.Edit2->setText("abc");   // job 0, which the server does not know
    status.BitBtnQuery->click();
    shown.add("status bar", status.StatusBar1->currentMessage());
    EXPECT_GT(shown.size(), 60u) << "the windows were looked at";
    EXPECT_THAT(stillEnglish(shown), IsEmpty());
}

// A refusal of the printer check from the reference server: the German
// message, and under it the server's own words in a German sentence.
TEST_F(InGerman, APrinterCheckRefusalTellsTheServersCause) {
    testenv::ReferenceServer server(R"({"printers": [{"name": "laser"}]})");
    machine.writeJob("ztp_1", JobDescription("Quartalsbericht", 1, 1));
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    client.type("nosuch@" + server.address());
    client.wizard().BitBtnNextClick();
    EXPECT_THAT(client.messages(), ElementsAre("W:Der Drucker existiert nicht oder antwortet nicht!\n" +
                                               server.address() + " antwortete: Printer does not exist (Fehler 902)"));
}

// zentctl's usage: the explanations in German, the syntax as it is typed.
TEST_F(InGerman, ZentctlExplainsItsUsage) {
    const auto help = testenv::zentctl({"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.err;
    std::istringstream lines(help.out);
    std::vector<std::string> left;
    for (std::string line; std::getline(lines, line);)
        if (english().shownIn(QString::fromStdString(line))) left.push_back("still English: " + line);
    EXPECT_THAT(left, IsEmpty());
    EXPECT_THAT(help.out, HasSubstr("Aufruf:\n  zentctl reg get|set|delete|list HIVE KEY"));
    EXPECT_THAT(help.out, HasSubstr("  zentctl pack --type N IN OUT      (N 0-5: Transporttyp)\n"));
}

}  // namespace
