// The shell's windows in another language: a translation made from what the
// translation tools find in the code, which marks its answers (see
// marked_translation.h). A text left unmarked on screen is one no
// translator's work can reach: never marked for translation, or asked for
// under another context than the one it was found in.
#include "client_env.h"
#include "marked_translation.h"
#include "sample_jobs.h"
#include "shown_texts.h"

#include "address/taddressform.h"
#include "archive/tarchiform.h"
#include "help/thelpform.h"
#include "prefs/tprefform.h"
#include "shell/taboutform.h"
#include "status/tstatusform.h"

#include <zentcore/preferences.h>

#include <QComboBox>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTableWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using clienttest::Client;
using clienttest::ClientMachine;
using clienttest::marked;
using clienttest::unmarked;

class TranslatedShellWindows : public ::testing::Test {
protected:
    // Settings as a fresh installation ships them: nothing switched off.
    TranslatedShellWindows() { machine.usePackagedSettings(); }

    ClientMachine machine;
    clienttest::MarkedTranslation translation;
    Client client;
};

TEST_F(TranslatedShellWindows, EveryTextOfTheShellsWindowsReachesTheTranslation) {
    client.start();
    auto& windows = *client.windows;
    clienttest::ShownTexts shown;
    // The status bar's job count is the core's sentence, translated too;
    // the product's name stays as it is.
    shown.addWindow(client.form());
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
    EXPECT_THAT(shown.those(unmarked), ::testing::IsEmpty());
}

TEST_F(TranslatedShellWindows, AMessageIsOneSentenceWithItsPartsFilledIn) {
    machine.writeJob("ztp_1", testenv::JobText{.DocName = "report.ps", .Pages = 1}.text());
    client.start();
    client.select("ztp_1");
    client.prompter.answer(false);
    client.form().Delete1Click();
    ASSERT_EQ(client.prompter.calls.size(), 1u);
    EXPECT_EQ(client.prompter.calls[0].text,
              marked("Delete \"report.ps\" for good? Its files are removed; it is neither sent nor archived.")
                  .toStdString());
    // A caption of the application's own stays its name.
    EXPECT_EQ(client.prompter.calls[0].caption, "Zentrope Client");
}

}  // namespace
