// The shell's windows in another language. A pseudo-translation stands in for
// one: it answers exactly the texts the translation tools find in the code
// (lupdate, run as scripts/update-translations.sh runs it), under the context
// they were found in, and marks its answers. A text left unmarked on screen is
// one no translator's work can reach: never marked for translation, or asked
// for under another context than the one it was found in.
#include "client_env.h"
#include "sample_jobs.h"

#include "address/taddressform.h"
#include "archive/tarchiform.h"
#include "help/thelpform.h"
#include "prefs/tprefform.h"
#include "shell/taboutform.h"
#include "status/tstatusform.h"

#include <zentcore/preferences.h>
#include <zplatform/translate.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <utility>

namespace {

using clienttest::Client;
using clienttest::ClientMachine;

using Found = std::set<std::pair<std::string, std::string>>;  // context, source

// A source text of a translation file: characters, and control characters
// as <byte value="xd"/>.
std::string sourceText(QXmlStreamReader& ts) {
    QString text;
    while (ts.readNext() != QXmlStreamReader::EndElement || ts.name() != QLatin1String("source")) {
        if (ts.isCharacters())
            text += ts.text();
        else if (ts.isStartElement() && ts.name() == QLatin1String("byte"))
            text += QChar(ts.attributes().value("value").mid(1).toUShort(nullptr, 16));
        if (ts.atEnd()) break;
    }
    return text.toStdString();
}

// What lupdate extracts from the folders the translations are made from.
Found extractTexts(const std::string& tsFile) {
    const std::string root = testenv::sourceDir();
    QStringList args = QStringLiteral(
                           "-silent -locations none -no-obsolete -extensions cpp,h -tr-function-alias "
                           "translate+=Translate,QT_TRANSLATE_NOOP+=ZT_TRANSLATE_NOOP")
                           .split(' ');
    std::ifstream sources(root + "/translations/sources");
    for (std::string dir; std::getline(sources, dir);)
        if (!dir.empty()) args << QString::fromStdString(dir);
    args << "-ts" << QString::fromStdString(tsFile);
    QProcess lupdate;
    lupdate.setWorkingDirectory(QString::fromStdString(root));
    lupdate.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate", args);
    EXPECT_TRUE(lupdate.waitForFinished(60000) && lupdate.exitCode() == 0)
        << lupdate.readAllStandardError().toStdString();

    Found found;
    QFile file(QString::fromStdString(tsFile));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader ts(&file);
    std::string context;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement) continue;
        if (ts.name() == QLatin1String("name"))
            context = ts.readElementText().toStdString();
        else if (ts.name() == QLatin1String("source"))
            found.insert({context, sourceText(ts)});
    }
    EXPECT_FALSE(ts.hasError()) << ts.errorString().toStdString();
    return found;
}

QString marked(const QString& text) { return QStringLiteral("[[") + text + QStringLiteral("]]"); }

// Qt's tr() and the code without Qt both ask it, as they ask the installed
// translation in the program.
class PseudoTranslation : public QTranslator {
public:
    explicit PseudoTranslation(Found found) : found_(std::move(found)) {
        current = this;
        QCoreApplication::installTranslator(this);
        platform::SetTranslator(&answerForCore);
    }
    ~PseudoTranslation() override {
        platform::SetTranslator(nullptr);
        QCoreApplication::removeTranslator(this);
        current = nullptr;
    }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // The core marks its shared constants ("Messages"); here it counts
        // that the windows translate them where they show them.
        const bool known = std::string_view(context) == "Messages" || found_.count({context, source}) > 0;
        return known ? marked(QString::fromUtf8(source)) : QString();
    }

private:
    static std::string answerForCore(const char* context, const char* source, const char* disambiguation, int n) {
        QString text = current->translate(context, source, disambiguation, n);
        if (text.isEmpty()) text = QString::fromUtf8(source);
        if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
        return text.toStdString();
    }
    static inline PseudoTranslation* current = nullptr;
    Found found_;
};

// Whether an object belongs to this window, not to a dialog it owns.
bool ownedBy(const QObject* object, const QWidget& window) {
    while (object && !object->isWidgetType()) object = object->parent();
    return object && static_cast<const QWidget*>(object)->window() == &window;
}

// Every text a window shows of its own: caption, buttons and their hints,
// labels, tabs, column captions, menus and their items.
class ShownTexts {
public:
    void add(const std::string& where, const QString& text) {
        // Arrows, "+" and "..." are no words.
        if (!text.contains(QRegularExpression("[A-Za-z]"))) return;
        texts_.push_back({where, text});
    }
    void addWindow(QWidget& window, const std::set<QString>& notOwn = {}) {
        const std::string name = window.objectName().toStdString();
        add(name + " caption", window.windowTitle());
        for (const QAbstractButton* b : children<QAbstractButton>(window)) {
            add(name + "." + b->objectName().toStdString(), b->text());
            add(name + "." + b->objectName().toStdString() + " hint", b->toolTip());
        }
        for (const QLabel* l : children<QLabel>(window))
            if (!notOwn.count(l->objectName())) add(name + "." + l->objectName().toStdString(), l->text());
        for (const QTabWidget* tabs : children<QTabWidget>(window))
            for (int i = 0; i < tabs->count(); ++i) add(name + " tab", tabs->tabText(i));
        for (const QTableWidget* list : children<QTableWidget>(window))
            for (int c = 0; c < list->columnCount(); ++c)
                if (const QTableWidgetItem* header = list->horizontalHeaderItem(c))
                    add(name + "." + list->objectName().toStdString() + " column", header->text());
        for (const QMenu* menu : children<QMenu>(window)) add(name + " menu", menu->title());
        for (const QAction* a : children<QAction>(window)) {
            add(name + "." + a->objectName().toStdString(), a->text());
            add(name + "." + a->objectName().toStdString() + " hint", a->toolTip());
        }
    }
    // Those not in the user's language.
    std::vector<std::string> untranslated() const {
        std::vector<std::string> left;
        for (const auto& [where, text] : texts_)
            if (!text.startsWith("[[") || !text.endsWith("]]")) left.push_back(where + ": " + text.toStdString());
        return left;
    }
    std::size_t size() const { return texts_.size(); }

private:
    template <class T>
    static std::vector<const T*> children(const QWidget& window) {
        std::vector<const T*> own;
        for (const T* child : window.findChildren<T*>())
            if (ownedBy(child, window)) own.push_back(child);
        return own;
    }

    std::vector<std::pair<std::string, QString>> texts_;
};

class TranslatedShellWindows : public ::testing::Test {
protected:
    // Settings as a fresh installation ships them: nothing switched off.
    TranslatedShellWindows() { machine.usePackagedSettings(); }

    ClientMachine machine;
    testenv::TempDir scratch;
    PseudoTranslation translation{extractTexts(scratch.file("pseudo.ts"))};
    Client client;
};

TEST_F(TranslatedShellWindows, EveryTextOfTheShellsWindowsReachesTheTranslation) {
    client.start();
    auto& windows = *client.windows;
    ShownTexts shown;
    // The status bar's job count and switched-off note are the core's
    // sentences; the product's name stays as it is.
    shown.addWindow(client.form(), {"StatusText", "SwitchedOffNote"});
    shown.addWindow(windows.archiForm());
    shown.addWindow(windows.prefForm());
    shown.addWindow(windows.addressForm());
    shown.addWindow(windows.statusForm());
    shown.addWindow(windows.aboutForm(), {"ProductName"});
    ASSERT_NE(zentclient::HelpForm, nullptr);
    shown.addWindow(*zentclient::HelpForm);
    // What is not a widget's own caption: the tray's tooltip, the settings'
    // names, the address list's title row, a window not yet filled.
    if (client.form().TrayIcon1) shown.add("tray hint", client.form().TrayIcon1->toolTip());
    for (int row = 0; row < windows.prefForm().ValueListEditor1->rowCount(); ++row)
        shown.add("setting", windows.prefForm().ValueListEditor1->item(row, 0)->text());
    // A pick list's choices.
    QTableWidget* settings = windows.prefForm().ValueListEditor1;
    settings->editItem(settings->item(zentcore::kRowEmailDpi - 1, 1));
    const QComboBox* pick = settings->findChild<QComboBox*>();
    ASSERT_NE(pick, nullptr);
    for (int i = 0; i < pick->count(); ++i) shown.add("resolution", pick->itemText(i));
    windows.addressForm().Refresh();
    shown.add("address title row", windows.addressForm().StringGrid1->item(0, 1)->text());
    windows.archiForm().Open();
    shown.add("archive while reading", windows.archiForm().InfoLabel->text());
    windows.archiForm().close();

    EXPECT_GT(shown.size(), 80u) << "the windows were looked at";
    EXPECT_THAT(shown.untranslated(), ::testing::IsEmpty());
}

TEST_F(TranslatedShellWindows, AMessageIsOneSentenceWithItsPartsFilledIn) {
    machine.writeJob("ztp_1", testenv::JobText{.DocName = "report.ps", .Pages = 1}.text());
    client.start();
    client.select("ztp_1");
    client.prompter.answer(false);
    client.form().Delete1Click();
    ASSERT_EQ(client.prompter.calls.size(), 1u);
    EXPECT_EQ(client.prompter.calls[0].text,
              "[[Delete \"report.ps\" for good? Its files are removed; it is neither sent nor archived.]]");
    // A caption of the application's own stays its name.
    EXPECT_EQ(client.prompter.calls[0].caption, "Zentrope Client");
}

}  // namespace
