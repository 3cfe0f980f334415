// The wizard, the authentication dialog, the HTML page, the preview, the busy
// window and the processor locator in another language: a translation made
// from the sources by the translation tools, which marks its answers (see
// marked_translation.h), so a text that does not go through the translation,
// or is looked up under another context than the one the tools file it
// under, shows without the marks. Numbers follow the locale, and read as they
// always have without one.
#include "marked_translation.h"
#include "reference_server.h"
#include "shown_texts.h"
#include "test_env.h"
#include "wizard_env.h"

#include "auth/tselauth.h"
#include "htmlpage/thtmlpage.h"
#include "render/tfindpsprog.h"
#include "render/tpreviewavi.h"
#include "render/tzoomform.h"
#include "shell/qtmessaging.h"
#include "wizard/localexport.h"

#include <zplatform/prompter.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using clienttest::ClientMachine;
using clienttest::JobDescription;
using clienttest::WizardClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using clienttest::marked;

class TranslatedWizardWindows : public ::testing::Test {
protected:
    void SetUp() override { machine.usePackagedSettings(); }

    clienttest::MarkedTranslation translation;
    ClientMachine machine;
};

// The texts of a window and its controls that came without the marks, each
// as "control: text". Besides the controls that always show data (an
// address, the document's picture, money, the features switched off, which
// are looked at on their own), data names further controls that show data.
std::vector<std::string> untranslated(QWidget& window, std::set<QString> data = {}) {
    data.insert({"ComboBox1", "StaticText1", "Image1", "PricePerPage", "MinimumCharge", "TaxPercentage",
                 "LabelSwitchedOff"});
    clienttest::ShownTexts shown;
    shown.addWindow(window, data);
    return shown.those(clienttest::unmarked);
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

// A message of two lines is one text, its line end ("\r\n") included.
TEST_F(TranslatedWizardWindows, AMessageOfTwoLinesIsTranslatedWhole) {
    testenv::ReferenceServer strict(R"({"min_client_version": 9999, "printers": [{"name": "laser"}]})");
    machine.writeJob("ztp_1", JobDescription("Report", 1, 1));
    WizardClient client(machine);
    ASSERT_NE(client.pass(), nullptr);
    client.type("laser@" + strict.address());
    client.wizard().BitBtnNextClick();
    EXPECT_THAT(client.messages(),
                ElementsAre("W:" + marked("Server - Client version number mismatch!\r\nPlease get newer version.")
                                       .toStdString()));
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
