// The wizard, the authentication dialog, the HTML page, the preview, the busy
// window and the processor locator in another language. The translation is
// made here by the translation tools from the sources themselves, every text
// translated as itself between ‹ and ›: a text that does not go through the
// translation, or is looked up under another context than the one the tools
// file it under, shows without them. Numbers follow the locale, and read as
// they always have without one.
#include "reference_server.h"
#include "test_env.h"
#include "wizard_env.h"

#include "auth/tselauth.h"
#include "htmlpage/thtmlpage.h"
#include "render/tfindpsprog.h"
#include "render/tpreviewavi.h"
#include "render/tzoomform.h"
#include "shell/qtmessaging.h"
#include "wizard/localexport.h"

#include <zlocale/translations.h>
#include <zplatform/prompter.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using clienttest::ClientMachine;
using clienttest::JobDescription;
using clienttest::WizardClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string tool(const char* variable, const char* name) {
    const char* set = std::getenv(variable);
    return set && *set ? set : std::string("/usr/lib/qt6/bin/") + name;
}

QString marked(const QString& text) { return QString::fromUtf8("‹") + text + QString::fromUtf8("›"); }

// The tools' translation source for the four folders, every message
// translated as itself between the marks (each plural form alike).
void writeMarkedTranslation(const std::string& extracted, const std::string& target) {
    QFile in(QString::fromStdString(extracted));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QFile out(QString::fromStdString(target));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    writer.writeDTD("<!DOCTYPE TS>");
    writer.writeStartElement("TS");
    writer.writeAttribute("version", "2.1");
    writer.writeAttribute("language", "de");
    bool numerus = false;
    QString source;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            if (reader.name() == u"context" || reader.name() == u"message") writer.writeEndElement();
            continue;
        }
        if (!reader.isStartElement()) continue;
        const auto name = reader.name();
        if (name == u"TS") continue;
        if (name == u"context") {
            writer.writeStartElement("context");
        } else if (name == u"name") {
            writer.writeTextElement("name", reader.readElementText());
        } else if (name == u"message") {
            numerus = reader.attributes().value("numerus") == u"yes";
            writer.writeStartElement("message");
            if (numerus) writer.writeAttribute("numerus", "yes");
        } else if (name == u"source" || name == u"comment") {
            const QString text = reader.readElementText();
            writer.writeTextElement(name.toString(), text);
            if (name == u"source") source = text;
        } else if (name == u"translation") {
            reader.skipCurrentElement();
            writer.writeStartElement("translation");
            if (numerus)
                for (int form = 0; form < 2; ++form) writer.writeTextElement("numerusform", marked(source));
            else
                writer.writeCharacters(marked(source));
            writer.writeEndElement();
        } else {
            reader.skipCurrentElement();
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    writer.writeEndDocument();
}

class TranslatedWizardWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new testenv::TempDir;
        const std::string source = testenv::sourceDir();
        const std::string extracted = dir_->file("extracted.ts");
        std::vector<std::string> lupdate = {tool("LUPDATE", "lupdate"), "-silent", "-I", source + "/client",
                                            "-locations", "none", "-extensions", "cpp,h", "-tr-function-alias",
                                            "translate+=Translate,QT_TRANSLATE_NOOP+=ZT_TRANSLATE_NOOP",
                                            "-target-language", "de"};
        for (const char* folder : {"wizard", "auth", "htmlpage", "render"})
            lupdate.push_back(source + "/client/" + folder);
        lupdate.insert(lupdate.end(), {"-ts", extracted});
        const auto updated = testenv::run(lupdate);
        ASSERT_EQ(updated.exitCode, 0) << updated.err;
        writeMarkedTranslation(extracted, dir_->file("zentrope_de.ts"));
        std::filesystem::create_directories(dir_->file("translations"));
        const auto released = testenv::run({tool("LRELEASE", "lrelease"), "-silent", dir_->file("zentrope_de.ts"),
                                            "-qm", dir_->file("translations/zentrope_de.qm")});
        ASSERT_EQ(released.exitCode, 0) << released.err;
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    void SetUp() override {
        ASSERT_EQ(zlocale::InstallTranslations(dir_->path()), "de");
        machine.usePackagedSettings();
    }
    void TearDown() override { zlocale::RemoveTranslations(); }

    static testenv::TempDir* dir_;
    testenv::ScopedEnv language{"LC_ALL", "de_DE.UTF-8"};
    ClientMachine machine;
};

testenv::TempDir* TranslatedWizardWindows::dir_ = nullptr;

// Texts of a window that are not its own words: symbols, data and numbers,
// by the name of the control that shows them.
const std::set<QString> kSymbols = {"?", "i", "T", "..."};
const std::set<QString> kDataControls = {"ComboBox1",    "StaticText1",   "Image1",       "PricePerPage",
                                         "MinimumCharge", "TaxPercentage", "LabelSwitchedOff"};

// The texts of window and its controls that came without the marks, each
// as "control: text"; data names further controls that show data.
std::vector<std::string> untranslated(QWidget& window, std::set<QString> data = {}) {
    data.insert(kDataControls.begin(), kDataControls.end());
    std::vector<std::string> found;
    const auto look = [&found, &data](const QObject& control, const QString& text) {
        if (text.isEmpty() || kSymbols.count(text) || data.count(control.objectName())) return;
        if (!text.startsWith(QString::fromUtf8("‹")))
            found.push_back(control.objectName().toStdString() + ": " + text.toStdString());
    };
    look(window, window.windowTitle());
    for (QWidget* w : window.findChildren<QWidget*>()) {
        look(*w, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) look(*label, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) look(*button, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) look(*group, group->title());
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) look(*box, box->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                look(*tabs->widget(i), tabs->tabText(i));
                look(*tabs->widget(i), tabs->tabToolTip(i));
            }
        if (auto* menu = qobject_cast<QMenu*>(w))
            for (QAction* a : menu->actions()) look(*menu, a->text());
    }
    return found;
}

TEST_F(TranslatedWizardWindows, TheWizardSpeaksTheTranslation) {
    machine.writeJob("ztp_1", JobDescription("Report", 3, 2));
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    auto& wizard = client.wizard();
    EXPECT_THAT(untranslated(wizard), IsEmpty());
    EXPECT_EQ(wizard.windowTitle(), marked("Zentrope: Report"));
    EXPECT_EQ(wizard.LabelPrTo->text(), marked("Print 3 pages x 2 copies to:"));

    // Its questions and prompts.
    client.type("");
    wizard.BitBtnPreviewClick();   // No
    EXPECT_THAT(client.messages(),
                ElementsAre("Q:" + marked(zentclient::TUserForm::kNoBordersQuestion).toStdString()));
    wizard.BitBtnTitleClick();   // cancelled
    ASSERT_EQ(client.services.inputCalls.size(), 1u);
    EXPECT_EQ(client.services.inputCalls[0].caption, marked("Set document Title").toStdString());
    EXPECT_EQ(client.services.inputCalls[0].prompt, marked("English char. only:").toStdString());
}

TEST_F(TranslatedWizardWindows, TheFeaturesSwitchedOffAreNamedInTheTranslation) {
    machine.setMachineDword("Preview_En", 0);
    machine.setMachineDword("Later_En", 0);
    machine.writeJob("ztp_1", JobDescription("Report", 3, 1));
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    const QString line = client.wizard().LabelSwitchedOff->text();
    EXPECT_TRUE(line.contains(marked("Preview") + ", " + marked("Later"))) << line.toStdString();
    EXPECT_TRUE(client.wizard().BitBtnLater->toolTip().startsWith(marked("Print document at a later time") + "\n"));
}

TEST_F(TranslatedWizardWindows, ThePageWindowsSpeakTheTranslation) {
    testenv::ReferenceServer server(R"({"server_info": ["Test server", "1.0", "127.0.0.1", "EUR"]})");
    zentclient::QtMessagePump pump;
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    const encdec::StringList methods = {"AUTHNAME=Account;Voucher", "PAGEPRICE=0.10;0.05", "MINCHARGE=1;0",
                                        "TAX=18;0"};
    zentclient::TSelAuth auth(nullptr, methods, 2, 3, "laser", server.address(), 77);
    std::set<QString> methodNames;   // the server's
    for (auto* method : auth.RadioGroup1->findChildren<QAbstractButton*>()) methodNames.insert(method->objectName());
    EXPECT_THAT(untranslated(auth, methodNames), IsEmpty());
    EXPECT_EQ(auth.LabelPricePerPage->text(), marked("Price/Page (EUR)"));

    zentclient::THTMLPage page;
    EXPECT_THAT(untranslated(page), IsEmpty());
    zentclient::TZoomForm zoom(nullptr, testenv::sourceDir());
    EXPECT_THAT(untranslated(zoom), IsEmpty());
    EXPECT_EQ(zentclient::TZoomForm::renderingText(2), marked("Rendering page 2…"));
    zentclient::TPreviewAvi busy(nullptr, testenv::sourceDir());
    EXPECT_THAT(untranslated(busy), IsEmpty());
    zentclient::TFindPsProg locator(nullptr, machine.workDir);
    EXPECT_THAT(untranslated(locator), IsEmpty());
}

TEST_F(TranslatedWizardWindows, TheirMessagesSpeakTheTranslation) {
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    zentcore::TQueuedJob job;
    job.BaseName = "ztp_1";
    job.Pages = 0;
    zentclient::TZoomForm zoom(nullptr, testenv::sourceDir());
    EXPECT_FALSE(zoom.Prepare(job, machine.workDir, [] { return std::nullopt; }, false));
    ASSERT_EQ(prompter.calls.size(), 1u);
    EXPECT_EQ(prompter.calls[0].text, marked(zentclient::TZoomForm::kNoPagesMessage).toStdString());

    // A job whose description is gone cannot be exported.
    const auto exported = zentclient::WriteLocalExport(job, machine.workDir, machine.workDir + "/out.zte");
    EXPECT_EQ(exported.warning, marked("Could not open TXT file for reading!").toStdString());
}

// Numbers in windows: the user's locale; without one (the C locale the tests
// run in) as the program has always written them, without grouping.
TEST(LocalNumbers, FollowTheLocaleAndWithoutOneReadAsEver) {
    testenv::ReferenceServer server(R"({"server_info": ["Test server", "1.0", "127.0.0.1", "EUR"]})");
    zentclient::QtMessagePump pump;
    platform::ScriptedPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    struct DefaultLocale {
        ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
    } restore;
    const struct {
        QLocale locale;
        const char* label;
        const char* price;
        const char* minimum;
        const char* tax;
        const char* rendering;
    } cases[] = {
        {QLocale::system(), "Print 1234 pages x 2 copies to:", "1234.50", "1.00", "7.5", "Rendering page 1234…"},
        {QLocale(QLocale::German, QLocale::Germany), "Print 1.234 pages x 2 copies to:", "1.234,50", "1,00", "7,5",
         "Rendering page 1.234…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        ClientMachine machine;
        machine.usePackagedSettings();
        machine.writeJob("ztp_1", JobDescription("Report", 1234, 2));
        {
            WizardClient client(machine);
            ASSERT_NE(client.pass(), nullptr);
            EXPECT_EQ(client.wizard().LabelPrTo->text().toStdString(), c.label);
        }
        zentclient::TSelAuth auth(nullptr, {"AUTHNAME=Account", "PAGEPRICE=1234.5", "MINCHARGE=1", "TAX=7.5"}, 1, 1,
                                  "laser", server.address(), 77);
        EXPECT_EQ(auth.PricePerPage->text().toStdString(), c.price);
        EXPECT_EQ(auth.MinimumCharge->text().toStdString(), c.minimum);
        EXPECT_EQ(auth.TaxPercentage->text().toStdString(), c.tax);
        EXPECT_EQ(zentclient::TZoomForm::renderingText(1234).toStdString(), c.rendering);
    }
}

}  // namespace
